// A message sent along a link between two objects of a scenario.
#pragma once

#include <cstdint>

#include "element/enumerations.h"
#include "element/model_element.h"

namespace kelvane {

// Holds the properties of one message as plain values that the reader fills in through the
// setters; its name is passed at construction, because the owning link sorts by it.
class Message : public ModelObject {
public:
    static constexpr ElementKind kKind{"Message", &ModelObject::kKind};

    // The kind is set in the body, after the base constructor has run, so that the most derived
    // class has the last word.
    explicit Message(String name) : ModelObject(std::move(name)) { setKind(kKind); }

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;

    const Frequency& frequency() const { return frequency_; }
    void setFrequency(Frequency value) { frequency_ = value; }
    const Synchronization& synchronization() const { return synchronization_; }
    void setSynchronization(Synchronization value) { synchronization_ = value; }
    const Direction& direction() const { return direction_; }
    void setDirection(Direction value) { direction_ = value; }
    std::int32_t sequenceNumber() const { return sequenceNumber_; }
    void setSequenceNumber(std::int32_t value) { sequenceNumber_ = value; }

private:
    // These defaults stand for any property that is never set, and they take part in the
    // comparison like values that were set.
    Frequency frequency_{Frequency::kAperiodic};
    Synchronization synchronization_{Synchronization::kSimple};
    Direction direction_{Direction::kFromClientToSupplier};
    std::int32_t sequenceNumber_ = 0;
};

}  // namespace kelvane
