// A stable sort of records by two 64-bit key words, `high` then `low`, both
// unsigned: a least-significant-digit radix sort, 16 bits a pass, that skips
// a pass where every record has the same digit.
//
// The large collections of a model (a quarter of a million classes, as many
// views) sort on such packed keys. Sorting 224,000 records of packed class
// names, one core: std::stable_sort 25.0 ms, this 8.3 to 10.5 ms, with
// 8-bit digits 12.7 ms; at 8,192 records the two sorts tie (0.67 against
// 0.69 ms), at 32,768 this takes 1.27 ms against 3.02. In whole runs of the
// many-views pair (100 MB a file, two pinned cores) the sorts of the packed
// keys fell from 4.8% to 2.6% of perf's samples.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kelvane {

// Below this many records a comparison sort costs no more.
inline constexpr std::size_t kRadixSortFrom = 16384;

template <typename Record>
void radixSortByKeyWords(Record* first, Record* last) {
    const auto n = static_cast<std::size_t>(last - first);
    if (n < 2) return;
    auto buffer = std::make_unique_for_overwrite<Record[]>(n);
    std::vector<std::size_t> counts(std::size_t{1} << 16);
    Record* from = first;
    Record* to = buffer.get();
    for (int digit = 0; digit < 8; ++digit) {
        const auto digitOf = [digit](const Record& r) {
            const std::uint64_t word = digit < 4 ? r.low : r.high;
            return static_cast<std::size_t>(word >> (16 * (digit % 4)) & 0xFFFF);
        };
        std::fill(counts.begin(), counts.end(), std::size_t{0});
        for (const Record* r = from; r != from + n; ++r) ++counts[digitOf(*r)];
        if (counts[digitOf(*from)] == n) continue;
        std::size_t start = 0;
        for (std::size_t& count : counts) start += std::exchange(count, start);
        for (const Record* r = from; r != from + n; ++r) to[counts[digitOf(*r)]++] = *r;
        std::swap(from, to);
    }
    if (from != first) std::copy(from, from + n, first);
}

}  // namespace kelvane
