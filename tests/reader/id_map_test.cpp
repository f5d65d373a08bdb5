#include <gtest/gtest.h>

#include <cstddef>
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

TEST(IdMap, RefusesRegistrationsBeyondItsCapacityButStillFindsTheOldOnes) {
    Token element;
    IdMap map(2);
    EXPECT_EQ(map.add(1, &element), IdMap::AddResult::kAdded);
    EXPECT_EQ(map.add(2, &element), IdMap::AddResult::kAdded);
    EXPECT_EQ(map.add(2, nullptr), IdMap::AddResult::kFull);
    EXPECT_EQ(map.add(3, &element), IdMap::AddResult::kFull);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.lookup(3), nullptr);
    EXPECT_EQ(map.lookup(2), &element);
    EXPECT_EQ(IdMap().capacity(), 4000u);
}

// Every registration takes an entry, a repeated number too, though only the
// first registration of a number is ever found.
TEST(IdMap, CountsRegistrationsNotNumbers) {
    using R = IdMap::AddResult;
    struct Case {
        const char* title;
        std::size_t capacity;
        std::vector<std::int32_t> numbers;
        std::vector<R> results;
    };
    const Case cases[] = {
        {"distinct numbers up to the capacity",
         3,
         {1, 2, 3, 4},
         {R::kAdded, R::kAdded, R::kAdded, R::kFull}},
        {"a repeat takes the room of a number",
         3,
         {1, 1, 2, 3},
         {R::kAdded, R::kAlreadyRegistered, R::kAdded, R::kFull}},
        {"seven numbers and one repeat overflow seven",
         7,
         {1, 2, 3, 4, 5, 6, 7, 3},
         {R::kAdded, R::kAdded, R::kAdded, R::kAdded, R::kAdded, R::kAdded, R::kAdded, R::kFull}},
        {"seven numbers and one repeat fill eight",
         8,
         {1, 2, 3, 4, 5, 6, 7, 3},
         {R::kAdded, R::kAdded, R::kAdded, R::kAdded, R::kAdded, R::kAdded, R::kAdded,
          R::kAlreadyRegistered}},
        {"one number over and over", 2, {5, 5, 5}, {R::kAdded, R::kAlreadyRegistered, R::kFull}},
        {"a repeat once full", 2, {8, 9, 8}, {R::kAdded, R::kAdded, R::kFull}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<Token> elements(c.numbers.size());
        IdMap map(c.capacity);
        for (std::size_t i = 0; i < c.numbers.size(); ++i) {
            EXPECT_EQ(map.add(c.numbers[i], &elements[i]), c.results[i]) << "registration " << i;
        }
        EXPECT_EQ(map.size(), c.capacity);
        for (std::size_t i = 0; i < c.numbers.size(); ++i) {
            // The element of the number's first registration, when it fitted.
            std::size_t first = 0;
            while (c.numbers[first] != c.numbers[i]) ++first;
            Token* expected = c.results[first] == R::kAdded ? &elements[first] : nullptr;
            EXPECT_EQ(map.lookup(c.numbers[i]), expected) << c.numbers[i];
        }
    }
}

// Numbers of large files: far more than the map starts with room for,
// negative ones, the ends of the range, and strides that a table of a power
// of two slots would fold onto each other.
TEST(IdMap, FindsEveryNumberAsTheMapGrows) {
    std::vector<std::int32_t> numbers = {INT32_MIN, INT32_MAX, 0, -1};
    for (std::int32_t i = 1; i <= 3000; ++i) numbers.push_back(i % 3 == 0 ? -i * 4096 : i * 64);
    std::vector<Token> elements(numbers.size());
    // Room for every number twice: each is registered again below.
    IdMap map(numbers.size() * 2);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ASSERT_EQ(map.add(numbers[i], &elements[i]), IdMap::AddResult::kAdded) << numbers[i];
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(map.lookup(numbers[i]), &elements[i]) << numbers[i];
        EXPECT_EQ(map.add(numbers[i], nullptr), IdMap::AddResult::kAlreadyRegistered);
    }
    EXPECT_EQ(map.add(7, nullptr), IdMap::AddResult::kFull);
    EXPECT_EQ(map.lookup(65), nullptr);
}

// Numbers a file writes upwards fill pages; numbers spread too thinly for
// pages are hashed. A number hashed while its page was refused must still be
// found, and still be a repeat, once the page exists.
TEST(IdMap, NumbersLandInPagesOrHashedAndAreFoundEitherWay) {
    constexpr std::int32_t kSpread = 1 << 20;
    constexpr std::int32_t kLate = 1000000;
    std::vector<Token> elements(200000);
    IdMap map(IdMap::kUnbounded);
    // Far beyond what a handful of registrations may have pages for.
    ASSERT_EQ(map.add(kLate, &elements[0]), IdMap::AddResult::kAdded);
    for (std::int32_t i = 1; i < 1000; ++i)
        ASSERT_EQ(map.add(i * kSpread + 7, &elements[i]), IdMap::AddResult::kAdded);
    EXPECT_LE(map.pageSlots(), 2 * map.size() + 65536) << "scattered numbers made a page each";
    // Enough registrations upwards from 1 that the page of kLate is allowed
    // by the time it comes up again.
    for (std::int32_t n = 1; n < 199000; ++n)
        ASSERT_EQ(map.add(n, &elements[1000 + n]), IdMap::AddResult::kAdded) << n;
    EXPECT_GE(map.pageSlots(), 199000u);
    EXPECT_LE(map.pageSlots(), 2 * map.size() + 65536);
    EXPECT_EQ(map.add(kLate, &elements[1]), IdMap::AddResult::kAlreadyRegistered);
    EXPECT_EQ(map.lookup(kLate), &elements[0]);
    for (std::int32_t i = 1; i < 1000; ++i)
        EXPECT_EQ(map.lookup(i * kSpread + 7), &elements[i]) << i;
    for (std::int32_t n = 1; n < 199000; n += 997)
        EXPECT_EQ(map.lookup(n), &elements[1000 + n]) << n;
    EXPECT_EQ(map.lookup(199000), nullptr);
    EXPECT_EQ(map.lookup(kLate + 1), nullptr);
}

// A number first registered without an element is taken, as in the hash
// table: a later registration is a repeat and the number finds nothing.
TEST(IdMap, ANumberFirstRegisteredWithoutAnElementStaysTaken) {
    Token element;
    IdMap map(8);
    ASSERT_EQ(map.add(3, &element), IdMap::AddResult::kAdded);
    EXPECT_EQ(map.add(4, nullptr), IdMap::AddResult::kAdded);
    EXPECT_EQ(map.add(4, &element), IdMap::AddResult::kAlreadyRegistered);
    EXPECT_EQ(map.lookup(4), nullptr);
    EXPECT_EQ(map.add(3, nullptr), IdMap::AddResult::kAlreadyRegistered);
    EXPECT_EQ(map.lookup(3), &element);
}

}  // namespace
}  // namespace kelvane
