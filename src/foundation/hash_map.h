// A map from keys (texts, or numbers) to values, searched but never listed; a
// key is bound at most once and the first binding stays.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/key_hash.h"
#include "foundation/string.h"

namespace kelvane {

// A slot that keeps a copy of its key. Another `Slot` may take its key from
// its value instead; a slot is free while its tag is 0, and keyOf() is only
// asked of slots in use.
template <typename K, typename V>
struct KeyedSlot {
    std::uint64_t tag = 0;  // 0: free
    K key{};
    V value{};

    const K& keyOf() const { return key; }
    void fill(const K& k, V v) {
        key = k;
        value = std::move(v);
    }
};

// Open addressing with linear probing: a model registers hundreds of thousands
// of names, and a lookup then costs one slot array probe and one key compare
// instead of a walk through separately allocated nodes. A value pointer from
// valueOf() is good until the next bind(). `Hash` spreads a key over 64 bits;
// a table's speed rests on it spreading the keys a file can hold.
template <typename V, typename K = String, typename Hash = KeyHasher, typename Slot = KeyedSlot<K, V>>
class HashMap {
public:
    // True when `key` was absent and is now bound to `value`.
    bool bind(const K& key, V value) {
        const std::uint64_t tag = tagOf(key);
        if (slots_.empty()) grow();
        std::size_t i = probe(key, tag);
        if (slots_[i].tag != 0) return false;
        if ((size_ + 1) * 4 > slots_.size() * 3) {
            grow();
            i = probe(key, tag);
        }
        slots_[i].tag = tag;
        slots_[i].fill(key, std::move(value));
        ++size_;
        return true;
    }
    bool isBound(const K& key) const { return valueOf(key) != nullptr; }
    const V* valueOf(const K& key) const {
        if (size_ == 0) return nullptr;
        const Slot& slot = slots_[probe(key, tagOf(key))];
        return slot.tag == 0 ? nullptr : &slot.value;
    }
    bool unbind(const K& key) {
        if (size_ == 0) return false;
        std::size_t hole = probe(key, tagOf(key));
        if (slots_[hole].tag == 0) return false;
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
        return true;
    }
    // Frees the table too: a map emptied after a large model holds no memory.
    void clear() {
        std::vector<Slot>().swap(slots_);
        size_ = 0;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    // The key's hash; never 0, so 0 marks a free slot.
    static std::uint64_t tagOf(const K& key) { return Hash{}(key) | 1; }
    std::size_t homeOf(std::uint64_t tag) const { return static_cast<std::size_t>(tag >> shift_); }
    std::size_t mask() const { return slots_.size() - 1; }

    // The slot holding `key`, or the free slot that ends its probe run.
    std::size_t probe(const K& key, std::uint64_t tag) const {
        std::size_t i = homeOf(tag);
        while (slots_[i].tag != 0 && !(slots_[i].tag == tag && slots_[i].keyOf() == key)) i = (i + 1) & mask();
        return i;
    }

    void grow() {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 16 : slots_.size() * 2));
        shift_ = 64 - static_cast<int>(std::bit_width(slots_.size() - 1));
        for (Slot& slot : old) {
            if (slot.tag != 0) slots_[probe(slot.keyOf(), slot.tag)] = std::move(slot);
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    // 64 minus the bits of a slot index: the home slot is the tag's top bits.
    int shift_ = 64;
};

}  // namespace kelvane
