/*
 * Checks the keyed hash against fixed SipHash-2-4 results, then that names sharing one ELF hash
 * get distinct values from KeyHasher, which must equal sipHash13 under the process's key.
 */
#include "foundation/key_hash.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "support/elf_colliding_names.h"

namespace {

using kelvane::SipKey;

// The published example: key 00 01 .. 0f over messages 00 01 .. of each length.
TEST(KeyHash, SipHashMatchesTheReferenceVectors) {
    // Each word takes its key bytes lowest first, so 00 to 07 become 0x0706050403020100.
    const SipKey key{0x0706050403020100ull, 0x0F0E0D0C0B0A0908ull};
    std::string message;
    for (int i = 0; i < 15; ++i) message += static_cast<char>(i);
    EXPECT_EQ(kelvane::sipHash24("", key), 0x726fdb47dd0e0e31ull);
    // Eight bytes fill one word exactly; the 15 below leave a tail of seven.
    EXPECT_EQ(kelvane::sipHash24(message.substr(0, 8), key), 0x93f5f5799a932462ull);
    EXPECT_EQ(kelvane::sipHash24(message, key), 0xa129ca6149be45e5ull);
}

TEST(KeyHash, NamesThatCollideUnderTheElfHashSpreadApart) {
    const std::vector<std::string> names = kelvane::test::elfCollidingNames(100000);
    std::unordered_set<std::uint64_t> hashes;
    for (const std::string& name : names) {
        ASSERT_EQ(kelvane::elfHash(name), kelvane::elfHash(names.front())) << name;
        hashes.insert(kelvane::KeyHasher{}(kelvane::String(name)));
    }
    // A single repeated hash would leave the set smaller than the list.
    EXPECT_EQ(hashes.size(), names.size());
    // The same for every table of the process.
    EXPECT_EQ(kelvane::KeyHasher{}(kelvane::String(names[7])),
              kelvane::sipHash13(names[7], kelvane::processHashKey()));
}

}  // namespace
