// The per-file map from view numbers (`@` n) to the element registered under
// them, with the fixed capacity set by option -z (or none): a capacity of
// registrations, so a number registered again takes room although it is never
// found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/hash_map.h"

namespace kelvane {

class ModelElement;

// Fatal message for a file that registers more numbers than the map holds.
inline constexpr std::string_view kIdMapFull =
    "Too many numbered views for the dictionary - raise its size with option -z";

class IdMap {
public:
    static constexpr std::size_t kDefaultCapacity = 4000;
    // Grows with the file: no registration is ever refused.
    static constexpr std::size_t kUnbounded = SIZE_MAX;

    enum class AddResult { kAdded, kAlreadyRegistered, kFull };

    explicit IdMap(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // The first registration of a number wins; a later one is not found but
    // still takes an entry. Any registration beyond the capacity is refused.
    AddResult add(std::int32_t number, ModelElement* element);
    // The element registered under `number`, or null.
    ModelElement* lookup(std::int32_t number) const;

    void clear() {
        firsts_.clear();
        registrations_ = 0;
    }
    // Entries taken: every registration, repeats included.
    std::size_t size() const { return registrations_; }
    std::size_t capacity() const { return capacity_; }

private:
    std::size_t capacity_;
    std::size_t registrations_ = 0;
    // Only the first registration of each number, hashed, so that a lookup
    // costs the same however many views the file has numbered.
    HashMap<ModelElement*, std::int32_t> firsts_;
};

}  // namespace kelvane
