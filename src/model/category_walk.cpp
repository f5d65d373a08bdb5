/*
 * Replaces recursion over nested categories with a loop over a task list that grows while it runs.
 * The outermost comparison makes a Scope, which owns a walk and names it in the context; category
 * comparisons reached through that context file their record at once and queue the filling.
 * finish() works through the queue, then takes out the pair records that stayed empty.
 */
#include "model/category_walk.h"

#include <unordered_set>
#include <utility>

#include "element/walk.h"
#include "model/category.h"
#include "model/design.h"

namespace kelvane {

CategoryWalk::Scope::Scope(const ComparisonContext& context, DifferenceGroup& into)
    : given_(context), into_(into) {
    // Within a running walk owned_ stays null, so finish() does nothing here and the outer scope
    // works off what was deferred.
    if (given_.walk() != nullptr) return;
    owned_ = std::make_unique<CategoryWalk>();
    within_.emplace(given_.within(*owned_));
}

void CategoryWalk::Scope::finish() {
    if (owned_ == nullptr) return;
    owned_->run(*within_);
    owned_->dropEmptyPairs(into_);
}

void CategoryWalk::defer(Step step, const Category* reference, const Category& input,
                         std::unique_ptr<DifferenceGroup> record, DifferenceGroup& into) {
    // Taken before the move, which leaves `record` null.
    DifferenceGroup& filed = *record;
    addDifference(into, std::move(record));
    tasks_.push_back({step, reference, &input, &filed, current_});
}

void CategoryWalk::deferPair(const Category& reference, const Category& input,
                             DifferenceGroup& into) {
    defer(Step::kPair, &reference, input, std::make_unique<ElementChanged>(reference), into);
}

void CategoryWalk::deferUnmatchedInput(const Category& input, DifferenceGroup& into,
                                       const ComparisonContext& context) {
    const auto* counterpart =
        static_cast<const Category*>(input.findCounterpart(context.reference()));
    if (counterpart != nullptr) {
        defer(Step::kMoved, counterpart, input, std::make_unique<ElementMoved>(input, *counterpart),
              into);
    } else {
        defer(Step::kAdded, nullptr, input, std::make_unique<ElementAdded>(input), into);
    }
}

void CategoryWalk::run(const ComparisonContext& context) {
    // size() is read anew each round, so tasks deferred meanwhile run too: with A and B as tasks 0
    // and 1, A's child C becomes task 2 with parent 0 and runs after B.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        // Running a task appends to the list: no reference into it survives.
        const Task task = tasks_[i];
        current_ = i;
        if (task.step == Step::kAdded) {
            task.input->compareContents(context, *task.record);
        } else {
            // The result can be ignored: whether a pair differed shows later in its record's
            // children.
            task.reference->compare(*task.input, *task.record, context);
        }
    }
    current_ = kOutermost;
}

void CategoryWalk::dropEmptyPairs(DifferenceGroup& outermost) {
    // A task's children come after it in the list, so going backwards each
    // record is final by the time its own owner's records are sifted.
    std::unordered_set<const Difference*> empty;
    for (std::size_t i = tasks_.size(); i-- > 0;) {
        Task& task = tasks_[i];
        if (task.droppedChildren > 0) eraseDifferences(*task.record, empty);
        // Moved and added records stay even without children, since they are a difference in
        // themselves.
        if (task.step != Step::kPair || !task.record->children().empty()) continue;
        empty.insert(task.record);
        // If A and its child C are both unchanged, C raises A's count; A's turn then removes C,
        // finds A empty and raises the count of A's own parent.
        ++(task.parent == kOutermost ? outermostDropped_ : tasks_[task.parent].droppedChildren);
    }
    if (outermostDropped_ > 0) eraseDifferences(outermost, empty);
    tasks_.clear();
    outermostDropped_ = 0;
}

void compareCategoryPair(const Category& reference, const Category& input, DifferenceGroup& into,
                         const ComparisonContext& context) {
    if (CategoryWalk* walk = context.walk()) {
        walk->deferPair(reference, input, into);
    } else {
        comparePair(reference, input, into, context);
    }
}

void recordUnmatchedCategory(const Category& input, DifferenceGroup& into,
                             const ComparisonContext& context) {
    if (CategoryWalk* walk = context.walk()) {
        walk->deferUnmatchedInput(input, into, context);
    } else {
        recordUnmatchedInput(input, into, context);
    }
}

}  // namespace kelvane
