#include "reader/id_map.h"

namespace kelvane {

IdMap::AddResult IdMap::add(std::int32_t number, ModelElement* element) {
    if (entries_.find(number) != entries_.end()) return AddResult::kAlreadyRegistered;
    if (entries_.size() >= capacity_) return AddResult::kFull;
    entries_.emplace(number, element);
    return AddResult::kAdded;
}

ModelElement* IdMap::lookup(std::int32_t number) const {
    auto it = entries_.find(number);
    return it == entries_.end() ? nullptr : it->second;
}

void IdMap::clear() {
    // Swap rather than clear() so the buckets of a large file are freed too.
    std::unordered_map<std::int32_t, ModelElement*>().swap(entries_);
}

}  // namespace kelvane
