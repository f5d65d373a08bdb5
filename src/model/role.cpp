/*
 * Implements one end of an association: its comparison, its visitor dispatch and its sorted, owned
 * key attributes. The comparison stands in for the one in Relationship instead of extending it, so
 * a property added there must be added here as well to be compared for roles. Binding to the
 * supplier, and unbinding on destruction, stay with the base class.
 */
#include "model/role.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"
#include "model/ref_object.h"

namespace kelvane {

Role::Role(String name) : Relationship(std::move(name)), keyAttributes_(kNameOrder<Attribute>) {
    // Replaces the kind that the Relationship constructor has just set.
    setKind(kKind);
}

Role::~Role() = default;

bool Role::compare(const ModelElement& inputElement, DifferenceGroup& into,
                   const ComparisonContext&) const {
    const Role& input = kindOf<Role>(inputElement);
    ComparisonRule rule(into);
    rule.text(display_name::kDocumentation, input.getDocumentation(), getDocumentation());
    rule.text(display_name::kConstraints, input.constraints(), constraints());
    // This reads the supplier cardinality under the role's own label; the client cardinality is
    // not compared.
    rule.text(display_name::kCardinality, input.cardinality(), cardinality());
    rule.reference(display_name::kRoleClass, input.supplier(), supplier(),
                   display_name::kSupplierName, input.supplierName(), supplierName());
    rule.enumeration(display_name::kAccessLevel, input.accessLevel(), accessLevel());
    rule.enumeration(display_name::kContainmentType, input.containment(), containment());
    rule.boolean(display_name::kIsAggregate, input.isAggregate(), isAggregate());
    rule.boolean(display_name::kStaticStatus, input.isStatic(), isStatic());
    rule.boolean(display_name::kIsNavigable, input.isNavigable(), isNavigable());
    rule.boolean(display_name::kFriendshipStatus, input.isFriend(), isFriend());
    rule.boolean(display_name::kIsPrinciple, input.isPrincipal(), isPrincipal());
    return rule.unchanged();
}

void Role::accept(ElementVisitor& visitor) const { visitor.visitRole(*this); }

Attribute& Role::addKeyAttribute(std::unique_ptr<Attribute> attribute) {
    // The owner is set first, as the move below leaves this pointer null. The attribute's sort key
    // must be final by then.
    attribute->setOwner(this);
    return keyAttributes_.add(std::move(attribute));
}

}  // namespace kelvane
