// radixSortByKeyWords: a stable sort of records by two 64-bit unsigned key
// words, for the packed keys of large sorted collections.
//
// DESCRIPTION
//
// Puts [first, last) in ascending order of `high`, then `low`; records with
// equal keys keep their relative order. A Record has public std::uint64_t
// members `high` and `low`, a default constructor and a copy that does not
// throw. Time is linear in the records: at most eight rounds, each counting
// and moving every record and passing over 65,536 counters, then one copy
// back. Memory is a buffer of as many records and the counters' 512 KiB;
// should those not be had, std::bad_alloc leaves the range as it was. No
// state is shared: any number of threads may sort ranges of their own.
//
// IMPLEMENTATION
//
// Least significant digit first, 16 bits a digit, back and forth between the
// range and the buffer; a round moves nothing where every record has the
// same digit (the zero padding of short names, say). Below kRadixSortFrom
// records a comparison sort is as fast, and callers use one.
//
// Measurements: docs/performance.md, "radixSortByKeyWords".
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
