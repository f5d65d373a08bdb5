/*
 * Compares two scenario objects by their own properties and then through the relationships they
 * declare, and hands an object to a visitor.
 */
#include "model/object.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"
#include "element/walk.h"

namespace kelvane {

bool Object::compare(const ModelElement& inputElement, DifferenceGroup& into,
                     const ComparisonContext& context) const {
    const Object& input = kindOf<Object>(inputElement);
    ComparisonRule rule(into);
    rule.text(display_name::kDocumentation, input.getDocumentation(), getDocumentation());
    rule.text(display_name::kClass, input.objectClass(), objectClass());
    rule.enumeration(display_name::kPersistence, input.persistence(), persistence());
    rule.boolean(display_name::kMultipleObjectsStatus, input.isMultiple(), isMultiple());
    // Takes elementOrder, not the nameOrder used for messages and parameters, because the base
    // class keeps relationships_ sorted by kElementOrder.
    compareSorted(input.relationships(), relationships(), &elementOrder<Relationship>, into,
                  context);
    return rule.unchanged();
}

void Object::accept(ElementVisitor& visitor) const { visitor.visitObject(*this); }

}  // namespace kelvane
