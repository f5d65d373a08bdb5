// The per-file map from view numbers (`@` n) to the element registered under
// them, with the fixed capacity set by option -z.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvane {

class ModelElement;

// Fatal message for a file that registers more numbers than the map holds.
inline constexpr std::string_view kIdMapFull =
    "Too many numbered views for the dictionary - raise its size with option -z";

class IdMap {
public:
    static constexpr std::size_t kDefaultCapacity = 4000;

    enum class AddResult { kAdded, kAlreadyRegistered, kFull };

    explicit IdMap(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // The first registration of a number wins; a later one changes nothing and
    // takes no room. A new number beyond the capacity is refused.
    AddResult add(std::int32_t number, ModelElement* element);
    // The element registered under `number`, or null.
    ModelElement* lookup(std::int32_t number) const;

    void clear();
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }

private:
    // Open addressing with linear probing: one probe of a flat array per
    // lookup, and no allocation per number.
    struct Slot {
        ModelElement* element = nullptr;
        std::int32_t number = 0;
        bool used = false;
    };
    std::size_t homeOf(std::int32_t number) const;
    // The slot holding `number`, or the free slot where it belongs.
    std::size_t probe(std::int32_t number) const;
    void grow();

    std::size_t capacity_;
    std::size_t size_ = 0;
    std::vector<Slot> slots_;
    int shift_ = 0;
};

}  // namespace kelvane
