#include "reader/id_map.h"

namespace kelvane {

IdMap::AddResult IdMap::add(std::int32_t number, ModelElement* element) {
    if (entries_.size() < capacity_) {
        return entries_.bind(number, element) ? AddResult::kAdded : AddResult::kAlreadyRegistered;
    }
    return entries_.isBound(number) ? AddResult::kAlreadyRegistered : AddResult::kFull;
}

ModelElement* IdMap::lookup(std::int32_t number) const {
    ModelElement* const* found = entries_.valueOf(number);
    return found == nullptr ? nullptr : *found;
}

}  // namespace kelvane
