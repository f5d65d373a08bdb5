// A link: the relationship from one object of a scenario to another, carrying
// the messages sent along it.
#pragma once

#include <memory>

#include "element/enumerations.h"
#include "element/owned_collection.h"
#include "model/message.h"
#include "model/relationship.h"

namespace kelvane {

class Link : public Relationship {
public:
    static constexpr ElementKind kKind{"Link", &Relationship::kKind};

    Link() { setKind(kKind); }

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;
    // Both ends of a link are objects.
    bool isValidClient(const ModelElement& client) const override;
    bool isValidSupplier(const ModelElement& supplier) const override;
    // Messages hold no collections.
    void putInOrder(ModelOrdering&) override { messages_.putInOrder(); }

    // Makes this link the message's owner and keeps it sorted by name.
    Message& addMessage(std::unique_ptr<Message> message);
    const OwnedSortedCollection<Message>& messages() const { return messages_; }

    const ContainmentType& clientContainment() const { return clientContainment_; }
    void setClientContainment(ContainmentType value) { clientContainment_ = value; }
    const ObjectVisibility& clientVisibility() const { return clientVisibility_; }
    void setClientVisibility(ObjectVisibility value) { clientVisibility_ = value; }
    const ContainmentType& supplierContainment() const { return supplierContainment_; }
    void setSupplierContainment(ContainmentType value) { supplierContainment_ = value; }
    const ObjectVisibility& supplierVisibility() const { return supplierVisibility_; }
    void setSupplierVisibility(ObjectVisibility value) { supplierVisibility_ = value; }

private:
    ContainmentType clientContainment_{ContainmentType::kUnspecified};
    ObjectVisibility clientVisibility_{ObjectVisibility::kUnspecified};
    ContainmentType supplierContainment_{ContainmentType::kUnspecified};
    ObjectVisibility supplierVisibility_{ObjectVisibility::kUnspecified};
    OwnedSortedCollection<Message> messages_{kNameOrder<Message>};
};

}  // namespace kelvane
