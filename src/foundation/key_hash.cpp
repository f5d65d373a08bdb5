/*
 * Computes keyed SipHash values over four 64-bit words of state. Both text forms run one template:
 * whole 8-byte words are absorbed first, then a last word with the remaining bytes and the length,
 * then the finishing rounds. The 32-bit form builds that last word directly. The process key is
 * drawn separately and reaches the hashes as an argument.
 */
#include "foundation/key_hash.h"

#include <bit>
#include <cstring>
#include <random>

namespace kelvane {
namespace {

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    template <int count>
    void rounds() {
        for (int i = 0; i < count; ++i) {
            v0 += v1;
            v1 = std::rotl(v1, 13);
            v1 ^= v0;
            v0 = std::rotl(v0, 32);
            v2 += v3;
            v3 = std::rotl(v3, 16);
            v3 ^= v2;
            v0 += v3;
            v3 = std::rotl(v3, 21);
            v3 ^= v0;
            v2 += v1;
            v1 = std::rotl(v1, 17);
            v1 ^= v2;
            v2 = std::rotl(v2, 32);
        }
    }
    template <int count>
    void absorb(std::uint64_t word) {
        v3 ^= word;
        rounds<count>();
        v0 ^= word;
    }
};

std::uint64_t littleEndianWord(const char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i)
        word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return word;
}

// The last 0 to 7 bytes in few loads: most names end in 4 or more of them.
std::uint64_t tailWord(const char* bytes, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        if (count >= 4) {
            std::uint32_t low, high;
            std::memcpy(&low, bytes, 4);
            std::memcpy(&high, bytes + count - 4, 4);
            // For 5 bytes, low holds bytes 0 to 3 and high bytes 1 to 4, shifted by 8: the overlap
            // carries equal bits, so the OR leaves it intact.
            return std::uint64_t{low} | std::uint64_t{high} << (8 * (count - 4));
        }
    }
    return littleEndianWord(bytes, count);
}

template <int compressionRounds, int finalizationRounds>
std::uint64_t sipHash(std::string_view bytes, const SipKey& key) {
    SipState s{key.k0 ^ 0x736f6d6570736575ull, key.k1 ^ 0x646f72616e646f6dull,
               key.k0 ^ 0x6c7967656e657261ull, key.k1 ^ 0x7465646279746573ull};
    const char* p = bytes.data();
    const std::size_t whole = bytes.size() / 8 * 8;
    for (std::size_t i = 0; i < whole; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if constexpr (std::endian::native == std::endian::big) word = littleEndianWord(p + i, 8);
        s.absorb<compressionRounds>(word);
    }
    // The tail fills at most the low 56 bits, leaving the top byte for the length modulo 256: 13
    // bytes give one whole word, then 5 bytes with 13 on top. An empty text still absorbs this
    // word.
    s.absorb<compressionRounds>(tailWord(p + whole, bytes.size() - whole) |
                                std::uint64_t{bytes.size()} << 56);
    s.v2 ^= 0xFF;
    s.rounds<finalizationRounds>();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace

std::uint64_t sipHash13(std::string_view bytes, const SipKey& key) {
    return sipHash<1, 3>(bytes, key);
}
std::uint64_t sipHash24(std::string_view bytes, const SipKey& key) {
    return sipHash<2, 4>(bytes, key);
}

std::uint64_t sipHash13(std::uint32_t word, const SipKey& key) {
    SipState s{key.k0 ^ 0x736f6d6570736575ull, key.k1 ^ 0x646f72616e646f6dull,
               key.k0 ^ 0x6c7967656e657261ull, key.k1 ^ 0x7465646279746573ull};
    // Four bytes make no whole word, so this is the same last word the text form builds, and the
    // hashes agree.
    s.absorb<1>(std::uint64_t{word} | std::uint64_t{4} << 56);
    s.v2 ^= 0xFF;
    s.rounds<3>();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

const SipKey& processHashKey() {
    // Initialising a local static is thread-safe, so concurrent first callers get one key.
    static const SipKey key = [] {
        std::random_device source;
        auto draw = [&source] { return std::uint64_t{source()} << 32 | source(); };
        return SipKey{draw(), draw()};
    }();
    return key;
}

}  // namespace kelvane
