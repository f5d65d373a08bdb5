/*
 * Turns identifiers into token codes through a hash table that is built and checked entirely at
 * compile time. makeSlots stores each keyword's position at its hashed slot or the next free one,
 * and keywordCode walks the same path until it meets the word or an empty slot. Both must
 * therefore use the same hash, step and wrap-around. The slots hold positions in kKeywordTable, so
 * a code is kFirstKeyword plus that position.
 */
#include "reader/keywords.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "reader/token_source.h"

namespace kelvane {
namespace {

// Strict order also rules out duplicates: of two equal words, the search would only ever return
// the lower position.
constexpr bool strictlyAscending() {
    for (std::size_t i = 1; i < kKeywordTable.size(); ++i) {
        if (!(kKeywordTable[i - 1] < kKeywordTable[i])) return false;
    }
    return true;
}
static_assert(strictlyAscending(), "the keyword search needs a strictly ascending table");

constexpr std::size_t longestKeyword() {
    std::size_t longest = 0;
    for (auto k : kKeywordTable) longest = k.size() > longest ? k.size() : longest;
    return longest;
}
// keywordCode rejects longer identifiers by this limit before hashing, so a limit set too low
// would hide real keywords.
static_assert(longestKeyword() == kMaxKeywordLength);

// The scanner looks up every identifier, so the table is hashed into an
// open-addressed table built at compile time. The hash samples the length and
// three bytes; its factors were chosen so that no keyword is more than three
// probes from its slot.
constexpr std::uint32_t hashBytes(std::string_view text) {
    const std::size_t n = text.size();
    // Without this, at(0) and at(n - 1) would read outside an empty text.
    if (n == 0) return 0;
    const auto at = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])); };
    // A one-letter word uses its byte three times: "a" (97) gives 3539 + 97 * 5759 = 562162, which
    // masks to slot 1010.
    return static_cast<std::uint32_t>(n) * 3539u + at(0) * 2391u + at(n - 1) * 2376u + at(n / 2) * 992u;
}

constexpr std::size_t kSlotCount = 1024;
constexpr std::uint16_t kEmptySlot = 0xFFFF;
// At least half the slots stay empty, which ends every probe loop, and positions stay far below
// kEmptySlot.
static_assert(kSlotCount >= 2 * kKeywordCount);

constexpr std::array<std::uint16_t, kSlotCount> makeSlots() {
    std::array<std::uint16_t, kSlotCount> slots{};
    for (auto& slot : slots) slot = kEmptySlot;
    for (std::size_t position = 0; position < kKeywordTable.size(); ++position) {
        // The mask replaces a modulo and works only while kSlotCount is a power of two.
        std::size_t slot = hashBytes(kKeywordTable[position]) & (kSlotCount - 1);
        while (slots[slot] != kEmptySlot) slot = (slot + 1) & (kSlotCount - 1);
        slots[slot] = static_cast<std::uint16_t>(position);
    }
    return slots;
}

constexpr std::array<std::uint16_t, kSlotCount> kSlots = makeSlots();

// Probes the search needs to find the keyword at `position`.
constexpr std::size_t probesFor(std::size_t position) {
    std::size_t probes = 1;
    for (std::size_t slot = hashBytes(kKeywordTable[position]) & (kSlotCount - 1); kSlots[slot] != position;
         slot = (slot + 1) & (kSlotCount - 1))
        ++probes;
    return probes;
}

constexpr bool everyKeywordWithinThreeProbes() {
    for (std::size_t position = 0; position < kKeywordTable.size(); ++position) {
        if (probesFor(position) > 3) return false;
    }
    return true;
}
static_assert(everyKeywordWithinThreeProbes(), "a keyword of keywords.list hashes too far from its slot: choose new factors");

}  // namespace

std::string_view keywordText(int position) {
    return kKeywordTable[static_cast<std::size_t>(position)];
}

int keywordCode(std::string_view identifier) {
    if (identifier.size() > kMaxKeywordLength) return kOther;
    for (std::size_t slot = hashBytes(identifier) & (kSlotCount - 1);;
         slot = (slot + 1) & (kSlotCount - 1)) {
        const std::uint16_t position = kSlots[slot];
        // Slots are never freed, so a gap proves that the word was not stored further along.
        if (position == kEmptySlot) return kOther;
        const std::string_view keyword = kKeywordTable[position];
        if (keyword.size() == identifier.size() &&
            std::equal(keyword.begin(), keyword.end(), identifier.begin()))
            return kFirstKeyword + position;
    }
}

}  // namespace kelvane
