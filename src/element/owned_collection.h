// A sorted collection that owns its elements: a SortedCollection whose
// pointers it deletes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "foundation/sorted_collection.h"

namespace kelvane {

template <typename T>
class OwnedSortedCollection {
public:
    using Less = typename SortedCollection<T>::Less;
    using KeyOf = typename SortedCollection<T>::KeyOf;

    explicit OwnedSortedCollection(Less less, KeyOf keyOf = nullptr) : less_(less), keyOf_(keyOf) {}
    ~OwnedSortedCollection() { clear(); }
    OwnedSortedCollection(const OwnedSortedCollection&) = delete;
    OwnedSortedCollection& operator=(const OwnedSortedCollection&) = delete;

    // Takes ownership and inserts after every element not greater than `item`.
    // The sort key of `item` must not change while it is held.
    T& add(std::unique_ptr<T> item) {
        if (!order_) order_ = std::make_unique<SortedCollection<T>>(less_, keyOf_);
        order_->add(item.get());
        return *item.release();
    }

    // Hands `item` back to the caller; null when it is not held here.
    std::unique_ptr<T> release(const T* item) {
        return std::unique_ptr<T>(order_ ? order_->take(item) : nullptr);
    }

    // Destroys the elements `doomed` answers true for; the rest keep their order.
    template <typename Pred>
    void destroyIf(Pred doomed) {
        if (!order_) return;
        order_->eraseIf([&doomed](T* item) {
            if (!doomed(static_cast<const T*>(item))) return false;
            delete item;
            return true;
        });
    }

    // Destroys the elements, each after the elements of the collection that
    // `nestedIn` gives for it (null for none) have been taken over: a tree
    // deeper than the stack goes down without a frame per level.
    template <typename NestedIn>
    void clearTree(NestedIn nestedIn) {
        std::vector<std::unique_ptr<T>> doomed;
        const auto keep = [&doomed](std::unique_ptr<T> item) {
            try {
                doomed.push_back(std::move(item));
            } catch (const std::bad_alloc&) {
                // No memory left for the worklist: this subtree goes down by
                // recursion instead, since a destructor must not throw.
                item.reset();
            }
        };
        releaseAll(keep);
        while (!doomed.empty()) {
            std::unique_ptr<T> item = std::move(doomed.back());
            doomed.pop_back();
            if (OwnedSortedCollection* nested = nestedIn(*item)) nested->releaseAll(keep);
        }
    }

    std::size_t length() const { return sorted().length(); }
    bool empty() const { return sorted().empty(); }
    T* itemAt(std::size_t pos) const { return sorted().itemAt(pos); }
    auto begin() const { return sorted().begin(); }
    auto end() const { return sorted().end(); }
    const SortedCollection<T>& sorted() const { return order_ ? *order_ : emptyOrder(); }

    // Destroys every element. The collection is empty before the first of
    // them goes, so an element's destructor never finds its siblings half
    // destroyed.
    void clear() {
        std::unique_ptr<SortedCollection<T>> doomed = std::move(order_);
        if (!doomed) return;
        doomed->forEachUnsorted([](T* item) { delete item; });
    }

private:
    // Empties the collection, handing each element to `take` in order.
    template <typename Take>
    void releaseAll(Take take) {
        std::unique_ptr<SortedCollection<T>> held = std::move(order_);
        if (!held) return;
        held->forEachUnsorted([&take](T* item) { take(std::unique_ptr<T>(item)); });
    }

    static const SortedCollection<T>& emptyOrder() {
        static const SortedCollection<T> empty(nullptr);
        return empty;
    }

    Less less_;
    KeyOf keyOf_;
    // Holds the elements it orders. Most elements leave most of their
    // collections empty: the order is made on the first addition.
    std::unique_ptr<SortedCollection<T>> order_;
};

}  // namespace kelvane
