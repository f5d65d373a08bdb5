// The side-by-side walk of two models: pairing the children of two elements
// and recording those without a partner as added, moved or deleted.
//
// DESCRIPTION
//
// compareSorted() and walkSorted() walk two collections sorted by one order
// in a single pass, asking a three-way order once per step (a less-than test
// twice): O(n + m) for n and m elements, besides the work of comparing each
// pair. Elements that compare equal pair in collection order, the first with
// the first. Records are filed in walk order, and a walk that a context's
// worker shares files the same records in the same order as one thread
// would, so the report does not depend on the threads.
//
// A walk reads both models and changes neither: their collections are in
// order before it starts (Design::putInOrder()), so any number of walks may
// read one model at once. A ComparisonContext refers to both models, which
// outlive it, and is never changed: a walk that shares its state (the walk
// of category trees, the worker) does so by a context of its own that names
// it, and a worker serves the comparison that named it only. The prefetches
// are hints: they change no result.
//
// IMPLEMENTATION
//
// A merge of two sorted ranges, asking the memory for elements some steps
// ahead of the walk. From kSplitWalkFrom elements on both sides together, a
// walk hands the second half of what is left to a free worker, cutting both
// ranges where no pair would be split (cutRanges(), O(log n)), and walks on
// in steps of kSplitWalkStep while the worker is busy; the worker's records
// are appended after the walk's own.
//
// Measurements: docs/performance.md, "The sorted walk".
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <type_traits>
#include <utility>

#include "element/compare_options.h"
#include "element/comparison_worker.h"
#include "element/difference.h"
#include "element/model_element.h"
#include "element/owned_collection.h"
#include "foundation/sorted_collection.h"

namespace kelvane {

class CategoryWalk;
class Design;

// Everything one comparison needs beyond the two elements at hand; lives on the
// stack of the comparison that created it and is never changed.
class ComparisonContext {
public:
    ComparisonContext(const Design& input, const Design& reference, CompareOptions options = {},
                      ComparisonWorker* worker = nullptr)
        : input_(input),
          reference_(reference),
          options_(options),
          walk_(nullptr),
          worker_(worker) {}

    // The model whose elements are the arguments of `compare` (new state).
    const Design& input() const { return input_; }
    // The model whose elements receive `compare` (old state).
    const Design& reference() const { return reference_; }
    bool skipDiagrams() const { return options_.skipDiagrams; }
    // The walk of category trees under way, if any.
    CategoryWalk* walk() const { return walk_; }
    // The second thread that long walks may share their work with, if any.
    ComparisonWorker* worker() const { return worker_; }
    // The same comparison for the worker's half of a walk, which shares
    // nothing further: no walk of category trees, no worker.
    ComparisonContext withoutWorker() const {
        return ComparisonContext(input_, reference_, options_);
    }
    // The same comparison within `walk`, which outlives the copy.
    ComparisonContext within(CategoryWalk& walk) const { return ComparisonContext(*this, &walk); }

private:
    ComparisonContext(const ComparisonContext& base, CategoryWalk* walk)
        : input_(base.input_),
          reference_(base.reference_),
          options_(base.options_),
          walk_(walk),
          worker_(base.worker_) {}

    const Design& input_;
    const Design& reference_;
    const CompareOptions options_;
    CategoryWalk* const walk_;
    ComparisonWorker* const worker_;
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
// elements all at once, which is all there is of most collections.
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
// While the worker is busy, a long walk goes this many elements of its longer
// side at a time and offers the worker half of the rest between steps.
inline constexpr std::ptrdiff_t kSplitWalkStep = 8192;

// Where two sorted ranges may be cut so that every pair falls wholly on one
// side and the records come in the order of one walk: near the element `at`
// places into the longer range. Elements that compare equal pair in collection
// order, the first with the first (the many unnamed relationships of a class
// all compare equal), so a run of them is cut at one offset on both sides.
template <typename It, typename Order>
std::pair<It, It> cutRanges(It in, It inEnd, It ref, It refEnd, Order order, std::ptrdiff_t at) {
    using T = std::remove_cvref_t<decltype(**in)>;
    const bool inputLonger = inEnd - in >= refEnd - ref;
    const It longer = inputLonger ? in : ref;
    const T* key = longer[at];
    const auto below = [&](const T* e) { return orderOf<T>(order, e, key) < 0; };
    const auto notAbove = [&](const T* e) { return orderOf<T>(order, e, key) <= 0; };
    const It inRun = std::partition_point(in, inEnd, below);
    const It refRun = std::partition_point(ref, refEnd, below);
    const std::ptrdiff_t offset = at - ((inputLonger ? inRun : refRun) - longer);
    const auto cut = [&](It run, It end) {
        return run + std::min(offset, std::partition_point(run, end, notAbove) - run);
    };
    return {cut(inRun, inEnd), cut(refRun, refEnd)};
}

// The walk of compareSorted on two threads when the context has a worker:
// whenever the worker is free, it takes the second half of what is left to
// walk, into a group of its own, and these groups' records then follow those
// of the walk in the order of their ranges. While it is busy the walk goes on
// in steps, so that a long collection met while the worker finishes another
// walk's half (a class of a million relationships, say) is still shared once
// the worker is free.
// False, having walked nothing, when the collections are too short.
//
// The parts share no state that the walk changes: both models are only read
// (their collections were put in order before the comparison), each part has
// a context of its own, and the records of each part go to a group of its
// own.
template <typename It, typename Order, typename Pair, typename Unmatched>
bool walkSplit(It in, It inEnd, It ref, It refEnd, Order order, DifferenceGroup& into,
               const ComparisonContext& context, Pair pair, Unmatched unmatched) {
    ComparisonWorker* worker = context.worker();
    if (worker == nullptr || (inEnd - in) + (refEnd - ref) < kSplitWalkFrom) return false;
    const ComparisonContext alone = context.withoutWorker();
    // The worker's parts, the one handed over last first; each walks ranges of
    // this frame into its group, and ends before the frame does. The front
    // part is a spare while `spare` points at it.
    struct Part {
        explicit Part(const ModelElement& subject) : group(subject) {}
        ElementChanged group;
        DifferenceCollection::Tail tail;
    };
    std::deque<Part> parts;
    Part* spare = nullptr;
    bool handed = false;
    const auto longest = [&] { return std::max(inEnd - in, refEnd - ref); };
    try {
        while ((inEnd - in) + (refEnd - ref) >= kSplitWalkFrom) {
            if (worker->idle()) {
                // Plain variables: Clang 14 captures no structured bindings.
                const std::pair<It, It> half =
                    cutRanges(in, inEnd, ref, refEnd, order, longest() / 2);
                const It inHalf = half.first;
                const It refHalf = half.second;
                if (spare == nullptr) spare = &parts.emplace_front(*into.subject());
                if (worker->start([part = spare, &alone, inHalf, inEnd, refHalf, refEnd, order,
                                   pair, unmatched] {
                        walkRanges(inHalf, inEnd, refHalf, refEnd, order, part->group, alone, pair,
                                   unmatched);
                        part->tail = part->group.children().tail();
                    })) {
                    spare = nullptr;
                    handed = true;
                    inEnd = inHalf;
                    refEnd = refHalf;
                    continue;
                }
            }
            const auto [inStep, refStep] =
                cutRanges(in, inEnd, ref, refEnd, order, std::min(kSplitWalkStep, longest() - 1));
            walkRanges(in, inStep, ref, refStep, order, into, context, pair, unmatched);
            in = inStep;
            ref = refStep;
        }
        walkRanges(in, inEnd, ref, refEnd, order, into, context, pair, unmatched);
    } catch (...) {
        if (handed) {
            try {
                worker->wait();
            } catch (...) {}
        }
        throw;
    }
    // A busy worker is walking the part handed over last; the earlier ones
    // had ended before it was taken.
    if (handed) worker->wait();
    for (Part& part : parts)
        appendDifferences(into, part.group, part.tail);  // a spare holds nothing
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
