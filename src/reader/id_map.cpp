/*
 * Keeps numbered elements in two places: directly indexed pages for numbers that lie densely, and
 * a hash table for negative numbers, scattered ones and null elements. Pages are made as
 * registrations grow, so a number hashed early may later fall within a page; adding therefore
 * checks both places before it stores, and a look-up that finds an empty slot goes on to the hash
 * table.
 */
#include "reader/id_map.h"

namespace kelvane {

IdMap::AddResult IdMap::add(std::int32_t number, ModelElement* element) {
    if (registrations_ >= capacity_) return AddResult::kFull;
    // Counted before makeSlot runs, so its bounds include this registration.
    ++registrations_;
    // A null element stays in the hash table, where being bound is not the
    // same as holding an element.
    if (ModelElement** slot = element == nullptr ? slotOf(number) : makeSlot(number)) {
        // The number may have been hashed before its page was made.
        if (*slot != nullptr || (!scattered_.empty() && scattered_.isBound(number))) {
            return AddResult::kAlreadyRegistered;
        }
        if (element != nullptr) {
            *slot = element;
            return AddResult::kAdded;
        }
    }
    return scattered_.bind(number, element) ? AddResult::kAdded : AddResult::kAlreadyRegistered;
}

ModelElement* IdMap::lookup(std::int32_t number) const {
    if (ModelElement** slot = slotOf(number); slot != nullptr && *slot != nullptr) return *slot;
    if (scattered_.empty()) return nullptr;
    ModelElement* const* found = scattered_.valueOf(number);
    return found == nullptr ? nullptr : *found;
}

void IdMap::clear() {
    // Swapping with an empty vector also frees the page table itself, whose capacity clear() would
    // keep.
    std::vector<std::unique_ptr<ModelElement*[]>>().swap(pages_);
    pagesHeld_ = 0;
    scattered_.clear();
    registrations_ = 0;
}

ModelElement** IdMap::slotOf(std::int32_t number) const {
    if (number < 0) return nullptr;
    const auto page = static_cast<std::size_t>(number) >> kPageBits;
    if (page >= pages_.size() || !pages_[page]) return nullptr;
    return &pages_[page][static_cast<std::size_t>(number) & (kPageSize - 1)];
}

ModelElement** IdMap::makeSlot(std::int32_t number) {
    if (ModelElement** slot = slotOf(number)) return slot;
    if (number < 0) return nullptr;
    const auto page = static_cast<std::size_t>(number) >> kPageBits;
    if (page >= pages_.size()) {
        // With 1000 registrations, (8000 + 65536) >> 7 gives 574, so pages 0 to 573 may exist.
        if (page >= (registrations_ * 8 + kFreeSlots) >> kPageBits) return nullptr;
        pages_.resize(page + 1);
    }
    if ((pagesHeld_ + 1) * kPageSize > registrations_ * 2 + kFreeSlots) return nullptr;
    // make_unique zeroes the page, and null marks a slot as free.
    pages_[page] = std::make_unique<ModelElement*[]>(kPageSize);
    ++pagesHeld_;
    return &pages_[page][static_cast<std::size_t>(number) & (kPageSize - 1)];
}

}  // namespace kelvane
