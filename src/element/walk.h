// The side-by-side walk of two models: pairing two sorted child collections and
// recording children without a partner as added, moved or deleted.
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>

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

private:
    friend class CategoryWalk;

    const Design& input_;
    const Design& reference_;
    CompareOptions options_;
    mutable CategoryWalk* walk_ = nullptr;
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

// Walks both collections in their common order, `order` a three-way
// comparison (negative, zero, positive) that agrees with the order they are
// sorted by, or that order's less-than test; elements that compare equal are
// paired in collection order and go to `pair`, input elements without partner
// to `unmatched`. True when nothing was added to `into`.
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

template <typename Collection, typename Order, typename Pair, typename Unmatched>
bool walkSorted(const Collection& input, const Collection& reference, Order order,
                DifferenceGroup& into, const ComparisonContext& context, Pair pair,
                Unmatched unmatched) {
    using T = std::remove_cvref_t<decltype(**input.begin())>;
    const auto compare = [order](const T* a, const T* b) -> int {
        // A less-than test is asked twice where a three-way order answers once.
        if constexpr (std::is_same_v<std::invoke_result_t<Order, const T*, const T*>, bool>) {
            return order(a, b) ? -1 : order(b, a) ? 1 : 0;
        } else {
            return order(a, b);
        }
    };
    const Difference* const before = into.children().lastFiled();
    auto in = input.begin();
    const auto inEnd = input.end();
    auto ref = reference.begin();
    const auto refEnd = reference.end();
    if constexpr (std::random_access_iterator<decltype(in)>) {
        prefetchFirst(in, inEnd);
        prefetchFirst(ref, refEnd);
    }
    while (in != inEnd && ref != refEnd) {
        if constexpr (std::random_access_iterator<decltype(in)>) {
            prefetchAhead(in, inEnd);
            prefetchAhead(ref, refEnd);
        }
        const int c = compare(*ref, *in);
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
    return into.children().lastFiled() == before;
}

template <typename Collection, typename Order>
bool compareSorted(const Collection& input, const Collection& reference, Order order,
                   DifferenceGroup& into, const ComparisonContext& context) {
    return walkSorted(
        input, reference, order, into, context,
        [](const ModelElement& ref, const ModelElement& in, DifferenceGroup& to,
           const ComparisonContext& c) { comparePair(ref, in, to, c); },
        [](const ModelElement& in, DifferenceGroup& to, const ComparisonContext& c) {
            recordUnmatchedInput(in, to, c);
        });
}

}  // namespace kelvane
