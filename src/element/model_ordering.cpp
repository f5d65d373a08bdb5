#include "element/model_ordering.h"

#include "element/model_element.h"

namespace kelvane {

namespace {

// The elements of a sorted collection lie in name order, seldom the order
// they were made in: each is asked for some steps ahead.
constexpr std::size_t kAhead = 8;

}  // namespace

void ModelOrdering::order(ModelElement& top) {
    top.putInOrder(*this);
    while (!pending_.empty()) {
        Range& range = pending_.back();
        if (range.next == range.count) {
            pending_.pop_back();
            continue;
        }
        if (range.next + kAhead < range.count)
            __builtin_prefetch(&range.at(range.items, range.next + kAhead));
        ModelElement& element = range.at(range.items, range.next++);
        // May add ranges, and so move `range`.
        element.putInOrder(*this);
    }
}

}  // namespace kelvane
