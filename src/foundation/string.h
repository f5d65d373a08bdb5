// The program's text type: a byte string that may be "not set", which is
// distinct from (and sorts before) an empty text.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace kelvane {

class String {
public:
    // The owned bytes of a set String, for holders that cannot keep a String
    // itself (a parser's value stack); see release() and adopt().
    struct Rep;

    String() = default;
    String(const char* text) : String(std::string_view(text ? text : "")) {}  // NOLINT: implicit by design
    String(std::string_view text) : bits_(make(text, std::string_view())) {}  // NOLINT
    String(const std::string& text) : String(std::string_view(text)) {}     // NOLINT
    explicit String(char c) : String(std::string_view(&c, 1)) {}
    String(const String& other) : bits_(other.isHeld() ? make(other.view(), std::string_view()) : other.bits_) {}
    String(String&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
    String& operator=(const String& other) {
        if (this != &other) *this = String(other);
        return *this;
    }
    String& operator=(String&& other) noexcept {
        std::swap(bits_, other.bits_);
        return *this;
    }
    ~String() { free(bits_); }

    bool isSet() const { return bits_ != 0; }
    std::size_t length() const { return isInline() ? (bits_ & 0xFF) >> 1 : isSet() ? heapLength() : 0; }
    // Byte at `pos`, or 0 past the end or when not set.
    // First position of `c`, or -1.
    long indexOf(char c) const;
    String substring(std::size_t start, std::size_t count) const;

    std::string_view view() const { return isSet() ? std::string_view(data(), length()) : std::string_view(); }
    std::string str() const { return std::string(view()); }
    // Zero-terminated bytes for platform calls; null when not set. Valid while
    // this String lives unchanged (short texts live inside it).
    const char* c_str() const { return isSet() ? data() : nullptr; }

    String& operator+=(const String& other);
    String& operator+=(std::string_view other);
    String& operator+=(char c);

    friend bool operator==(const String& a, const String& b) {
        return a.isSet() == b.isSet() && a.view() == b.view();
    }
    // Not set sorts first; set texts compare bytewise as unsigned values.
    friend bool operator<(const String& a, const String& b) {
        if (!a.isSet()) return b.isSet();
        if (!b.isSet()) return false;
        return a.view() < b.view();  // std::char_traits<char>::lt compares as unsigned char
    }
    friend bool operator>(const String& a, const String& b) { return b < a; }
    friend bool operator<=(const String& a, const String& b) { return !(b < a); }
    friend bool operator>=(const String& a, const String& b) { return !(a < b); }

    friend String operator+(const String& a, const String& b);
    friend String operator+(const String& a, std::string_view b);
    friend String operator+(std::string_view a, const String& b);
    friend String operator+(const String& a, const char* b) { return a + std::string_view(b); }
    friend String operator+(const char* a, const String& b) { return std::string_view(a) + b; }
    friend String operator+(const String& a, char c);

    friend std::ostream& operator<<(std::ostream& out, const String& s) {
        const std::string_view bytes = s.view();
        return out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Hands the bytes over (null when not set) and leaves this not set. The
    // result is only good for adopt().
    Rep* release() { return reinterpret_cast<Rep*>(std::exchange(bits_, 0)); }
    // Takes over bytes that release() handed out.
    static String adopt(Rep* rep) {
        String result;
        result.bits_ = reinterpret_cast<std::uintptr_t>(rep);
        return result;
    }

private:
    // Models hold millions of texts, most of them not set or short: one word
    // each. 0 is not set. A word with its lowest bit set holds a short text
    // itself: its first byte is the length times two plus one, the bytes and
    // a terminating zero follow. Otherwise it points at the bytes of a block
    // that starts with the length and ends with a terminating zero.
    static_assert(std::endian::native == std::endian::little, "the short form needs the tag in the first byte");
    static constexpr std::size_t kInlineCapacity = sizeof(std::uintptr_t) - 2;
    static constexpr std::size_t kHeader = sizeof(std::size_t);

    bool isInline() const { return (bits_ & 1) != 0; }
    bool isHeld() const { return bits_ != 0 && !isInline(); }
    const char* data() const {
        return isInline() ? reinterpret_cast<const char*>(&bits_) + 1 : reinterpret_cast<const char*>(bits_);
    }
    std::size_t heapLength() const {
        std::size_t length;
        std::memcpy(&length, reinterpret_cast<const char*>(bits_) - kHeader, kHeader);
        return length;
    }
    // The word for the text `first` + `second`.
    static std::uintptr_t make(std::string_view first, std::string_view second);
    static void free(std::uintptr_t bits) {
        if (bits != 0 && (bits & 1) == 0) delete[] (reinterpret_cast<char*>(bits) - kHeader);
    }

    std::uintptr_t bits_ = 0;
};

// ELF (PJW) hash of the bytes, each taken as a signed value.
unsigned long elfHash(std::string_view bytes);

}  // namespace kelvane
