#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "element/model_element.h"
#include "reader/id_map.h"

namespace kelvane {
namespace {

TEST(IdMap, FirstRegistrationWinsAndUnknownNumbersAreNull) {
    Token first;
    Token second;
    IdMap map(4);
    EXPECT_EQ(map.add(12, &first), IdMap::AddResult::kAdded);
    EXPECT_EQ(map.add(12, &second), IdMap::AddResult::kAlreadyRegistered);
    EXPECT_EQ(map.add(-3, &second), IdMap::AddResult::kAdded);
    EXPECT_EQ(map.lookup(12), &first);
    EXPECT_EQ(map.lookup(-3), &second);
    EXPECT_EQ(map.lookup(13), nullptr);
    map.clear();
    EXPECT_EQ(map.lookup(12), nullptr);
    EXPECT_EQ(map.size(), 0u);
}

TEST(IdMap, RefusesNewNumbersBeyondItsCapacityButStillFindsTheOldOnes) {
    Token element;
    IdMap map(2);
    EXPECT_EQ(map.add(1, &element), IdMap::AddResult::kAdded);
    EXPECT_EQ(map.add(2, &element), IdMap::AddResult::kAdded);
    EXPECT_EQ(map.add(2, nullptr), IdMap::AddResult::kAlreadyRegistered);
    EXPECT_EQ(map.add(3, &element), IdMap::AddResult::kFull);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.lookup(3), nullptr);
    EXPECT_EQ(map.lookup(2), &element);
    EXPECT_EQ(IdMap().capacity(), 4000u);
}

// Numbers of large files: far more than the map starts with room for,
// negative ones, the ends of the range, and strides that a table of a power
// of two slots would fold onto each other.
TEST(IdMap, FindsEveryNumberAsTheMapGrows) {
    std::vector<std::int32_t> numbers = {INT32_MIN, INT32_MAX, 0, -1};
    for (std::int32_t i = 1; i <= 3000; ++i) numbers.push_back(i % 3 == 0 ? -i * 4096 : i * 64);
    std::vector<Token> elements(numbers.size());
    IdMap map(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ASSERT_EQ(map.add(numbers[i], &elements[i]), IdMap::AddResult::kAdded) << numbers[i];
    }
    EXPECT_EQ(map.add(7, nullptr), IdMap::AddResult::kFull);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(map.lookup(numbers[i]), &elements[i]) << numbers[i];
        EXPECT_EQ(map.add(numbers[i], nullptr), IdMap::AddResult::kAlreadyRegistered);
    }
    EXPECT_EQ(map.lookup(65), nullptr);
}

}  // namespace
}  // namespace kelvane
