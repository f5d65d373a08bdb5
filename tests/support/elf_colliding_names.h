// Distinct 16-byte names that all share one ELF hash, for tests of the tables
// that must not slow down on them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelvane::test {

// Each name is 8 pairs of letters; a pair is one of a z, b j, c Z, d J, e :
// whose first letter differs in its low 4 bits only, so the hash folds its high
// bits the same way for each, and 16 times the first plus the second is the
// same. Up to 5^8 = 390,625 names, in ascending order.
inline std::vector<std::string> elfCollidingNames(std::size_t count) {
    static constexpr char kPairs[5][2] = {
        {'a', 'z'}, {'b', 'j'}, {'c', 'Z'}, {'d', 'J'}, {'e', ':'}};
    std::vector<std::string> names;
    for (std::size_t n = 0; n < count && n < 390625; ++n) {
        std::string name(16, ' ');
        std::size_t digits = n;
        for (int pair = 7; pair >= 0; --pair, digits /= 5) {
            name[2 * pair] = kPairs[digits % 5][0];
            name[2 * pair + 1] = kPairs[digits % 5][1];
        }
        names.push_back(name);
    }
    return names;
}

}  // namespace kelvane::test
