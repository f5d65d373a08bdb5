/*
 * Turns the outcome of pairing into difference records filed in `into`. A record that can hold
 * nested differences is passed to the comparison first and filed afterwards.
 */
#include "element/walk.h"

#include <memory>

namespace kelvane {

void comparePair(const ModelElement& reference, const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) {
    // Made up front because compare() needs a place for its findings; when it returns true, the
    // record is dropped unfiled.
    auto changed = std::make_unique<ElementChanged>(reference);
    if (!reference.compare(input, *changed, context)) addDifference(into, std::move(changed));
}

void recordUnmatchedInput(const ModelElement& input, DifferenceGroup& into,
                          const ComparisonContext& context) {
    if (const ModelElement* counterpart = input.findCounterpart(context.reference())) {
        auto moved = std::make_unique<ElementMoved>(input, *counterpart);
        // The result is ignored: the move is itself a difference, even when the contents agree.
        counterpart->compare(input, *moved, context);
        addDifference(into, std::move(moved));
        return;
    }
    auto added = std::make_unique<ElementAdded>(input);
    input.compareContents(context, *added);
    addDifference(into, std::move(added));
}

void recordUnmatchedReference(const ModelElement& reference, DifferenceGroup& into,
                              const ComparisonContext& context) {
    if (reference.findCounterpart(context.input()) != nullptr) return;
    addDifference(into, std::make_unique<ElementDeleted>(reference));
}

}  // namespace kelvane
