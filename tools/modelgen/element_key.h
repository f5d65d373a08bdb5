// Identity of a generated element: a group (a package, a chunk of a large
// category or diagram) and a serial number inside it. The key fixes the
// element's random stream, its unique identifier and its revision decisions,
// so an element never changes because another one was added or removed.
#pragma once

#include <cstdint>
#include <string>

namespace kelvane::modelgen {

using Key = std::uint64_t;

inline constexpr int kSerialBits = 24;
// Elements a revision adds live in the shadow of their group, so their keys
// and identifiers never meet those of the base model.
inline constexpr std::uint64_t kShadowGroup = std::uint64_t{1} << 23;

constexpr Key makeKey(std::uint64_t group, std::uint64_t serial) {
    return (group << kSerialBits) | (serial & ((std::uint64_t{1} << kSerialBits) - 1));
}
constexpr std::uint64_t groupOf(Key key) { return key >> kSerialBits; }
constexpr std::uint64_t serialOf(Key key) { return key & ((std::uint64_t{1} << kSerialBits) - 1); }

// The keys of what a revision adds beside the element `sibling`: up to 64 each.
constexpr Key addedKey(Key sibling, unsigned index) {
    return makeKey(groupOf(sibling) | kShadowGroup, serialOf(sibling) * 64 + (index & 63));
}

// Hands out the serial numbers of one group in the order the elements are built.
class KeySource {
public:
    explicit KeySource(std::uint64_t group, std::uint64_t firstSerial = 0)
        : group_(group), next_(firstSerial) {}
    Key take() { return makeKey(group_, next_++); }
    std::uint64_t group() const { return group_; }

private:
    std::uint64_t group_;
    std::uint64_t next_;
};

// The `@` numbers of one group's views, unique in the file: 1000 per group,
// the upper half kept for views that a revision adds.
class ViewNumbers {
public:
    static constexpr int kPerGroup = 1000;
    static constexpr int kAddedFirst = 500;

    explicit ViewNumbers(std::uint64_t group, int first = 0) : group_(group), next_(first) {}
    int take() { return 1 + static_cast<int>(group_) * kPerGroup + next_++; }

private:
    std::uint64_t group_;
    int next_;
};

// Twelve upper-case hexadecimal digits, the form of the tool's identifiers.
std::string quidOf(Key key);

}  // namespace kelvane::modelgen
