/*
 * Builds and joins the one-word texts and hashes bytes. Joined text comes from make(), which picks
 * the inline or the heap form by the total length, so results own their bytes. Appending a not-set
 * String changes nothing, while appending a plain view leaves a set text even when both sides are
 * empty.
 */
#include "foundation/string.h"

namespace kelvane {

std::uintptr_t String::make(std::string_view first, std::string_view second) {
    const std::size_t length = first.size() + second.size();
    if (length <= kInlineCapacity) {
        // The unused upper bytes stay zero and terminate the text: "abc" gives 3 * 2 + 1 = 7 in
        // the first byte, then its letters.
        std::uintptr_t bits = (length << 1) | 1;
        char* bytes = reinterpret_cast<char*>(&bits) + 1;
        if (!first.empty()) std::memcpy(bytes, first.data(), first.size());
        if (!second.empty()) std::memcpy(bytes + first.size(), second.data(), second.size());
        return bits;
    }
    char* block = new char[kHeader + length + 1];
    std::memcpy(block, &length, kHeader);
    char* data = block + kHeader;
    if (!first.empty()) std::memcpy(data, first.data(), first.size());
    if (!second.empty()) std::memcpy(data + first.size(), second.data(), second.size());
    data[length] = '\0';
    return reinterpret_cast<std::uintptr_t>(data);
}

long String::indexOf(char c) const {
    auto pos = view().find(c);
    return pos == std::string_view::npos ? -1 : static_cast<long>(pos);
}

String String::substring(std::size_t start, std::size_t count) const {
    return String(view().substr(start, count));
}

String& String::operator+=(const String& other) {
    if (other.isSet()) *this += other.view();
    return *this;
}

String& String::operator+=(std::string_view other) {
    // Joined before the old word is freed, since `other` may view this String's own bytes, as in s
    // += s.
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
        // Sign extension makes byte 0xFF add -1 rather than 255; reading bytes as unsigned would
        // change the hashes of non-ASCII text.
        h = (h << 4) + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
        std::uint32_t g = h & 0xF0000000u;
        if (g != 0) h ^= g >> 24;
        h &= ~g;
    }
    return h;
}

}  // namespace kelvane
