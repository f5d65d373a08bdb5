// Table-driven checks of comparison rules: each case changes one property of
// the input element and names the record it must give.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "element/difference.h"
#include "element/model_ordering.h"
#include "element/walk.h"
#include "model/design.h"

namespace kelvane::testing {

template <typename T>
struct PropertyCase {
    std::function<void(T&)> change;
    // "Display Name=input<reference".
    std::string record;
};

// The records directly below `group`: property changes as in PropertyCase,
// element records as their kind text and subject name.
inline std::vector<std::string> recordsOf(const DifferenceGroup& group) {
    std::vector<std::string> out;
    for (const Difference* record : group.children()) {
        if (const auto* change = dynamic_cast<const PropertyChange*>(record)) {
            out.push_back(std::string(change->propertyName()) + "=" + change->inputText().str() +
                          "<" + change->referenceText().str());
        } else {
            out.push_back(std::string(record->kindText()) + " " +
                          record->subject()->getName().str());
        }
    }
    return out;
}

// Compares `reference` with `input` outside of any model, both put in order
// first; the records found.
template <typename T>
std::vector<std::string> compareRecords(T& reference, T& input) {
    ModelOrdering ordering;
    ordering.order(reference);
    ordering.order(input);
    Design inputModel;
    Design referenceModel;
    ElementChanged into(reference);
    const bool unchanged =
        reference.compare(input, into, ComparisonContext(inputModel, referenceModel));
    EXPECT_EQ(unchanged, childCount(into) == 0);
    return recordsOf(into);
}

// Each case alone gives exactly its record; all cases together give all
// records in the order of the table, which must be the rule's order.
template <typename T>
void expectEachPropertyInOrder(const std::function<std::unique_ptr<T>()>& make,
                               const std::vector<PropertyCase<T>>& cases) {
    std::unique_ptr<T> allInput = make();
    std::vector<std::string> all;
    for (const PropertyCase<T>& c : cases) {
        SCOPED_TRACE(c.record);
        std::unique_ptr<T> reference = make();
        std::unique_ptr<T> input = make();
        c.change(*input);
        EXPECT_EQ(compareRecords(*reference, *input), std::vector<std::string>{c.record});
        c.change(*allInput);
        all.push_back(c.record);
    }
    std::unique_ptr<T> reference = make();
    EXPECT_EQ(compareRecords(*reference, *allInput), all);
    EXPECT_TRUE(compareRecords(*reference, *make()).empty()) << "defaults must compare equal";
}

}  // namespace kelvane::testing
