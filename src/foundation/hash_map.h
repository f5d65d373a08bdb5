// HashMap: the program's lookup table, from keys (texts, numbers or
// addresses) to values, searched but never listed in any set order.
//
// DESCRIPTION
//
//   HashMap<V, K = String, Hash = KeyHasher, KeyOf = void>
//
// A key is bound at most once: bind() is true when the key was absent and is
// now bound, and leaves the first binding in place otherwise. With KeyOf void
// the map keeps a copy of each key; otherwise KeyOf{}(value) gives the key of
// a bound value, and bind(key, value) must be given that key.
//
// bind(), valueOrBind(), valueOf(), unbind() and take() take expected
// constant time: text and number keys are spread by KeyHasher's SipHash under
// a key drawn once per process, so no file can choose names that collide.
// forEachValue() visits every value once, in an order that changes from one
// process to the next; nothing that reaches a user may depend on it.
//
// A pointer or reference to a value is good until the next bind(),
// valueOrBind(), unbind(), take() or clear(): each may move slots. The table
// only grows; clear() alone frees it. Any number of threads may call the
// const members at once while no thread changes the map.
//
// IMPLEMENTATION
//
// One array of slots, a power of two long, open addressing with linear
// probing. Each slot holds 32 bits of its key's hash (never 0, so 0 marks a
// free slot): a probe compares keys only where the stored bits match, and
// growing moves slots by their stored hash without reading a key. The table
// doubles before it passes 7/8 full. A removal moves the later members of
// its probe run back into the hole, so no tombstones are left.
//
// Why the program has its own table, and what it was measured against:
// docs/performance.md, "HashMap".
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
// With a KeyOf the slot takes its key from its value: a slot of the classes'
// name index is two words instead of three.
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

// A model registers hundreds of thousands of names: a lookup costs a probe of
// one array and, mostly, one key compare, where a node-based map walks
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
    static std::uint32_t tagOf(const K& key) {
        return static_cast<std::uint32_t>(Hash{}(key) >> 32) | 1;
    }
    std::size_t homeOf(std::uint32_t tag) const { return static_cast<std::size_t>(tag >> shift_); }
    std::size_t mask() const { return slots_.size() - 1; }

    // The slot holding `key`, or the free slot that ends its probe run.
    std::size_t probe(const K& key, std::uint32_t tag) const {
        std::size_t i = homeOf(tag);
        while (slots_[i].tag != 0 && !(slots_[i].tag == tag && slots_[i].keyOf() == key))
            i = (i + 1) & mask();
        return i;
    }

    void grow() {
        std::vector<Slot> old =
            std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 16 : slots_.size() * 2));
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
