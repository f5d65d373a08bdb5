/*
 * Compares two parameters property by property, the input against this one, recording what differs
 * in the caller's group, and sends a visitor to its parameter case.
 */
#include "model/parameter.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"

namespace kelvane {

bool Parameter::compare(const ModelElement& inputElement, DifferenceGroup& into,
                        const ComparisonContext&) const {
    // The name takes no part, so a differing name alone is not reported by this method.
    const Parameter& input = kindOf<Parameter>(inputElement);
    ComparisonRule rule(into);
    rule.text(display_name::kDocumentation, input.getDocumentation(), getDocumentation());
    rule.text(display_name::kParameterType, input.parameterType(), parameterType());
    rule.boolean(display_name::kConstStatus, input.isConst(), isConst());
    return rule.unchanged();
}

void Parameter::accept(ElementVisitor& visitor) const { visitor.visitParameter(*this); }

}  // namespace kelvane
