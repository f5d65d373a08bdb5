/*
 * Compares two attributes value by value, with this object as the reference side, and files the
 * differences into the caller's group.
 */
#include "model/attribute.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"

namespace kelvane {

bool Attribute::compare(const ModelElement& inputElement, DifferenceGroup& into,
                        const ComparisonContext&) const {
    // The name is not among the rules: Class::compare pairs attributes by name, so it already
    // matches there.
    const Attribute& input = kindOf<Attribute>(inputElement);
    ComparisonRule rule(into);
    rule.text(display_name::kDocumentation, input.getDocumentation(), getDocumentation());
    rule.text(display_name::kType, input.type(), type());
    rule.text(display_name::kInitialValue, input.initialValue(), initialValue());
    rule.enumeration(display_name::kAccessLevel, input.accessLevel(), accessLevel());
    rule.enumeration(display_name::kContainmentType, input.containment(), containment());
    rule.boolean(display_name::kStaticStatus, input.isStatic(), isStatic());
    rule.boolean(display_name::kDerivedStatus, input.isDerived(), isDerived());
    // An attribute compares no children, so the rule alone decides the result.
    return rule.unchanged();
}

void Attribute::accept(ElementVisitor& visitor) const { visitor.visitAttribute(*this); }

}  // namespace kelvane
