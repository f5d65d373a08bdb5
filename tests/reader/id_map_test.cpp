#include <gtest/gtest.h>

#include "model/model_element.h"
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

}  // namespace
}  // namespace kelvane
