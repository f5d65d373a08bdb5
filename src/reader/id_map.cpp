/*
 * Counts a registration before binding it, so with a capacity of 2, adding 5, 5 and 6 gives
 * kAdded, kAlreadyRegistered and kFull.
 */
#include "reader/id_map.h"

namespace kelvane {

IdMap::AddResult IdMap::add(std::int32_t number, ModelElement* element) {
    if (registrations_ >= capacity_) return AddResult::kFull;
    ++registrations_;
    return firsts_.bind(number, element) ? AddResult::kAdded : AddResult::kAlreadyRegistered;
}

ModelElement* IdMap::lookup(std::int32_t number) const {
    ModelElement* const* found = firsts_.valueOf(number);
    return found == nullptr ? nullptr : *found;
}

}  // namespace kelvane
