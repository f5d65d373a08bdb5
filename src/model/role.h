// One end of a category-level association: its owner is the association, its
// supplier the class at this end, its name the role name.
#pragma once

#include <memory>

#include "element/enumerations.h"
#include "element/owned_collection.h"
#include "model/attribute.h"
#include "model/relationship.h"

namespace kelvane {

class Role : public Relationship {
public:
    static constexpr ElementKind kKind{"Role", &Relationship::kKind};

    explicit Role(String name = String());
    ~Role() override;

    // Documentation, constraints, cardinality, the role's class, then the
    // flags; the key attributes are not compared.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;
    bool isValidClient(const ModelElement&) const override { return true; }
    bool isValidSupplier(const ModelElement&) const override { return true; }
    // Attributes hold no collections.
    void putInOrder(ModelOrdering&) override { keyAttributes_.putInOrder(); }

    // The qualifier of this end; the role becomes the attribute's owner.
    Attribute& addKeyAttribute(std::unique_ptr<Attribute> attribute);
    const OwnedSortedCollection<Attribute>& keyAttributes() const { return keyAttributes_; }

    // A role keeps its cardinality in the supplier cardinality.
    const String& cardinality() const { return supplierCardinality(); }
    void setCardinality(String value) { setSupplierCardinality(std::move(value)); }
    const AccessLevel& accessLevel() const { return accessLevel_; }
    void setAccessLevel(AccessLevel value) { accessLevel_ = value; }
    const ContainmentType& containment() const { return containment_; }
    void setContainment(ContainmentType value) { containment_ = value; }
    const String& constraints() const { return constraints_; }
    void setConstraints(String value) { constraints_ = std::move(value); }
    bool isAggregate() const { return aggregate_; }
    void setAggregate(bool value) { aggregate_ = value; }
    bool isStatic() const { return static_; }
    void setStatic(bool value) { static_ = value; }
    bool isNavigable() const { return navigable_; }
    void setNavigable(bool value) { navigable_ = value; }
    bool isFriend() const { return friend_; }
    void setFriend(bool value) { friend_ = value; }
    bool isPrincipal() const { return principal_; }
    void setPrincipal(bool value) { principal_ = value; }

private:
    AccessLevel accessLevel_{AccessLevel::kPublic};
    ContainmentType containment_{ContainmentType::kUnspecified};
    String constraints_;
    bool aggregate_ = false;
    bool static_ = false;
    bool navigable_ = false;
    bool friend_ = false;
    bool principal_ = false;
    OwnedSortedCollection<Attribute> keyAttributes_;
};

}  // namespace kelvane
