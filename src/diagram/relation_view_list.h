// The relation views that start at one box: not owned, by class name, then
// name, equal ones in the order they were added. As a SortedCollection, it is
// read only once put in order, and reads change nothing.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace kelvane {

class RelationView;

// A box of a diagram with hundreds of thousands of them held a sorted
// collection of 56 bytes for its one or two lines; this is a plain array of
// 24, whose additions putInOrder() sorts (docs/performance.md,
// "RelationViewList").
class RelationViewList {
public:
    using Iterator = std::vector<RelationView*>::const_iterator;

    void add(RelationView& view) { items_.push_back(&view); }
    // Removes the first occurrence of `view`; false when absent.
    bool remove(const RelationView* view);

    std::size_t length() const { return items_.size(); }
    // Where the views are listed, for a prefetch.
    const void* storage() const { return items_.data(); }
    bool empty() const { return items_.empty(); }
    RelationView* itemAt(std::size_t pos) const {
        assert(inOrder());
        return items_[pos];
    }
    Iterator begin() const {
        assert(inOrder());
        return items_.cbegin();
    }
    Iterator end() const { return items_.cend(); }

    // Stable: equal lines keep the order they were added in.
    void putInOrder();
    // O(n): the array keeps no mark of its order.
    bool inOrder() const;

private:
    std::vector<RelationView*> items_;
};

}  // namespace kelvane
