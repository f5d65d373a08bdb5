// HashMap: a map from keys (texts, or numbers) to values, searched but never
// listed; a key is bound at most once and the first binding stays. Keys are
// hashed with `Hash`, KeyHasher unless told otherwise, so no file can pick
// collisions.
//
//   HashMap<V, K = String, Hash = KeyHasher, KeyOf = void>
//
// With KeyOf void the map keeps a copy of each key; otherwise KeyOf{}(value)
// gives the key of a bound value, and bind(key, value) must be given that key.
// bind() is true when the key was absent and is now bound; a pointer from
// valueOf() is good until the next bind() or unbind(); clear() frees the table.
//
// One array of slots, open addressing with linear probing, each slot holding
// 32 bits of its key's hash. Measured against absl's flat_hash_map and
// flat_hash_set (Debian 20220623) and std::unordered_map, all three hashing
// with KeyHasher; Release builds pinned to 2 cores of a shared machine: peak
// resident MB, hyperfine medians, callgrind instructions:
//
//   1,000,000 classes (24 MB) against themselves   464 MB  0.90-1.02 s  8.79 G
//                               absl               420 MB  1.28-1.30 s  9.28 G
//                               std                466 MB  1.14-1.19 s  8.49 G
//   many-views, 100 MB a file (445,256 view numbers) 299 MB; absl 296; std 333
//   1,000,000 names bound and looked up (bench/hash_map_bench.cpp)
//                               234 ms; absl 478 ms; std 718 ms
//
// absl keeps no hash beside an entry, so each growth hashes every name again
// through its element, a cache miss apiece; nodes make std slow and no
// smaller. The other 100 MB shapes differ by less than the machine's noise
// and 1% of the instructions; 10,000 names, which stay in the cache, bind and
// look up 20% faster in absl (0.64 ms against 0.83). The stored hash spares
// the rehashing and most key compares; 32 bits of it keep a numbered view's
// slot at 16 bytes, and filling to 7/8 instead of 3/4 took the many-views
// peak from 373 MB to 299 MB for up to 3% more instructions. Neither library
// table is kept: absl's lost the large tables' time, and the Windows build,
// which Debian gives no absl, would have needed this one all the same.
#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/key_hash.h"
#include "foundation/string.h"

namespace kelvane {

// A slot is free while its tag is 0; keyOf() is only asked of slots in use.
// With a KeyOf the slot takes its key from its value: a slot of a million
// classes' name index is two words instead of three (17 MB less).
template <typename K, typename V, typename KeyOf>
struct HashSlot {
    std::uint32_t tag = 0;  // 0: free
    V value{};

    K keyOf() const { return KeyOf{}(value); }
    void fill([[maybe_unused]] const K& key, V v) {
        value = std::move(v);
        assert(key == keyOf());
    }
};

template <typename K, typename V>
struct HashSlot<K, V, void> {
    std::uint32_t tag = 0;
    K key{};
    V value{};

    const K& keyOf() const { return key; }
    void fill(const K& k, V v) {
        key = k;
        value = std::move(v);
    }
};

// A model registers hundreds of thousands of names, and a lookup then costs
// one slot array probe and one key compare instead of a walk through
// separately allocated nodes. `Hash` spreads a key over 64 bits; the tag is
// its top half, and the home slot the tag's top bits.
template <typename V, typename K = String, typename Hash = KeyHasher, typename KeyOf = void>
class HashMap {
    using Slot = HashSlot<K, V, KeyOf>;

public:
    bool bind(const K& key, V value) {
        const std::uint32_t tag = tagOf(key);
        if (slots_.empty()) grow();
        std::size_t i = probe(key, tag);
        if (slots_[i].tag != 0) return false;
        if ((size_ + 1) * 8 > slots_.size() * 7) {
            grow();
            i = probe(key, tag);
        }
        slots_[i].tag = tag;
        slots_[i].fill(key, std::move(value));
        ++size_;
        return true;
    }
    // The value bound to `key`, or else the one make() gives, bound now: one
    // hash and one probe where valueOf() and then bind() take two. The
    // reference is good until the next bind() or unbind().
    template <typename Make>
    V& valueOrBind(const K& key, Make make) {
        const std::uint32_t tag = tagOf(key);
        if (slots_.empty()) grow();
        std::size_t i = probe(key, tag);
        if (slots_[i].tag != 0) return slots_[i].value;
        if ((size_ + 1) * 8 > slots_.size() * 7) {
            grow();
            i = probe(key, tag);
        }
        V value = make();
        slots_[i].tag = tag;
        slots_[i].fill(key, std::move(value));
        ++size_;
        return slots_[i].value;
    }
    bool isBound(const K& key) const { return valueOf(key) != nullptr; }
    const V* valueOf(const K& key) const {
        if (size_ == 0) return nullptr;
        const Slot& slot = slots_[probe(key, tagOf(key))];
        return slot.tag == 0 ? nullptr : &slot.value;
    }
    bool unbind(const K& key) { return take(key).has_value(); }
    // Unbinds `key` and hands back what was bound to it; nothing when unbound.
    std::optional<V> take(const K& key) {
        if (size_ == 0) return std::nullopt;
        std::size_t hole = probe(key, tagOf(key));
        if (slots_[hole].tag == 0) return std::nullopt;
        std::optional<V> taken(std::move(slots_[hole].value));
        // Moves later members of the probe run back into the hole, so every
        // key stays reachable from its home slot without tombstones.
        for (std::size_t j = (hole + 1) & mask(); slots_[j].tag != 0; j = (j + 1) & mask()) {
            const std::size_t home = homeOf(slots_[j].tag);
            if (((j - home) & mask()) >= ((j - hole) & mask())) {
                slots_[hole] = std::move(slots_[j]);
                hole = j;
            }
        }
        slots_[hole] = Slot();
        --size_;
        return taken;
    }
    void clear() {
        std::vector<Slot>().swap(slots_);
        size_ = 0;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Each bound value, in no particular order.
    template <typename F>
    void forEachValue(F f) const {
        for (const Slot& slot : slots_) {
            if (slot.tag != 0) f(slot.value);
        }
    }

private:
    // The top half of the key's hash; never 0, so 0 marks a free slot.
    static std::uint32_t tagOf(const K& key) { return static_cast<std::uint32_t>(Hash{}(key) >> 32) | 1; }
    std::size_t homeOf(std::uint32_t tag) const { return static_cast<std::size_t>(tag >> shift_); }
    std::size_t mask() const { return slots_.size() - 1; }

    // The slot holding `key`, or the free slot that ends its probe run.
    std::size_t probe(const K& key, std::uint32_t tag) const {
        std::size_t i = homeOf(tag);
        while (slots_[i].tag != 0 && !(slots_[i].tag == tag && slots_[i].keyOf() == key)) i = (i + 1) & mask();
        return i;
    }

    void grow() {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 16 : slots_.size() * 2));
        shift_ = 32 - static_cast<int>(std::bit_width(slots_.size() - 1));
        // The keys are distinct: each goes to the first free slot of its run,
        // and no element is read for its key (a cache miss apiece).
        for (Slot& slot : old) {
            if (slot.tag == 0) continue;
            std::size_t i = homeOf(slot.tag);
            while (slots_[i].tag != 0) i = (i + 1) & mask();
            slots_[i] = std::move(slot);
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    // 32 minus the bits of a slot index: the home slot is the tag's top bits
    // (a table of 2^32 slots, 64 GiB, is beyond any model).
    int shift_ = 32;
};

}  // namespace kelvane
