// The reserved words of the model file format, in ascending byte order, and
// the look-up that turns an identifier into its keyword token code. The words
// are those of keywords.list; the build writes them into reader/keyword_table.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "reader/keyword_table.h"
#include "reader/token_source.h"

namespace kelvane {

// Keyword at `position` (0 .. kKeywordCount - 1) of the table.
std::string_view keywordText(int position);

namespace keyword_lookup {

// The scanner looks up every identifier, so the table is hashed into an
// open-addressed table built at compile time and the look-up is inline. The
// hash samples the length and three bytes; its factors were chosen so that
// no keyword is more than three probes from its slot. Each keyword is kept in
// a fixed field, so that it is compared in machine words instead of by a
// call of memcmp (docs/performance.md, "Keyword look-up").
constexpr std::uint32_t hashBytes(std::string_view text) {
    const std::size_t n = text.size();
    if (n == 0) return 0;
    const auto at = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]));
    };
    return static_cast<std::uint32_t>(n) * 3539u + at(0) * 2391u + at(n - 1) * 2376u +
           at(n / 2) * 992u;
}

constexpr std::size_t kSlotCount = 1024;
constexpr std::uint16_t kEmptySlot = 0xFFFF;
constexpr std::size_t kField = 31;
static_assert(kSlotCount >= 2 * kKeywordCount);
static_assert(kMaxKeywordLength <= kField);

// Length and bytes of a keyword in one cache line.
struct alignas(32) Spelling {
    std::uint8_t length;
    std::array<char, kField> bytes;
};
static_assert(sizeof(Spelling) == 32);

constexpr std::array<Spelling, kKeywordCount> makeSpellings() {
    std::array<Spelling, kKeywordCount> spellings{};
    for (std::size_t position = 0; position < kKeywordTable.size(); ++position) {
        const std::string_view word = kKeywordTable[position];
        for (std::size_t i = 0; i < word.size(); ++i) spellings[position].bytes[i] = word[i];
        spellings[position].length = static_cast<std::uint8_t>(word.size());
    }
    return spellings;
}

constexpr std::array<std::uint16_t, kSlotCount> makeSlots() {
    std::array<std::uint16_t, kSlotCount> slots{};
    for (auto& slot : slots) slot = kEmptySlot;
    for (std::size_t position = 0; position < kKeywordTable.size(); ++position) {
        std::size_t slot = hashBytes(kKeywordTable[position]) & (kSlotCount - 1);
        while (slots[slot] != kEmptySlot) slot = (slot + 1) & (kSlotCount - 1);
        slots[slot] = static_cast<std::uint16_t>(position);
    }
    return slots;
}

inline constexpr std::array<Spelling, kKeywordCount> kSpellings = makeSpellings();
inline constexpr std::array<std::uint16_t, kSlotCount> kSlots = makeSlots();

template <typename Word>
inline bool sameWord(const char* a, const char* b) {
    Word x;
    Word y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x == y;
}

// Whether the `n` bytes at `text` (1 <= n <= kField) spell `keyword`, whose
// field is zero past its end; loads may overlap but never leave the text.
inline bool spells(const char* text, std::size_t n, const char* keyword) {
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            if (!sameWord<std::uint64_t>(text + i, keyword + i)) return false;
        }
        return sameWord<std::uint64_t>(text + n - 8, keyword + n - 8);
    }
    if (n >= 4) {
        return sameWord<std::uint32_t>(text, keyword) &&
               sameWord<std::uint32_t>(text + n - 4, keyword + n - 4);
    }
    return text[0] == keyword[0] && text[n / 2] == keyword[n / 2] && text[n - 1] == keyword[n - 1];
}

}  // namespace keyword_lookup

// kFirstKeyword + position for a keyword, kOther for any other identifier.
// Case-sensitive: "TRUE" and "true" are distinct keywords, "True" is none.
inline int keywordCode(std::string_view identifier) {
    using namespace keyword_lookup;
    const std::size_t n = identifier.size();
    if (n == 0 || n > kMaxKeywordLength) return kOther;
    for (std::size_t slot = hashBytes(identifier) & (kSlotCount - 1);;
         slot = (slot + 1) & (kSlotCount - 1)) {
        const std::uint16_t position = kSlots[slot];
        if (position == kEmptySlot) return kOther;
        const Spelling& keyword = kSpellings[position];
        if (keyword.length == n && spells(identifier.data(), n, keyword.bytes.data()))
            return kFirstKeyword + position;
    }
}

}  // namespace kelvane
