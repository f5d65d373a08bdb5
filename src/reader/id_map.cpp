#include "reader/id_map.h"

#include <bit>
#include <utility>

namespace kelvane {

IdMap::AddResult IdMap::add(std::int32_t number, ModelElement* element) {
    if (!slots_.empty() && slots_[probe(number)].used) return AddResult::kAlreadyRegistered;
    if (size_ >= capacity_) return AddResult::kFull;
    if ((size_ + 1) * 4 > slots_.size() * 3) grow();
    Slot& slot = slots_[probe(number)];
    slot = Slot{element, number, true};
    ++size_;
    return AddResult::kAdded;
}

ModelElement* IdMap::lookup(std::int32_t number) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[probe(number)];
    return slot.used ? slot.element : nullptr;
}

void IdMap::clear() {
    // Frees the table too, so one large file does not leave every later
    // file a large table to probe and clear.
    std::vector<Slot>().swap(slots_);
    size_ = 0;
}

std::size_t IdMap::homeOf(std::int32_t number) const {
    const auto bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(number));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_);
}

std::size_t IdMap::probe(std::int32_t number) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = homeOf(number);
    while (slots_[i].used && slots_[i].number != number) i = (i + 1) & mask;
    return i;
}

void IdMap::grow() {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 64 : slots_.size() * 2));
    shift_ = 64 - static_cast<int>(std::bit_width(slots_.size() - 1));
    for (const Slot& slot : old) {
        if (slot.used) slots_[probe(slot.number)] = slot;
    }
}

}  // namespace kelvane
