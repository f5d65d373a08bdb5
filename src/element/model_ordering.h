// The step that puts a built model in order: every collection of every
// element it reaches is sorted, so that the reads which follow (the
// comparison, the report) are const, change nothing, and may be made by any
// number of threads at once.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "element/owned_collection.h"

namespace kelvane {

class ModelElement;

// Goes down from an element through everything it owns, by a worklist rather
// than by recursion: categories nest deeper than the stack. Each element's
// putInOrder() sorts the collections it holds and hands those whose elements
// hold collections of their own to descend(); the worklist keeps one entry
// per such collection on the way down, never one per element. O(n) for n
// elements, besides the sorts.
class ModelOrdering {
public:
    // Puts `top` and everything it owns in order.
    void order(ModelElement& top);

    // For an element's putInOrder(): puts `owned` in order; its elements
    // follow.
    template <typename T>
    void descend(OwnedSortedCollection<T>& owned) {
        owned.putInOrder();
        if (owned.empty()) return;
        pending_.push_back({std::to_address(owned.begin()), 0, owned.length(), &elementAt<T>});
    }

private:
    struct Range {
        const void* items;  // the T* of one collection
        std::size_t next;
        std::size_t count;
        ModelElement& (*at)(const void* items, std::size_t pos);
    };
    template <typename T>
    static ModelElement& elementAt(const void* items, std::size_t pos) {
        return *static_cast<T* const*>(items)[pos];
    }

    std::vector<Range> pending_;
};

}  // namespace kelvane
