/*
 * Compares operations, takes in their parameters and manages three semantic descriptions that
 * exist only once something asks for them through a non-const accessor. Writers reach a
 * description through made(), which fills the empty slot, while const readers go through
 * orEmpty(), which leaves it empty. Comparison is such a reader.
 */
#include "model/operation.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"
#include "element/walk.h"

namespace kelvane {

Operation::Operation(String name)
    : ModelObject(std::move(name)), parameters_(kNameOrder<Parameter>) {
    setKind(kKind);
}

Operation::~Operation() = default;

// Takes the slot by reference so that the new description stays in the operation. Overload choice
// follows constness, not intent: merely reading preConditions() on a non-const operation lands
// here and allocates.
SemanticInfo& Operation::made(std::unique_ptr<SemanticInfo>& info) {
    if (!info) info = std::make_unique<SemanticInfo>();
    return *info;
}

// One empty description, built on first use, stands in for each one that is missing, so it is
// handed out const: a write to it would show in every operation without its own.
const SemanticInfo& Operation::orEmpty(const std::unique_ptr<SemanticInfo>& info) {
    static const SemanticInfo empty;
    return info ? *info : empty;
}

bool Operation::compare(const ModelElement& inputElement, DifferenceGroup& into,
                        const ComparisonContext& context) const {
    // Both sides are const here, so the description accessors below resolve to orEmpty(): a
    // missing description compares as an empty one, and comparing allocates nothing.
    const Operation& input = kindOf<Operation>(inputElement);
    ComparisonRule rule(into);
    rule.text(display_name::kDocumentation, input.getDocumentation(), getDocumentation());
    rule.text(display_name::kReturnResult, input.returnResult(), returnResult());
    rule.enumeration(display_name::kAccessLevel, input.accessLevel(), accessLevel());
    rule.enumeration(display_name::kConcurrency, input.concurrency(), concurrency());
    rule.boolean(display_name::kAbstract, input.isAbstract(), isAbstract());
    rule.boolean(display_name::kConstStatus, input.isConst(), isConst());
    rule.boolean(display_name::kStaticStatus, input.isStatic(), isStatic());
    rule.boolean(display_name::kVirtualStatus, input.isVirtual(), isVirtual());
    rule.text(display_name::kProtocol, input.protocol(), protocol());
    rule.text(display_name::kQualifications, input.qualifications(), qualifications());
    rule.text(display_name::kExceptions, input.exceptions(), exceptions());
    rule.text(display_name::kTimeComplexity, input.timeComplexity(), timeComplexity());
    rule.text(display_name::kSpaceComplexity, input.spaceComplexity(), spaceComplexity());
    // The descriptions' changes read as the operation's own properties.
    preConditions().compare(input.preConditions(), into, context);
    postConditions().compare(input.postConditions(), into, context);
    semantics().compare(input.semantics(), into, context);
    compareSorted(input.parameters(), parameters(), &nameOrder<Parameter>, into, context);
    return rule.unchanged();
}

void Operation::accept(ElementVisitor& visitor) const { visitor.visitOperation(*this); }

Parameter& Operation::addParameter(std::unique_ptr<Parameter> parameter) {
    // Needs the pointer that the move on the next line takes away.
    parameter->setOwner(this);
    return parameters_.add(std::move(parameter));
}

}  // namespace kelvane
