/*
 * Compares two associations and finds an association's counterpart in another model. Each
 * comparison takes the input's value first and this object's second, and the relationships follow
 * in element order. Because the counterpart is looked up by unique identifier, a renamed
 * association is still found, and its new name shows up as a difference.
 */
#include "model/association.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"
#include "element/walk.h"
#include "model/design.h"
#include "model/role.h"

namespace kelvane {

Association::Association(String name)
    : RefObject(std::move(name)), linkClass_(std::make_unique<LinkClassRel>()) {
    setKind(kKind);
    linkClass_->setOwner(this);
}

Association::~Association() = default;

bool Association::compare(const ModelElement& inputElement, DifferenceGroup& into,
                          const ComparisonContext& context) const {
    const Association& input = kindOf<Association>(inputElement);
    ComparisonRule rule(into);
    rule.text(display_name::kName, input.getName(), getName());
    rule.text(display_name::kDocumentation, input.getDocumentation(), getDocumentation());
    rule.text(display_name::kConstraints, input.constraints(), constraints());
    rule.boolean(display_name::kDerivedStatus, input.isDerived(), isDerived());
    compareSorted(input.relationships(), relationships(), &elementOrder<Relationship>, into,
                  context);
    return rule.unchanged();
}

void Association::accept(ElementVisitor& visitor) const { visitor.visitAssociation(*this); }

const ModelElement* Association::findCounterpart(const Design& other) const {
    return other.lookupAssociation(uniqueId_);
}

Role& Association::addRole(std::unique_ptr<Role> role) {
    // The reference is taken first, as `role` is null after the move. The role passed in must not
    // be null.
    Role& added = *role;
    addRelationship(std::move(role));
    return added;
}

}  // namespace kelvane
