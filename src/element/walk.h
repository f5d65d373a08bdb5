// The side-by-side walk of two models: pairing two sorted child collections and
// recording children without a partner as added, moved or deleted.
#pragma once

#include <cstddef>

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

// Walks both collections in their common order `less` (the order they are
// sorted by); elements with equal keys are paired in collection order and go
// to `pair`, input elements without partner to `unmatched`.
// True when nothing was added to `into`.
template <typename T, typename Pair, typename Unmatched>
bool walkSorted(const SortedCollection<T>& input, const SortedCollection<T>& reference,
                typename SortedCollection<T>::Less less, DifferenceGroup& into,
                const ComparisonContext& context, Pair pair, Unmatched unmatched) {
    const Difference* const before = into.children().lastFiled();
    const std::size_t inputLength = input.length();
    const std::size_t referenceLength = reference.length();
    std::size_t i = 0;
    std::size_t r = 0;
    while (i < inputLength && r < referenceLength) {
        const T* in = input.itemAt(i);
        const T* ref = reference.itemAt(r);
        if (less(ref, in)) {
            recordUnmatchedReference(*ref, into, context);
            ++r;
        } else if (less(in, ref)) {
            unmatched(*in, into, context);
            ++i;
        } else {
            pair(*ref, *in, into, context);
            ++i;
            ++r;
        }
    }
    for (; r < referenceLength; ++r) recordUnmatchedReference(*reference.itemAt(r), into, context);
    for (; i < inputLength; ++i) unmatched(*input.itemAt(i), into, context);
    return into.children().lastFiled() == before;
}

template <typename T>
bool compareSorted(const SortedCollection<T>& input, const SortedCollection<T>& reference,
                   typename SortedCollection<T>::Less less, DifferenceGroup& into,
                   const ComparisonContext& context) {
    return walkSorted(
        input, reference, less, into, context,
        [](const T& ref, const T& in, DifferenceGroup& to, const ComparisonContext& c) {
            comparePair(ref, in, to, c);
        },
        [](const T& in, DifferenceGroup& to, const ComparisonContext& c) {
            recordUnmatchedInput(in, to, c);
        });
}

template <typename T>
bool compareSorted(const OwnedSortedCollection<T>& input, const OwnedSortedCollection<T>& reference,
                   typename SortedCollection<T>::Less less, DifferenceGroup& into,
                   const ComparisonContext& context) {
    return compareSorted(input.sorted(), reference.sorted(), less, into, context);
}

}  // namespace kelvane
