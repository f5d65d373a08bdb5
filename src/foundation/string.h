// String: the program's text type, a byte string that may be "not set",
// which is distinct from an empty text.
//
// DESCRIPTION
//
// A String is one word. Not set sorts before every set text, the empty one
// included; set texts compare bytewise as unsigned values, and two Strings
// are equal when both are not set or both hold the same bytes. A set text
// may hold any bytes, NUL included, and is followed by a terminating zero.
//
// A copy takes time in the text's length, except for a text of 64 KiB or
// more, whose bytes a copy shares at constant time. Appending builds the
// whole text anew, so a text of unknown length is collected by a Builder.
// view() and c_str() are good while the String lives unchanged: a short text
// lives inside the String, so a move may end them too. A String is a value:
// threads may copy and destroy Strings that share bytes at once, but one
// String is changed by one thread at a time. The short form needs a
// little-endian machine.
//
// IMPLEMENTATION
//
// The word is 0 when not set; with its lowest bit set it holds a text of up
// to six bytes (on a 64-bit machine) itself; otherwise it points at the
// bytes of a block that keeps the length in front of them: one from
// operator new below 64 KiB, one from malloc, counting the Strings that
// share it, from there up (see the private part below).
//
// Measurements: docs/performance.md, "String".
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
    String(const char* text)
        : String(std::string_view(text ? text : "")) {}  // NOLINT: implicit by design
    String(std::string_view text) : bits_(make(text, std::string_view())) {}  // NOLINT
    String(const std::string& text) : String(std::string_view(text)) {}       // NOLINT
    explicit String(char c) : String(std::string_view(&c, 1)) {}
    String(const String& other) : bits_(other.isHeld() ? copyHeld(other.bits_) : other.bits_) {}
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
    std::size_t length() const {
        return isInline() ? (bits_ & 0xFF) >> 1 : isSet() ? heapLength() : 0;
    }
    // First position of `c`, or -1.
    long indexOf(char c) const;
    String substring(std::size_t start, std::size_t count) const;

    std::string_view view() const {
        return isSet() ? std::string_view(data(), length()) : std::string_view();
    }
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

    class Builder;

private:
    // Models hold millions of texts, most of them not set or short: one word
    // each. 0 is not set. A word with its lowest bit set holds a short text
    // itself: its first byte is the length times two plus one, the bytes and
    // a terminating zero follow. Otherwise it points at the bytes of a block,
    // which end with a terminating zero.
    //
    // A block of a text below kLongLength bytes starts with its length in two
    // bytes, so the word has its second bit set (blocks are aligned to more).
    // Most texts are names and values of a few dozen bytes: an eight-byte
    // length would put many of them in the next larger size class of the
    // program heap.
    //
    // A long text's block comes from malloc, so that a Builder can grow it in
    // place and hand it over, and starts with a count of the Strings that
    // share it and the length, a word each: a copy costs no bytes, and the
    // difference record of a long documentation text holds both sides
    // without copying either.
    static_assert(std::endian::native == std::endian::little,
                  "the short form needs the tag in the first byte");
    static constexpr std::size_t kInlineCapacity = sizeof(std::uintptr_t) - 2;
    static constexpr std::size_t kShortHeader = sizeof(std::uint16_t);
    static constexpr std::uintptr_t kShortBlockTag = 2;
    static constexpr std::size_t kLongLength = std::size_t{1} << 16;
    static constexpr std::size_t kLongHeader = 2 * sizeof(std::size_t);

    bool isInline() const { return (bits_ & 1) != 0; }
    bool isHeld() const { return bits_ != 0 && !isInline(); }
    const char* data() const {
        return isInline() ? reinterpret_cast<const char*>(&bits_) + 1
                          : reinterpret_cast<const char*>(bits_);
    }
    std::size_t heapLength() const { return heapLength(bits_); }
    static std::size_t heapLength(std::uintptr_t bits) {
        const char* bytes = reinterpret_cast<const char*>(bits);
        if ((bits & kShortBlockTag) != 0) {
            std::uint16_t length;
            std::memcpy(&length, bytes - kShortHeader, sizeof length);
            return length;
        }
        std::size_t length;
        std::memcpy(&length, bytes - sizeof length, sizeof length);
        return length;
    }
    // The word for the text `first` + `second`.
    static std::uintptr_t make(std::string_view first, std::string_view second);
    static std::uintptr_t copyHeld(std::uintptr_t bits);
    static void free(std::uintptr_t bits) {
        if (bits != 0 && (bits & 1) == 0) freeHeld(bits);
    }
    static void freeHeld(std::uintptr_t bits);

    std::uintptr_t bits_ = 0;
};

// Collects a text of unknown length, a string or documentation that spans
// many chunks of its file, straight into the block that its String will own.
// A long text grows by realloc, which moves pages rather than bytes, and is
// handed over without a copy, so that it costs its own size once rather than
// a doubling buffer and a copy.
class String::Builder {
public:
    Builder() = default;
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    ~Builder();

    void clear() { length_ = 0; }
    void append(std::string_view bytes);
    // Room for `capacity` bytes in one allocation, for a caller that knows
    // how long the text can get at most: growing then never copies, whatever
    // the C library does with blocks that outgrow their place. False, and
    // nothing changed, when the memory is not to be had.
    bool reserve(std::size_t capacity) noexcept;
    std::size_t length() const { return length_; }
    std::string_view view() const {
        return length_ == 0 ? std::string_view() : std::string_view(bytes(), length_);
    }
    // The text collected so far; the builder is empty afterwards. A short text
    // is copied and the buffer kept for the next one.
    String take();

private:
    char* bytes() const { return block_ + kLongHeader; }
    void grow(std::size_t needed);

    char* block_ = nullptr;     // a long text's block: header, bytes, room for the zero
    std::size_t capacity_ = 0;  // bytes that fit between header and zero
    std::size_t length_ = 0;
};

// ELF (PJW) hash of the bytes, each taken as a signed value.
unsigned long elfHash(std::string_view bytes);

}  // namespace kelvane
