/*
 * Rewrites text so that a terminal shows it instead of acting on it. A scan that changes nothing
 * first decides whether there is anything to escape; text that passes is copied as it is, and the
 * rest is rewritten piece by piece. appendVisible and needsEscapingFrom walk the bytes with the
 * same tests, so a change to what is escaped has to be made in both, or visibleText would hand
 * back text that appendVisible would alter. quotedPath asks the same question first, but then
 * works byte by byte without decoding UTF-8.
 */
#include "foundation/visible_text.h"

namespace kelvane {
namespace {

constexpr char kHex[] = "0123456789abcdef";

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The code point of the well-formed sequence of `length` bytes at `at`.
std::uint32_t codePoint(std::string_view text, std::size_t at, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. C2 9B gives 0x02, then (0x02 << 6) | 0x1B = 0x9B.
    std::uint32_t value = byte(0) & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3Fu);
    return value;
}

bool isEscapedCodePoint(std::uint32_t value) {
    return (value >= 0x80 && value <= 0x9F) || (value >= 0x202A && value <= 0x202E) ||
           (value >= 0x2066 && value <= 0x2069);
}

// The C escape letter of a control character, or 0.
char letterOf(unsigned char c) {
    switch (c) {
        case '\a': return 'a';
        case '\b': return 'b';
        case '\n': return 'n';
        case '\v': return 'v';
        case '\f': return 'f';
        case '\r': return 'r';
        default: return 0;
    }
}

void appendOctal(std::string& out, unsigned char c) {
    out += '\\';
    // Three digits are written even for small values, so that a digit following in the text is not
    // read as part of the escape: 0x1B gives 0, 3, 3.
    out += static_cast<char>('0' + (c >> 6));
    out += static_cast<char>('0' + ((c >> 3) & 7));
    out += static_cast<char>('0' + (c & 7));
}

void appendControl(std::string& out, unsigned char c) {
    if (const char letter = letterOf(c)) {
        out += '\\';
        out += letter;
    } else {
        appendOctal(out, c);
    }
}

bool isControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

}  // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t left = text.size() - at;
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first, since byte(1) must not be read when the text ends early. E0 80
    // 80 fails here because 0x80 is below the 0xA0 set for that lead.
    if (left < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(i))) return 0;
    }
    return length;
}

// `at` must lie on a character boundary: started inside a character, the scan would take its
// continuation bytes for stray ones.
bool visible_text_detail::needsEscapingFrom(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            if (isControl(c)) return true;
            ++at;
            continue;
        }
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            if (c <= 0x9F) return true;
            ++at;
            continue;
        }
        if (isEscapedCodePoint(codePoint(text, at, length))) return true;
        at += length;
    }
    return false;
}

void appendVisible(std::string& out, std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            if (isControl(c))
                appendControl(out, c);
            else
                out += static_cast<char>(c);
            ++at;
            continue;
        }
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            if (c <= 0x9F) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
            // Just one byte is passed, so the bytes after a broken lead are judged anew: E2 80 41
            // comes out as the byte E2, then \x80, then A.
            ++at;
            continue;
        }
        const std::uint32_t value = codePoint(text, at, length);
        if (isEscapedCodePoint(value)) {
            out += "\\u";
            // Four digits are enough, as no code point escaped here is above 0x2069.
            for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
}

std::string visibleText(std::string_view text) {
    if (!needsEscaping(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    appendVisible(out, text);
    return out;
}

std::string quotedPath(std::string_view path) {
    // A quote, backslash or tab does not bring on the quoting by itself; it is escaped once some
    // other character calls for it.
    if (!needsEscaping(path)) return std::string(path);
    std::string quoted = "\"";
    for (const char byte : path) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += byte;
        } else if (c == '\t') {
            // Tab needs its own branch, because appendControl has no letter for it and would write
            // \011.
            quoted += "\\t";
        } else if (c < 0x20 || c >= 0x7F) {
            appendControl(quoted, c);
        } else {
            quoted += byte;
        }
    }
    return quoted + '"';
}

}  // namespace kelvane
