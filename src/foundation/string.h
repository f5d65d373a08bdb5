// The program's text type: a byte string that may be "not set", which is
// distinct from (and sorts before) an empty text.
#pragma once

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
    String(std::string_view text) : data_(allocate(text)) {}                 // NOLINT
    String(const std::string& text) : String(std::string_view(text)) {}     // NOLINT
    explicit String(char c) : String(std::string_view(&c, 1)) {}
    String(const String& other) : data_(other.data_ ? allocate(other.view()) : nullptr) {}
    String(String&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }
    String& operator=(const String& other) {
        if (this != &other) *this = String(other);
        return *this;
    }
    String& operator=(String&& other) noexcept {
        std::swap(data_, other.data_);
        return *this;
    }
    ~String() { free(data_); }

    bool isSet() const { return data_ != nullptr; }
    std::size_t length() const { return data_ ? lengthOf(data_) : 0; }
    // Byte at `pos`, or 0 past the end or when not set.
    char charAt(std::size_t pos) const { return pos < length() ? data_[pos] : '\0'; }
    // First position of `c`, or -1.
    long indexOf(char c) const;
    String substring(std::size_t start, std::size_t count) const;

    std::string_view view() const { return data_ ? std::string_view(data_, lengthOf(data_)) : std::string_view(); }
    std::string str() const { return std::string(view()); }
    // Zero-terminated bytes for platform calls; null when not set.
    const char* c_str() const { return data_; }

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

    // Hands the bytes over (null when not set) and leaves this not set.
    Rep* release() { return reinterpret_cast<Rep*>(std::exchange(data_, nullptr)); }
    // Takes over bytes that release() handed out.
    static String adopt(Rep* rep) {
        String result;
        result.data_ = reinterpret_cast<char*>(rep);
        return result;
    }

private:
    // Models hold millions of texts, most of them never set: one pointer each.
    // A set text is one block: its length, then the bytes and a terminating
    // zero; data_ points at the bytes. Not set is null.
    static constexpr std::size_t kHeader = sizeof(std::size_t);
    static std::size_t lengthOf(const char* data) {
        std::size_t length;
        std::memcpy(&length, data - kHeader, kHeader);
        return length;
    }
    static char* allocate(std::string_view text);
    static char* allocate(std::string_view first, std::string_view second);
    static void free(char* data) {
        if (data) delete[] (data - kHeader);
    }

    char* data_ = nullptr;
};

// ELF (PJW) hash of the bytes, each taken as a signed value.
unsigned long elfHash(std::string_view bytes);

}  // namespace kelvane
