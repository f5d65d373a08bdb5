/*
 * Checks the keyword table while compiling and returns a keyword's text by its position. Broken
 * order, a wrong maximum length or a long probe chain stops the build, so the look-up needs no
 * such checks at run time.
 */
#include "reader/keywords.h"

namespace kelvane {
namespace {

using namespace keyword_lookup;

constexpr bool strictlyAscending() {
    for (std::size_t i = 1; i < kKeywordTable.size(); ++i) {
        // Strictly less also rejects a duplicate, so a word has one position.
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
// Were the constant too small, keywordCode would turn away the longest keyword by its length
// alone.
static_assert(longestKeyword() == kMaxKeywordLength);

// Probes the search needs to find the keyword at `position`.
constexpr std::size_t probesFor(std::size_t position) {
    // A keyword in its home slot takes 1 probe; one displaced by two slots takes 3.
    std::size_t probes = 1;
    for (std::size_t slot = hashBytes(kKeywordTable[position]) & (kSlotCount - 1);
         kSlots[slot] != position; slot = (slot + 1) & (kSlotCount - 1))
        ++probes;
    return probes;
}

constexpr bool everyKeywordWithinThreeProbes() {
    for (std::size_t position = 0; position < kKeywordTable.size(); ++position) {
        if (probesFor(position) > 3) return false;
    }
    return true;
}
static_assert(everyKeywordWithinThreeProbes(),
              "a keyword of keywords.list hashes too far from its slot: choose new factors");

}  // namespace

std::string_view keywordText(int position) {
    return kKeywordTable[static_cast<std::size_t>(position)];
}

}  // namespace kelvane
