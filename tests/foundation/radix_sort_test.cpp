#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "foundation/radix_sort.h"

namespace kelvane {
namespace {

struct Record {
    std::uint64_t high;
    std::uint64_t low;
    int serial;
};

// Keys drawn from few values per 16-bit digit tie often, so stability shows;
// digits alike in every record skip their pass, and one that differs in a
// single record must not.
TEST(RadixSort, OrdersAsAStableSortOfBothWords) {
    struct Case {
        const char* title;
        std::uint64_t highMask;
        std::uint64_t lowMask;
        bool oneOdd;
    };
    const Case cases[] = {
        {"every digit varies", ~0ull, ~0ull, false},
        {"the high word alone", ~0ull, 0, false},
        {"the low word's top digit alone", 0, 0xFFFF000000000000ull, false},
        {"all keys equal", 0, 0, false},
        {"all equal but one", 0, 0, true},
        {"bits across digit borders", 0x0001'8000'0001'8000ull, 0x8000'0001'8000'0001ull, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::mt19937_64 random(5);
        std::vector<Record> records;
        for (int i = 0; i < 40000; ++i) {
            // Three values per digit: 0, 1 and the top one.
            std::uint64_t words[2] = {0, 0};
            for (std::uint64_t& word : words) {
                for (int d = 0; d < 4; ++d) {
                    const std::uint64_t v =
                        std::uint64_t{0xFFFF} >> (15 * (random() % 3)) >> (random() % 2);
                    word |= (v & 0xFFFF) << (16 * d);
                }
            }
            records.push_back({words[0] & c.highMask, words[1] & c.lowMask, i});
        }
        if (c.oneOdd) records[777].low = 1;
        std::vector<Record> expected = records;
        std::stable_sort(expected.begin(), expected.end(), [](const Record& a, const Record& b) {
            return a.high != b.high ? a.high < b.high : a.low < b.low;
        });
        radixSortByKeyWords(records.data(), records.data() + records.size());
        for (std::size_t i = 0; i < records.size(); ++i)
            ASSERT_EQ(records[i].serial, expected[i].serial) << i;
    }
}

}  // namespace
}  // namespace kelvane
