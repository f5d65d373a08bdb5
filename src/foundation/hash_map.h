// A map from text keys to values, searched but never listed; a key is bound
// at most once and the first binding stays.
#pragma once

#include <optional>
#include <unordered_map>

#include "foundation/string.h"

namespace kelvane {

struct ElfStringHash {
    std::size_t operator()(const String& key) const { return elfHash(key.view()); }
};

template <typename V>
class HashMap {
public:
    // True when `key` was absent and is now bound to `value`.
    bool bind(const String& key, V value) { return map_.try_emplace(key, std::move(value)).second; }
    bool isBound(const String& key) const { return map_.find(key) != map_.end(); }
    const V* valueOf(const String& key) const {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second;
    }
    bool unbind(const String& key) { return map_.erase(key) > 0; }
    void clear() { map_.clear(); }
    std::size_t size() const { return map_.size(); }

private:
    std::unordered_map<String, V, ElfStringHash> map_;
};

}  // namespace kelvane
