// The comparison of category trees from a worklist instead of by recursion:
// categories nested through unit files can be far deeper than the stack.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "element/difference.h"
#include "element/walk.h"

namespace kelvane {

class Category;

// Records about child categories are filed where the recursive walk would
// file them, but filled later from the worklist; a pair record that stays
// empty is dropped at the end, so the tree of records is the one the
// recursion gives.
class CategoryWalk {
public:
    // A walk for a comparison whose context names none: only the outermost
    // comparison of a category owns the walk and finishes it, and what it
    // compares goes through a context that names the walk.
    class Scope {
    public:
        Scope(const ComparisonContext& context, DifferenceGroup& into);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        // The context given, when it names a walk already; else the same
        // comparison within the walk this scope owns.
        const ComparisonContext& context() const { return within_ ? *within_ : given_; }
        // Works off the list and drops the empty pair records below `into`.
        void finish();

    private:
        const ComparisonContext& given_;
        DifferenceGroup& into_;
        std::unique_ptr<CategoryWalk> owned_;
        std::optional<ComparisonContext> within_;
    };

    // Files an ElementChanged about `reference` into `into`; compared later.
    void deferPair(const Category& reference, const Category& input, DifferenceGroup& into);
    // Files the moved or added record of `input` into `into`; filled later.
    void deferUnmatchedInput(const Category& input, DifferenceGroup& into,
                             const ComparisonContext& context);

private:
    enum class Step { kPair, kMoved, kAdded };
    struct Task {
        Step step;
        const Category* reference;  // the counterpart of a moved category
        const Category* input;
        DifferenceGroup* record;
        // The task whose record holds this one's, or kOutermost.
        std::size_t parent;
        std::size_t droppedChildren = 0;
    };
    static constexpr std::size_t kOutermost = static_cast<std::size_t>(-1);

    void defer(Step step, const Category* reference, const Category& input,
               std::unique_ptr<DifferenceGroup> record, DifferenceGroup& into);
    void run(const ComparisonContext& context);
    void dropEmptyPairs(DifferenceGroup& outermost);

    std::vector<Task> tasks_;
    // The task running now, whose record the deferred ones are filed into.
    std::size_t current_ = kOutermost;
    std::size_t outermostDropped_ = 0;
};

// Within a walk, defers to it; outside one, compares at once.
void compareCategoryPair(const Category& reference, const Category& input, DifferenceGroup& into,
                         const ComparisonContext& context);
void recordUnmatchedCategory(const Category& input, DifferenceGroup& into,
                             const ComparisonContext& context);

}  // namespace kelvane
