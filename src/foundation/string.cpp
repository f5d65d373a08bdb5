#include "foundation/string.h"

namespace kelvane {

long String::indexOf(char c) const {
    auto pos = text_.find(c);
    return pos == std::string::npos ? -1 : static_cast<long>(pos);
}

String String::substring(std::size_t start, std::size_t count) const {
    return String(std::string_view(text_).substr(start, count));
}

String& String::operator+=(const String& other) {
    if (other.set_) {
        text_ += other.text_;
        set_ = true;
    }
    return *this;
}

String& String::operator+=(std::string_view other) {
    text_ += other;
    set_ = true;
    return *this;
}

String& String::operator+=(char c) {
    text_ += c;
    set_ = true;
    return *this;
}

String operator+(const String& a, const String& b) {
    String result(a);
    result += b;
    return result;
}

String operator+(const String& a, std::string_view b) {
    String result(a);
    result += b;
    return result;
}

String operator+(std::string_view a, const String& b) {
    String result(a);
    result += b;
    return result;
}

String operator+(const String& a, char c) {
    String result(a);
    result += c;
    return result;
}

unsigned long elfHash(std::string_view bytes) {
    std::uint32_t h = 0;
    for (char c : bytes) {
        h = (h << 4) + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
        std::uint32_t g = h & 0xF0000000u;
        if (g != 0) h ^= g >> 24;
        h &= ~g;
    }
    return h;
}

}  // namespace kelvane
