// SortedCollection: a sequence of non-owned pointers in the order of a
// less-than function, the child lists of a model's elements.
//
// DESCRIPTION
//
// A collection is filled first and read afterwards. add() takes amortised
// constant time and defers the ordering: an addition out of order, or a
// removal from a large collection, leaves the collection out of order until
// putInOrder() sorts the elements from the first addition out of order on
// and merges them in, O(n + k log k) for k of them. take() and remove() find
// the first occurrence of an element: by a search while the collection is
// small, and from 64 elements through an index of positions, made at the
// first such removal, at expected constant time each (linear while some
// element is held twice); putInOrder() closes the holes in one pass.
//
// Reads (begin(), end(), itemAt()) need the collection in order: they see
// the elements in the order of the less-than function, elements that compare
// equal in the order they were added, and change nothing. Reading a
// collection out of order is a programming error, which an assertion
// catches. So any number of threads may read one collection at once while
// none changes it. length(), empty(), inOrder() and forEachUnsorted() may be
// asked at any time, and forEachUnsorted() never allocates. Iterators and
// positions are good until the next add(), take(), remove(), eraseIf(),
// putInOrder() or clear(). The collection never owns, frees or dereferences
// its elements except through the order and the key function it was given.
//
// IMPLEMENTATION
//
// One vector, with the start of its unsorted tail and, after indexed
// removals, a record of the holes. In a collection of up to 16 elements each
// element of the tail is inserted in turn. Given a key function, a tail of 256
// elements or more in at most 256 groups is sorted on packed copies of the
// keys (the rank of the group and 15 bytes of the name past the prefix every
// name shares), by the radix sort from 16,384 entries up, and ties are
// packed again from further on for a few rounds; whatever is still tied, and
// any other tail, goes to a stable sort by the order itself.
// -DKELVANE_SORT=plain builds the collection without the keys.
//
// Why the keys are worth their memory: docs/performance.md,
// "SortedCollection".
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/hash_map.h"
#include "foundation/radix_sort.h"
#include "foundation/string.h"

namespace kelvane {

// What an order compares first, when it can say so: `group` bytewise, then
// `name` as String orders it. An order with a sort key must agree with it
// wherever two keys differ.
struct SortKey {
    std::string_view group;
    const String* name;
};

template <typename T>
class SortedCollection {
public:
    using Less = bool (*)(const T* a, const T* b);
    using KeyOf = SortKey (*)(const T* item);

    // With `keyOf`, large collections sort on copies of their keys, so a sort
    // reads each element once rather than at every comparison.
    explicit SortedCollection(Less less, KeyOf keyOf = nullptr) : less_(less), keyOf_(keyOf) {}

    // Equivalent to inserting before the first element that `item` is less
    // than, once the collection is put in order. Out-of-order additions are
    // buffered and merged by putInOrder(), so filling a large collection in
    // arbitrary order costs O(n log n).
    void add(T* item) {
        if (pendingFrom_ == kClean && !items_.empty() && (removals_ || less_(item, items_.back())))
            pendingFrom_ = items_.size();
        if (removals_ && !removals_->positions.bind(item, items_.size()))
            removals_->duplicates = true;
        items_.push_back(item);
    }

    std::size_t length() const { return items_.size() - (removals_ ? removals_->count : 0); }
    bool empty() const { return length() == 0; }

    T* itemAt(std::size_t pos) const {
        assert(inOrder());
        return items_[pos];
    }

    // Whether reads may be made: no addition out of order and no hole since
    // the collection was last put in order.
    bool inOrder() const { return pendingFrom_ == kClean && !removals_; }

    // Sorts what was added out of order and closes the holes of removals.
    // Changes nothing in a collection in order.
    void putInOrder() {
        if (removals_) closeHoles();
        if (pendingFrom_ == kClean) return;
        auto cmp = [this](const T* a, const T* b) { return less_(a, b); };
        auto mid = items_.begin() + static_cast<std::ptrdiff_t>(pendingFrom_);
        pendingFrom_ = kClean;
        if (items_.size() <= kInsertionSortUpTo) {
            // Each after every element not greater, as add() promises.
            for (auto it = mid; it != items_.end(); ++it)
                std::rotate(std::upper_bound(items_.begin(), it, *it, cmp), it, it + 1);
            return;
        }
        if (!kKeyedSort || keyOf_ == nullptr || items_.end() - mid < kKeyedSortFrom ||
            !sortByKeys(mid, items_.end())) {
            std::stable_sort(mid, items_.end(), cmp);
        }
        std::inplace_merge(items_.begin(), mid, items_.end(), cmp);
    }

    // Removes the first occurrence of `item`; returns false when absent.
    bool remove(const T* item) { return take(item) != nullptr; }

    // Removes the first occurrence of `item` and returns the pointer held;
    // null when absent. In a large collection the element is found through
    // an index of positions and leaves a hole that putInOrder() closes, so
    // many removals between two orderings cost O(1) each.
    T* take(const T* item) {
        if (!removals_ && items_.size() < kIndexedRemovalFrom) {
            putInOrder();
            auto it = std::find(items_.begin(), items_.end(), item);
            if (it == items_.end()) return nullptr;
            T* held = *it;
            items_.erase(it);
            return held;
        }
        Removals& removals = indexedRemovals();
        const std::size_t* found = removals.positions.valueOf(item);
        if (found == nullptr) return nullptr;
        const std::size_t at = *found;
        T* held = std::exchange(items_[at], nullptr);
        ++removals.count;
        removals.positions.unbind(item);
        if (removals.duplicates) {
            const auto next =
                std::find(items_.begin() + static_cast<std::ptrdiff_t>(at) + 1, items_.end(), item);
            if (next != items_.end())
                removals.positions.bind(item, static_cast<std::size_t>(next - items_.begin()));
        }
        return held;
    }

    void clear() {
        items_.clear();
        pendingFrom_ = kClean;
        removals_.reset();
    }

    // Removes every element `unwanted` answers true for; the rest keep their order.
    template <typename Pred>
    void eraseIf(Pred unwanted) {
        putInOrder();
        std::erase_if(items_, unwanted);
    }

    // Every element, in no set order and without sorting first: taking a
    // collection down must not allocate, and sorting may.
    template <typename F>
    void forEachUnsorted(F f) const {
        for (auto* item : items_) {
            if (item != nullptr) f(item);
        }
    }

    auto begin() const {
        assert(inOrder());
        return items_.cbegin();
    }
    auto end() const {
        assert(inOrder());
        return items_.cend();
    }

private:
    static constexpr std::size_t kClean = static_cast<std::size_t>(-1);

    // Renaming an element takes it out and adds it again, so a file that
    // renames many elements of one collection would make each removal search
    // it and close the gap, quadratic in all. Below this size a search and a
    // move cost less than keeping the index.
    static constexpr std::size_t kIndexedRemovalFrom = 64;

    // Holes left by removals since the collection was last put in order, and
    // where each element that is still held sits. Positions hold until
    // putInOrder() moves elements, which drops the whole record.
    struct Removals {
        HashMap<std::size_t, const T*> positions;
        std::size_t count = 0;
        // Some element is held twice: the index names its first position.
        bool duplicates = false;
    };

    Removals& indexedRemovals() {
        if (!removals_) {
            removals_ = std::make_unique<Removals>();
            for (std::size_t i = 0; i < items_.size(); ++i) {
                if (!removals_->positions.bind(items_[i], i)) removals_->duplicates = true;
            }
        }
        return *removals_;
    }

    // Closes the holes; the unsorted tail, if any, still starts after the
    // elements that preceded it.
    void closeHoles() {
        std::size_t kept = 0;
        std::size_t tail = pendingFrom_;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] != nullptr) {
                items_[kept++] = items_[i];
            } else if (pendingFrom_ != kClean && i < pendingFrom_) {
                --tail;
            }
        }
        items_.resize(kept);
        pendingFrom_ = tail == kept ? kClean : tail;
        removals_.reset();
    }

    // A build made with KELVANE_SORT=plain sorts with the order alone, to
    // measure what the keys buy (the foundation library defines this).
    static constexpr bool kKeyedSort = KELVANE_SORT_KEYED;

    // Below this the elements are in the cache anyway.
    static constexpr std::ptrdiff_t kKeyedSortFrom = 256;
    // Most collections hold a few elements: inserting each in turn costs no
    // buffer, where a stable sort and a merge allocate one each.
    static constexpr std::size_t kInsertionSortUpTo = 16;

    // Sorting on copies of the keys: a comparison of the order reads two
    // elements and their names, scattered over the model's memory, where a
    // comparison of two entries reads one array.
    //
    // An entry ranks its group among the few the collection holds, in its
    // top byte, and packs 15 bytes of its name past the prefix that every
    // name shares, so most comparisons read two entries of one array instead
    // of two elements and their names; ties are packed again from further on.
    struct Entry {
        std::uint64_t high;
        std::uint64_t low;
        T* item;
    };
    static constexpr std::size_t kMostGroups = 256;
    // Name bytes an entry holds.
    static constexpr std::size_t kPacked = 15;
    static constexpr int kMostRounds = 4;

    // False, leaving the range as it was, when it holds too many groups to rank.
    template <typename It>
    bool sortByKeys(It first, It last) const {
        std::vector<std::string_view> groups;
        std::string_view shared;
        bool anyName = false;
        for (It it = first; it != last; ++it) {
            const SortKey key = keyOf_(*it);
            const auto same = [&key](std::string_view g) { return sameGroup(g, key.group); };
            if (groups.empty() || !same(groups.back())) {
                if (std::none_of(groups.begin(), groups.end(), same)) {
                    if (groups.size() == kMostGroups) return false;
                    groups.push_back(key.group);
                }
            }
            if (!key.name->isSet()) continue;
            const std::string_view name = key.name->view();
            shared = anyName ? commonPrefix(shared, name) : name;
            anyName = true;
        }
        std::sort(groups.begin(), groups.end());
        std::vector<Entry> entries;
        entries.reserve(static_cast<std::size_t>(last - first));
        // The keys are asked again rather than kept: on a large collection a
        // list of them would add to the peak of the whole run.
        std::string_view group = groups.front();
        std::uint64_t rank = 0;
        for (It it = first; it != last; ++it) {
            const SortKey key = keyOf_(*it);
            if (!sameGroup(key.group, group)) {
                group = key.group;
                const auto at = std::lower_bound(groups.begin(), groups.end(), group);
                rank = static_cast<std::uint64_t>(at - groups.begin());
            }
            const std::string_view tail =
                key.name->isSet() ? key.name->view().substr(shared.size()) : std::string_view();
            entries.push_back(packKey(rank, tail, *it));
        }
        sortEntries(entries.begin(), entries.end());
        settleTies(entries.begin(), entries.end(), shared.size() + kPacked);
        for (const Entry& e : entries) *first++ = e.item;
        return true;
    }

    static bool keyLess(const Entry& a, const Entry& b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    }
    template <typename EntryIt>
    static void sortEntries(EntryIt first, EntryIt last) {
        if (static_cast<std::size_t>(last - first) >= kRadixSortFrom)
            radixSortByKeyWords(&*first, &*first + (last - first));
        else
            std::stable_sort(first, last, keyLess);
    }
    static bool sameKey(const Entry& a, const Entry& b) {
        return a.high == b.high && a.low == b.low;
    }

    // Puts each run of equal keys in order, its names' first `offset` bytes
    // being alike. Names that all go on past them are packed again from
    // there, a round per 15 bytes up to kMostRounds (a crafted file's names may
    // share megabytes); any other run is left to the full order.
    //
    // A round reads each name of a run once, where the full order reads two
    // elements and their names per comparison; names made of shared words
    // with a number at the end tie often.
    template <typename EntryIt>
    void settleTies(EntryIt first, EntryIt last, std::size_t offset, int round = 1) const {
        while (first != last) {
            EntryIt run = first + 1;
            while (run != last && sameKey(*first, *run)) ++run;
            if (run - first > 1) {
                const bool longer = std::all_of(first, run, [this, offset](const Entry& e) {
                    const String* name = keyOf_(e.item).name;
                    return name->isSet() && name->length() > offset;
                });
                if (longer && round < kMostRounds) {
                    const std::uint64_t rank = first->high >> 56;
                    for (EntryIt e = first; e != run; ++e)
                        *e = packKey(rank, keyOf_(e->item).name->view().substr(offset), e->item);
                    sortEntries(first, run);
                    settleTies(first, run, offset + kPacked, round + 1);
                } else {
                    std::stable_sort(first, run, [this](const Entry& a, const Entry& b) {
                        return less_(a.item, b.item);
                    });
                }
            }
            first = run;
        }
    }

    // Groups are mostly the same few constants: their addresses settle most tests.
    static bool sameGroup(std::string_view a, std::string_view b) {
        return (a.data() == b.data() && a.size() == b.size()) || a == b;
    }

    static std::string_view commonPrefix(std::string_view a, std::string_view b) {
        const auto end = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first;
        return a.substr(0, static_cast<std::size_t>(end - a.begin()));
    }

    // The rank, then the first 15 bytes of the name, big-endian, zero-padded:
    // keys that differ order their elements as the order does; ties go to
    // settleTies().
    static Entry packKey(std::uint64_t rank, std::string_view tail, T* item) {
        unsigned char bytes[16] = {static_cast<unsigned char>(rank)};
        std::copy_n(tail.begin(), std::min(tail.size(), kPacked), bytes + 1);
        std::uint64_t high = 0, low = 0;
        for (int i = 0; i < 8; ++i) high = high << 8 | bytes[i];
        for (int i = 8; i < 16; ++i) low = low << 8 | bytes[i];
        return {high, low, item};
    }

    Less less_;
    KeyOf keyOf_;
    // A removed element leaves null here until putInOrder().
    std::vector<T*> items_;
    // Start of the unsorted tail, or kClean when everything is in order.
    std::size_t pendingFrom_ = kClean;
    std::unique_ptr<Removals> removals_;
};

}  // namespace kelvane
