// An ordered sequence of non-owned pointers kept sorted by a less-than
// function; equal elements stay in the order they were added.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kelvane {

template <typename T>
class SortedCollection {
public:
    using Less = bool (*)(const T* a, const T* b);

    explicit SortedCollection(Less less) : less_(less) {}

    // Equivalent to inserting before the first element that `item` is less
    // than. Out-of-order additions are buffered and merged on the next read,
    // so filling a large collection in arbitrary order costs O(n log n).
    void add(T* item) {
        if (pendingFrom_ == kClean && !items_.empty() && less_(item, items_.back()))
            pendingFrom_ = items_.size();
        items_.push_back(item);
    }

    std::size_t length() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    T* itemAt(std::size_t pos) const {
        settle();
        return items_[pos];
    }

    // Removes the first occurrence of `item`; returns false when absent.
    bool remove(const T* item) { return take(item) != nullptr; }

    // Removes the first occurrence of `item` and returns the pointer held;
    // null when absent.
    T* take(const T* item) {
        settle();
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return nullptr;
        T* held = *it;
        items_.erase(it);
        return held;
    }

    void clear() {
        items_.clear();
        pendingFrom_ = kClean;
    }

    auto begin() const { settle(); return items_.cbegin(); }
    auto end() const { settle(); return items_.cend(); }

private:
    static constexpr std::size_t kClean = static_cast<std::size_t>(-1);

    void settle() const {
        if (pendingFrom_ == kClean) return;
        auto cmp = [this](const T* a, const T* b) { return less_(a, b); };
        auto mid = items_.begin() + static_cast<std::ptrdiff_t>(pendingFrom_);
        std::stable_sort(mid, items_.end(), cmp);
        std::inplace_merge(items_.begin(), mid, items_.end(), cmp);
        pendingFrom_ = kClean;
    }

    Less less_;
    mutable std::vector<T*> items_;
    // Start of the unsorted tail, or kClean when everything is in order.
    mutable std::size_t pendingFrom_ = kClean;
};

}  // namespace kelvane
