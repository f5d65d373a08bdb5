// Deterministic random numbers: a stream is fixed by a seed and an element key
// alone, so every element can be rebuilt byte for byte, in any order, on any
// platform (no standard distributions, whose results vary between libraries).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kelvane::modelgen {

// The SplitMix64 finaliser: spreads every input bit over the whole result.
constexpr std::uint64_t mix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A draw in [0, 1) fixed by the seed and the key.
inline double unitDraw(std::uint64_t seed, std::uint64_t key) {
    return static_cast<double>(mix64(mix64(seed) ^ key) >> 11) * 0x1.0p-53;
}

class RandomSource {
public:
    RandomSource(std::uint64_t seed, std::uint64_t stream) : state_(mix64(mix64(seed) ^ stream)) {}

    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ull;
        return mix64(state_);
    }
    // In [0, bound); bound must be positive.
    std::uint32_t below(std::uint32_t bound) {
        return static_cast<std::uint32_t>(((next() >> 32) * bound) >> 32);
    }
    // In [low, high], both included.
    int between(int low, int high) {
        return low + static_cast<int>(below(static_cast<std::uint32_t>(high - low + 1)));
    }
    bool percent(int chance) { return below(100) < static_cast<std::uint32_t>(chance); }

    template <typename T>
    const T& pick(std::span<const T> items) {
        return items[below(static_cast<std::uint32_t>(items.size()))];
    }

private:
    std::uint64_t state_;
};

}  // namespace kelvane::modelgen
