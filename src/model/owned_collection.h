// A sorted collection that owns its elements: the sorted order lives in a
// SortedCollection of plain pointers, the ownership beside it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/sorted_collection.h"

namespace kelvane {

template <typename T>
class OwnedSortedCollection {
public:
    using Less = typename SortedCollection<T>::Less;

    explicit OwnedSortedCollection(Less less) : order_(less) {}
    ~OwnedSortedCollection() { clear(); }
    OwnedSortedCollection(const OwnedSortedCollection&) = delete;
    OwnedSortedCollection& operator=(const OwnedSortedCollection&) = delete;

    // Takes ownership and inserts after every element not greater than `item`.
    // The sort key of `item` must not change while it is held.
    T& add(std::unique_ptr<T> item) {
        T& added = *item;
        owned_.push_back(std::move(item));
        order_.add(&added);
        return added;
    }

    // Hands `item` back to the caller; null when it is not held here.
    std::unique_ptr<T> release(const T* item) {
        auto it = std::find_if(owned_.begin(), owned_.end(),
                               [item](const std::unique_ptr<T>& p) { return p.get() == item; });
        if (it == owned_.end()) return nullptr;
        std::unique_ptr<T> released = std::move(*it);
        owned_.erase(it);
        order_.remove(item);
        return released;
    }

    std::size_t length() const { return order_.length(); }
    bool empty() const { return order_.empty(); }
    T* itemAt(std::size_t pos) const { return order_.itemAt(pos); }
    auto begin() const { return order_.begin(); }
    auto end() const { return order_.end(); }
    const SortedCollection<T>& sorted() const { return order_; }

    // Destroys every element. The order is emptied first, so an element's
    // destructor never finds its siblings half destroyed.
    void clear() {
        order_.clear();
        std::vector<std::unique_ptr<T>> doomed;
        doomed.swap(owned_);
        doomed.clear();
    }

private:
    SortedCollection<T> order_;
    std::vector<std::unique_ptr<T>> owned_;
};

}  // namespace kelvane
