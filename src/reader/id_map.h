// The per-file map from view numbers (`@` n) to the element registered under
// them, with the fixed capacity set by option -z (or none): a capacity of
// registrations, so a number registered again takes room although it is never
// found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/hash_map.h"

namespace kelvane {

class ModelElement;

// Fatal message for a file that registers more numbers than the map holds.
inline constexpr std::string_view kIdMapFull =
    "Too many numbered views for the dictionary - raise its size with option -z";

class IdMap {
public:
    // The dictionary size of a run whose -z gives none.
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

    void clear();
    // Entries taken: every registration, repeats included.
    std::size_t size() const { return registrations_; }
    std::size_t capacity() const { return capacity_; }
    // Slots of the pages held, used or not: what the pages cost.
    std::size_t pageSlots() const { return pagesHeld_ * kPageSize; }

private:
    // Numbers from 0 up go to pages of kPageSize slots, indexed directly:
    // files number their views upwards and mostly densely, and a page spares
    // the hashing of each (docs/performance.md, "IdMap"). A page is made only
    // while all pages together hold at most twice as many slots as there are
    // registrations, and only for numbers below eight times the
    // registrations (both plus kFreeSlots); numbers past either bound are
    // hashed, so scattered numbers cost what hashing them all would plus at
    // most two page slots a registration.
    static constexpr int kPageBits = 7;
    static constexpr std::size_t kPageSize = std::size_t{1} << kPageBits;
    static constexpr std::size_t kFreeSlots = 65536;  // allowed for any count

    // The slot of `number` in the pages, or null where no page holds it.
    ModelElement** slotOf(std::int32_t number) const;
    // The same, making its page if the bounds allow.
    ModelElement** makeSlot(std::int32_t number);

    std::size_t capacity_;
    std::size_t registrations_ = 0;
    std::vector<std::unique_ptr<ModelElement*[]>> pages_;
    std::size_t pagesHeld_ = 0;
    // Only the first registration of each number outside the pages, so that
    // a lookup costs the same however many views the file has numbered.
    HashMap<ModelElement*, std::int32_t> scattered_;
};

}  // namespace kelvane
