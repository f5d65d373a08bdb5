// The side-by-side walk of two models: pairing two sorted child collections and
// recording children without a partner as added, moved or deleted.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>

#include "element/comparison_worker.h"
#include "element/difference.h"
#include "element/model_element.h"
#include "element/owned_collection.h"
#include "foundation/sorted_collection.h"

namespace kelvane {

class CategoryWalk;
class Design;

struct CompareOptions {
    // Leaves mechanisms and diagrams of paired categories out of the walk.
    bool skipDiagrams = false;
};

// Everything one comparison needs beyond the two elements at hand; lives on the
// stack of the comparison that created it.
class ComparisonContext {
public:
    ComparisonContext(const Design& input, const Design& reference, CompareOptions options = {})
        : input_(input), reference_(reference), options_(options) {}

    // The model whose elements are the arguments of `compare` (new state).
    const Design& input() const { return input_; }
    // The model whose elements receive `compare` (old state).
    const Design& reference() const { return reference_; }
    bool skipDiagrams() const { return options_.skipDiagrams; }
    // The walk of category trees under way, if any.
    CategoryWalk* walk() const { return walk_; }
    // The second thread that long walks may share their work with, if any.
    ComparisonWorker* worker() const { return worker_; }
    void setWorker(ComparisonWorker* worker) { worker_ = worker; }
    // The same comparison for the worker's half of a walk, which shares
    // nothing further.
    ComparisonContext withoutWorker() const { return ComparisonContext(input_, reference_, options_); }

private:
    friend class CategoryWalk;

    const Design& input_;
    const Design& reference_;
    CompareOptions options_;
    mutable CategoryWalk* walk_ = nullptr;
    ComparisonWorker* worker_ = nullptr;
};

// Compares a pair of the same identity; files an ElementChanged about
// `reference` into `into` only when the comparison found something.
void comparePair(const ModelElement& reference, const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context);
// An input element without partner: moved when the reference model has it
// elsewhere (with its own differences below), else added with its contents.
void recordUnmatchedInput(const ModelElement& input, DifferenceGroup& into,
                          const ComparisonContext& context);
// A reference element without partner: deleted, unless the input model has it
// elsewhere, where the move is recorded instead.
void recordUnmatchedReference(const ModelElement& reference, DifferenceGroup& into,
                              const ComparisonContext& context);

// The walk goes through its elements in name order, which is seldom the order
// they were made in, so each step would wait on memory for the element and
// then for its name: both are asked for some steps ahead, and the first
// elements all at once, which is all there is of most collections. Comparing
// the 100 MB pairs on one core (kelvane_bench BM_Compare, KELVANE_BENCH_MB=100)
// took 205 ms instead of 328 for the many views, 177 instead of 215 for the
// wide category, 120 instead of 132 for the mixed shape.
constexpr std::ptrdiff_t kElementsAhead = 16;
constexpr std::ptrdiff_t kNamesAhead = 8;

inline void prefetchElement(const ModelElement* e) {
    __builtin_prefetch(e);
    __builtin_prefetch(reinterpret_cast<const char*>(e) + 64);
}

template <typename It>
void prefetchFirst(It at, It end) {
    for (std::ptrdiff_t i = 0; i < kElementsAhead && i < end - at; ++i) prefetchElement(at[i]);
}

template <typename It>
void prefetchAhead(It at, It end) {
    if (end - at > kElementsAhead) prefetchElement(at[kElementsAhead]);
    if (end - at > kNamesAhead) at[kNamesAhead]->prefetchParts();
}

// The order as a three-way comparison; a less-than test is asked twice where
// a three-way order answers once.
template <typename T, typename Order>
int orderOf(Order order, const T* a, const T* b) {
    if constexpr (std::is_same_v<std::invoke_result_t<Order, const T*, const T*>, bool>) {
        return order(a, b) ? -1 : order(b, a) ? 1 : 0;
    } else {
        return order(a, b);
    }
}

// The walk of two sorted ranges, filing into `into`.
template <typename It, typename Order, typename Pair, typename Unmatched>
void walkRanges(It in, It inEnd, It ref, It refEnd, Order order, DifferenceGroup& into,
                const ComparisonContext& context, Pair pair, Unmatched unmatched) {
    using T = std::remove_cvref_t<decltype(**in)>;
    if constexpr (std::random_access_iterator<It>) {
        prefetchFirst(in, inEnd);
        prefetchFirst(ref, refEnd);
    }
    while (in != inEnd && ref != refEnd) {
        if constexpr (std::random_access_iterator<It>) {
            prefetchAhead(in, inEnd);
            prefetchAhead(ref, refEnd);
        }
        const int c = orderOf<T>(order, *ref, *in);
        if (c < 0) {
            recordUnmatchedReference(**ref++, into, context);
        } else if (c > 0) {
            unmatched(**in++, into, context);
        } else {
            pair(**ref++, **in++, into, context);
        }
    }
    for (; ref != refEnd; ++ref) recordUnmatchedReference(**ref, into, context);
    for (; in != inEnd; ++in) unmatched(**in, into, context);
}

// Walks both collections in their common order, `order` a three-way
// comparison (negative, zero, positive) that agrees with the order they are
// sorted by, or that order's less-than test; elements that compare equal are
// paired in collection order and go to `pair`, input elements without partner
// to `unmatched`. True when nothing was added to `into`.
template <typename Collection, typename Order, typename Pair, typename Unmatched>
bool walkSorted(const Collection& input, const Collection& reference, Order order,
                DifferenceGroup& into, const ComparisonContext& context, Pair pair,
                Unmatched unmatched) {
    const Difference* const before = into.children().lastFiled();
    walkRanges(input.begin(), input.end(), reference.begin(), reference.end(), order, into, context,
               pair, unmatched);
    return into.children().lastFiled() == before;
}

// Below this many elements on both sides together, handing half of a walk to
// the worker costs more than it saves.
inline constexpr std::ptrdiff_t kSplitWalkFrom = 1024;

// The walk of compareSorted on two threads when the context has a worker free
// (the comparison of the wide-category pair above: 101 ms on two cores against
// 211 on one, of the many views 106 against 219):
// both collections are cut before their first element not less than the middle
// element of the longer one, so that elements that compare equal, and so every
// pair, fall wholly on one side, and the worker walks the second halves into a
// group of its own, whose records then follow those of the first halves.
// False, having walked nothing, when the collections are too short, the worker
// is busy, or the cut leaves the first halves empty.
//
// The halves share no state that the walk changes: what a comparison walks
// below an element (its members, the lines of a box, the messages of a link
// view) belongs to that element alone, so each collection that reading puts in
// order is read by one half only; a moved element's old self is compared only by
// the half that meets its new self (meeting the old self, a walk just looks the
// new one up); and the records of each half go to a group of its own.
template <typename It, typename Order, typename Pair, typename Unmatched>
bool walkSplit(It in, It inEnd, It ref, It refEnd, Order order, DifferenceGroup& into,
               const ComparisonContext& context, Pair pair, Unmatched unmatched) {
    using T = std::remove_cvref_t<decltype(**in)>;
    ComparisonWorker* worker = context.worker();
    if (worker == nullptr || (inEnd - in) + (refEnd - ref) < kSplitWalkFrom) return false;
    const bool inputLonger = inEnd - in >= refEnd - ref;
    const It longer = inputLonger ? in : ref;
    const std::ptrdiff_t length = inputLonger ? inEnd - in : refEnd - ref;
    const T* key = longer[length / 2];
    const auto below = [&](const T* e) { return orderOf<T>(order, e, key) < 0; };
    const It inCut = std::partition_point(in, inEnd, below);
    const It refCut = std::partition_point(ref, refEnd, below);
    // Elements that all compare equal leave nothing for the first half.
    if (inCut == in && refCut == ref) return false;

    ElementChanged later(*into.subject());
    const ComparisonContext alone = context.withoutWorker();
    if (!worker->start([&] {
            walkRanges(inCut, inEnd, refCut, refEnd, order, later, alone, pair, unmatched);
        })) {
        return false;
    }
    // The worker's half refers to this frame: it ends before the frame does.
    try {
        walkRanges(in, inCut, ref, refCut, order, into, context, pair, unmatched);
    } catch (...) {
        try {
            worker->wait();
        } catch (...) {
        }
        throw;
    }
    worker->wait();
    appendDifferences(into, later);
    return true;
}

template <typename Collection, typename Order>
bool compareSorted(const Collection& input, const Collection& reference, Order order,
                   DifferenceGroup& into, const ComparisonContext& context) {
    const auto pair = [](const ModelElement& ref, const ModelElement& in, DifferenceGroup& to,
                         const ComparisonContext& c) { comparePair(ref, in, to, c); };
    const auto unmatched = [](const ModelElement& in, DifferenceGroup& to,
                              const ComparisonContext& c) { recordUnmatchedInput(in, to, c); };
    const Difference* const before = into.children().lastFiled();
    if (!walkSplit(input.begin(), input.end(), reference.begin(), reference.end(), order, into,
                   context, pair, unmatched)) {
        walkRanges(input.begin(), input.end(), reference.begin(), reference.end(), order, into,
                   context, pair, unmatched);
    }
    return into.children().lastFiled() == before;
}

}  // namespace kelvane
