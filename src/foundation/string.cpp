/*
 * Builds, copies and frees the word behind a String, and grows the buffer of its Builder. Text
 * normally enters through make(), which picks one of three forms by length; copyHeld() and
 * freeHeld() tell the two block forms apart by a tag bit in the word, so both must match the
 * layouts written here. Joining goes back through make(), while a long text from a Builder becomes
 * a String's block directly. Strings sharing a long block have its count in common, which is
 * changed atomically.
 */
#include "foundation/string.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "foundation/small_object_heap.h"

namespace kelvane {
namespace {

// The count of Strings that share a long text's block.
std::atomic_ref<std::size_t> sharers(char* block) {
    return std::atomic_ref<std::size_t>(*reinterpret_cast<std::size_t*>(block));
}

}  // namespace

std::uintptr_t String::make(std::string_view first, std::string_view second) {
    const std::size_t length = first.size() + second.size();
    if (length <= kInlineCapacity) {
        // The length goes in the low byte above the tag bit: for "abc" the word starts as 7, and
        // the zeroed bytes after the text terminate it.
        std::uintptr_t bits = (length << 1) | 1;
        char* bytes = reinterpret_cast<char*>(&bits) + 1;
        if (!first.empty()) std::memcpy(bytes, first.data(), first.size());
        if (!second.empty()) std::memcpy(bytes + first.size(), second.data(), second.size());
        return bits;
    }
    char* data = nullptr;
    if (length < kLongLength) {
        // Two bytes past the aligned start of the allocation, the address has its second bit set
        // and its lowest clear, which marks a short block.
        data = new char[kShortHeader + length + 1] + kShortHeader;
        const auto shortLength = static_cast<std::uint16_t>(length);
        std::memcpy(data - kShortHeader, &shortLength, sizeof shortLength);
    } else {
        if (length > SIZE_MAX - kLongHeader - 1) throw std::bad_alloc();
        char* block = static_cast<char*>(std::malloc(kLongHeader + length + 1));
        if (block == nullptr) throw std::bad_alloc();
        SmallObjectHeap::adviseLargeBlock(block, kLongHeader + length + 1);
        const std::size_t one = 1;
        std::memcpy(block, &one, sizeof one);
        data = block + kLongHeader;
        std::memcpy(data - sizeof length, &length, sizeof length);
    }
    if (!first.empty()) std::memcpy(data, first.data(), first.size());
    if (!second.empty()) std::memcpy(data + first.size(), second.data(), second.size());
    data[length] = '\0';
    return reinterpret_cast<std::uintptr_t>(data);
}

std::uintptr_t String::copyHeld(std::uintptr_t bits) {
    if ((bits & kShortBlockTag) != 0) {
        return make(std::string_view(reinterpret_cast<const char*>(bits), heapLength(bits)),
                    std::string_view());
    }
    // Relaxed is enough: the String being copied holds a share, so the count cannot reach zero
    // meanwhile.
    sharers(reinterpret_cast<char*>(bits) - kLongHeader).fetch_add(1, std::memory_order_relaxed);
    return bits;
}

void String::freeHeld(std::uintptr_t bits) {
    char* data = reinterpret_cast<char*>(bits);
    // fetch_sub returns the count before the decrement, so 1 means this was the last share. The
    // acquire and release order makes every other holder's use of the bytes finish before the
    // block is freed.
    if ((bits & kShortBlockTag) != 0) {
        delete[](data - kShortHeader);
    } else if (sharers(data - kLongHeader).fetch_sub(1, std::memory_order_acq_rel) == 1) {
        std::free(data - kLongHeader);
    }
}

String::Builder::~Builder() { std::free(block_); }

void String::Builder::append(std::string_view bytes) {
    if (bytes.empty()) return;
    if (capacity_ - length_ < bytes.size()) grow(bytes.size());
    std::memcpy(this->bytes() + length_, bytes.data(), bytes.size());
    length_ += bytes.size();
}

bool String::Builder::reserve(std::size_t capacity) noexcept {
    if (capacity <= capacity_) return true;
    // The bound keeps the header sum here and the doubling in grow() from overflowing.
    if (capacity > SIZE_MAX / 4) return false;
    void* grown = std::realloc(block_, kLongHeader + capacity + 1);
    if (grown == nullptr) return false;
    block_ = static_cast<char*>(grown);
    capacity_ = capacity;
    SmallObjectHeap::adviseLargeBlock(block_, kLongHeader + capacity + 1);
    return true;
}

void String::Builder::grow(std::size_t needed) {
    constexpr std::size_t kFirstCapacity = 240;
    if (needed > SIZE_MAX / 4 - length_) throw std::bad_alloc();
    // At least doubles, so many small appends cost amortised constant time per byte: a full 240
    // becomes 480, but 1240 when 1000 bytes arrive.
    if (!reserve(std::max({length_ + needed, 2 * capacity_, kFirstCapacity})))
        throw std::bad_alloc();
}

String String::Builder::take() {
    // Also covers a builder that never allocated: view() is then empty and the result is a set,
    // empty text.
    if (length_ < kLongLength) {
        String copy(view());
        length_ = 0;
        return copy;
    }
    const std::size_t one = 1;
    std::memcpy(block_, &one, sizeof one);
    std::memcpy(block_ + kLongHeader - sizeof length_, &length_, sizeof length_);
    bytes()[length_] = '\0';
    // The unused end goes back; should that fail, the block stays as it is.
    char* block = block_;
    if (void* fitted = std::realloc(block_, kLongHeader + length_ + 1))
        block = static_cast<char*>(fitted);
    String result;
    result.bits_ = reinterpret_cast<std::uintptr_t>(block + kLongHeader);
    block_ = nullptr;
    capacity_ = 0;
    length_ = 0;
    return result;
}

long String::indexOf(char c) const {
    auto pos = view().find(c);
    return pos == std::string_view::npos ? -1 : static_cast<long>(pos);
}

String String::substring(std::size_t start, std::size_t count) const {
    return String(view().substr(start, count));
}

String& String::operator+=(const String& other) {
    // Appending a String that is not set changes nothing, so a target not set stays so; the
    // overload for views always leaves a set text.
    if (other.isSet()) *this += other.view();
    return *this;
}

String& String::operator+=(std::string_view other) {
    // Joined before the old word is freed, since `other` may view this String's own bytes.
    const std::uintptr_t joined = make(view(), other);
    free(bits_);
    bits_ = joined;
    return *this;
}

String& String::operator+=(char c) { return *this += std::string_view(&c, 1); }

String operator+(const String& a, const String& b) {
    String result(a);
    result += b;
    return result;
}

String operator+(const String& a, std::string_view b) {
    String result;
    result.bits_ = String::make(a.view(), b);
    return result;
}

String operator+(std::string_view a, const String& b) {
    String result;
    result.bits_ = String::make(a, b.view());
    return result;
}

String operator+(const String& a, char c) { return a + std::string_view(&c, 1); }

unsigned long elfHash(std::string_view bytes) {
    std::uint32_t h = 0;
    for (char c : bytes) {
        h = (h << 4) +
            static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
        // The top four bits are folded into bits 4 to 7 and cleared, so h stays below 2^28 and the
        // next shift loses nothing.
        std::uint32_t g = h & 0xF0000000u;
        if (g != 0) h ^= g >> 24;
        h &= ~g;
    }
    return h;
}

}  // namespace kelvane
