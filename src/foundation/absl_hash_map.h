// HashMap (see hash_map.h) over absl's flat_hash_map and flat_hash_set, the
// yardstick that the program's own table is measured against
// (-DKELVANE_HASH_MAP=absl). It is handed the keyed hash: absl's own is seeded
// with an address, which its header says is not meant as a security feature.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>

#include "foundation/key_hash.h"
#include "foundation/string.h"

namespace kelvane {
namespace hash_map_detail {

// The key of a key, or of a bound value: a set of values is searched by key.
template <typename V, typename K, typename KeyOf>
struct Keys {
    static const K& of(const K& key) { return key; }
    static K of(const V& value) { return KeyOf{}(value); }
};

template <typename V, typename K, typename Hash, typename KeyOf>
struct KeyHash {
    using is_transparent = void;
    template <typename T>
    std::size_t operator()(const T& x) const {
        return static_cast<std::size_t>(Hash{}(Keys<V, K, KeyOf>::of(x)));
    }
};

template <typename V, typename K, typename KeyOf>
struct KeyEqual {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        return Keys<V, K, KeyOf>::of(a) == Keys<V, K, KeyOf>::of(b);
    }
};

}  // namespace hash_map_detail

template <typename V, typename K = String, typename Hash = KeyHasher, typename KeyOf = void>
class HashMap {
    struct KeyHash {
        std::size_t operator()(const K& key) const { return static_cast<std::size_t>(Hash{}(key)); }
    };
    using Table = absl::flat_hash_map<K, V, KeyHash>;

public:
    bool bind(const K& key, V value) { return table_.try_emplace(key, std::move(value)).second; }
    bool isBound(const K& key) const { return table_.find(key) != table_.end(); }
    const V* valueOf(const K& key) const {
        const auto it = table_.find(key);
        return it == table_.end() ? nullptr : &it->second;
    }
    bool unbind(const K& key) { return table_.erase(key) != 0; }
    void clear() { Table().swap(table_); }
    std::size_t size() const { return table_.size(); }
    bool empty() const { return table_.empty(); }

private:
    Table table_;
};

// The values alone, found by the key each gives.
template <typename V, typename K, typename Hash, typename KeyOf>
    requires(!std::is_void_v<KeyOf>)
class HashMap<V, K, Hash, KeyOf> {
    using Table = absl::flat_hash_set<V, hash_map_detail::KeyHash<V, K, Hash, KeyOf>,
                                       hash_map_detail::KeyEqual<V, K, KeyOf>>;

public:
    bool bind([[maybe_unused]] const K& key, V value) {
        assert(key == KeyOf{}(value));
        return table_.insert(std::move(value)).second;
    }
    bool isBound(const K& key) const { return table_.find(key) != table_.end(); }
    const V* valueOf(const K& key) const {
        const auto it = table_.find(key);
        return it == table_.end() ? nullptr : &*it;
    }
    bool unbind(const K& key) {
        const auto it = table_.find(key);
        if (it == table_.end()) return false;
        table_.erase(it);
        return true;
    }
    void clear() { Table().swap(table_); }
    std::size_t size() const { return table_.size(); }
    bool empty() const { return table_.empty(); }

private:
    Table table_;
};

}  // namespace kelvane
