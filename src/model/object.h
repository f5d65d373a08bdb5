// An object of a scenario: an instance of a class inside a mechanism, the
// client of the links it declares and the supplier of links that lead to it.
#pragma once

#include "element/enumerations.h"
#include "model/ref_object.h"

namespace kelvane {

class Object : public CrossRefObject {
public:
    static constexpr ElementKind kKind{"Object", &CrossRefObject::kKind};

    explicit Object(String name) : CrossRefObject(std::move(name)) { setKind(kKind); }

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;

    bool isMultiple() const { return multiple_; }
    void setMultiple(bool multiple) { multiple_ = multiple; }
    // The object's class as the model file writes it; never resolved.
    const String& objectClass() const { return objectClass_; }
    void setObjectClass(String name) { objectClass_ = std::move(name); }
    const Persistence& persistence() const { return persistence_; }
    void setPersistence(Persistence value) { persistence_ = value; }

private:
    bool multiple_ = false;
    String objectClass_;
    Persistence persistence_{Persistence::kTransient};
};

}  // namespace kelvane
