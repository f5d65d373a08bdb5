// A sorted collection that owns its elements: a SortedCollection whose
// pointers it deletes. As there, reads need the collection put in order since
// its last change, and then change nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "foundation/sorted_collection.h"

namespace kelvane {

// How a collection orders its elements: the less-than function and, where
// it can say so, the sort key that agrees with it. Collections keep a pointer
// to one, so it must be a constant that outlives them.
template <typename T>
struct CollectionOrder {
    typename SortedCollection<T>::Less less;
    typename SortedCollection<T>::KeyOf keyOf = nullptr;
};

template <typename T>
class OwnedSortedCollection {
public:
    explicit OwnedSortedCollection(const CollectionOrder<T>& order) : word_(emptyWord(order)) {}
    ~OwnedSortedCollection() { clear(); }
    OwnedSortedCollection(const OwnedSortedCollection&) = delete;
    OwnedSortedCollection& operator=(const OwnedSortedCollection&) = delete;

    // Takes ownership and inserts after every element not greater than `item`.
    // The sort key of `item` must not change while it is held.
    T& add(std::unique_ptr<T> item) {
        if (!held()) word_ = reinterpret_cast<std::uintptr_t>(new Held(*order()));
        held()->items.add(item.get());
        return *item.release();
    }

    // Hands `item` back to the caller; null when it is not held here.
    std::unique_ptr<T> release(const T* item) {
        return std::unique_ptr<T>(held() ? held()->items.take(item) : nullptr);
    }

    // Destroys the elements `doomed` answers true for; the rest keep their order.
    template <typename Pred>
    void destroyIf(Pred doomed) {
        if (!held()) return;
        held()->items.eraseIf([&doomed](T* item) {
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
        const auto keep = [&doomed, &nestedIn](std::unique_ptr<T> item) {
            // Leaves go at once: the worklist holds only what has children.
            const OwnedSortedCollection* nested = nestedIn(*item);
            if (nested == nullptr || nested->empty()) return;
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

    // See SortedCollection: reads before this, after a change, are an error.
    void putInOrder() {
        if (held()) held()->items.putInOrder();
    }
    bool inOrder() const { return sorted().inOrder(); }

    std::size_t length() const { return sorted().length(); }
    bool empty() const { return sorted().empty(); }
    T* itemAt(std::size_t pos) const { return sorted().itemAt(pos); }
    auto begin() const { return sorted().begin(); }
    auto end() const { return sorted().end(); }
    const SortedCollection<T>& sorted() const { return held() ? held()->items : emptyOrder(); }
    // Where the elements are listed, for a prefetch; null when empty.
    const void* storage() const { return held(); }

    // Destroys every element. The collection is empty before the first of
    // them goes, so an element's destructor never finds its siblings half
    // destroyed.
    void clear() {
        releaseAll([](std::unique_ptr<T>) {});
    }

private:
    struct Held {
        explicit Held(const CollectionOrder<T>& order)
            : order(&order), items(order.less, order.keyOf) {}
        const CollectionOrder<T>* order;
        SortedCollection<T> items;
    };

    // Empties the collection, handing each element to `take` in order.
    template <typename Take>
    void releaseAll(Take take) {
        Held* const h = held();
        if (h == nullptr) return;
        const std::unique_ptr<Held> doomed(h);
        word_ = emptyWord(*h->order);
        h->items.forEachUnsorted([&take](T* item) { take(std::unique_ptr<T>(item)); });
    }

    static std::uintptr_t emptyWord(const CollectionOrder<T>& order) {
        return reinterpret_cast<std::uintptr_t>(&order) | kEmptyTag;
    }
    Held* held() const {
        return (word_ & kEmptyTag) != 0 ? nullptr : reinterpret_cast<Held*>(word_);
    }
    const CollectionOrder<T>* order() const {
        return held() ? held()->order
                      : reinterpret_cast<const CollectionOrder<T>*>(word_ & ~kEmptyTag);
    }

    static const SortedCollection<T>& emptyOrder() {
        static const SortedCollection<T> empty(nullptr);
        return empty;
    }

    // Most elements leave most of their collections empty, and a class has
    // eleven (docs/performance.md, "OwnedSortedCollection"). So a collection
    // is one word: while it is empty the tagged address of its order, from
    // the first addition its elements together with that order.
    static constexpr std::uintptr_t kEmptyTag = 1;
    std::uintptr_t word_;
};

}  // namespace kelvane
