// The hash that spreads the keys of the program's lookup tables: SipHash keyed
// once per process from a random seed, so that names written into a model file
// cannot be chosen to collide.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/string.h"

namespace kelvane {

struct SipKey {
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;
};

// SipHash-1-3, the form the tables use: one round per 8-byte word, three at
// the end. SipHash-2-4, the reference form, shares its code.
std::uint64_t sipHash13(std::string_view bytes, const SipKey& key);
std::uint64_t sipHash24(std::string_view bytes, const SipKey& key);
// The same for the 4 little-endian bytes of `word`, without the loads.
std::uint64_t sipHash13(std::uint32_t word, const SipKey& key);

// Drawn from the platform's random source on first use, fixed thereafter.
const SipKey& processHashKey();

// A text key that a map holds by address: the text belongs to the value the
// key is bound to, which outlives the binding and keeps the text unchanged.
// Saves a copy of every class and category name.
struct TextRef {
    const String* text = nullptr;
    friend bool operator==(TextRef a, TextRef b) { return *a.text == *b.text; }
};

// Spreads a key over 64 bits.
struct KeyHasher {
    std::uint64_t operator()(const String& key) const {
        return sipHash13(key.view(), processHashKey());
    }
    std::uint64_t operator()(TextRef key) const { return (*this)(*key.text); }
    std::uint64_t operator()(std::int32_t key) const {
        return sipHash13(static_cast<std::uint32_t>(key), processHashKey());
    }
    // Addresses come from the allocator, not from a file: a multiplication
    // spreads them well enough. Its low bits, which aligned addresses leave
    // zero, take the high ones too: some tables read the low end of a hash.
    std::uint64_t operator()(const void* key) const {
        const std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) *
                                0x9E3779B97F4A7C15ull;
        return h ^ (h >> 32);
    }
};

}  // namespace kelvane
