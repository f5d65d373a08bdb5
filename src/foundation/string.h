// The program's text type: a byte string that may be "not set", which is
// distinct from (and sorts before) an empty text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace kelvane {

class String {
public:
    String() = default;
    String(const char* text) : text_(text ? text : ""), set_(true) {}  // NOLINT: implicit by design
    String(std::string_view text) : text_(text), set_(true) {}         // NOLINT
    String(std::string text) : text_(std::move(text)), set_(true) {}   // NOLINT
    explicit String(char c) : text_(1, c), set_(true) {}

    bool isSet() const { return set_; }
    std::size_t length() const { return text_.size(); }
    // Byte at `pos`, or 0 past the end or when not set.
    char charAt(std::size_t pos) const { return pos < text_.size() ? text_[pos] : '\0'; }
    // First position of `c`, or -1.
    long indexOf(char c) const;
    String substring(std::size_t start, std::size_t count) const;

    std::string_view view() const { return text_; }
    const std::string& str() const { return text_; }
    // Zero-terminated bytes for platform calls; null when not set.
    const char* c_str() const { return set_ ? text_.c_str() : nullptr; }

    String& operator+=(const String& other);
    String& operator+=(std::string_view other);
    String& operator+=(char c);

    friend bool operator==(const String& a, const String& b) {
        return a.set_ == b.set_ && a.text_ == b.text_;
    }
    // Not set sorts first; set texts compare bytewise as unsigned values.
    friend bool operator<(const String& a, const String& b) {
        if (!a.set_) return b.set_;
        if (!b.set_) return false;
        return a.text_ < b.text_;  // std::char_traits<char>::lt compares as unsigned char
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
        return out.write(s.text_.data(), static_cast<std::streamsize>(s.text_.size()));
    }

private:
    std::string text_;
    bool set_ = false;
};

// ELF (PJW) hash of the bytes, each taken as a signed value.
unsigned long elfHash(std::string_view bytes);

}  // namespace kelvane
