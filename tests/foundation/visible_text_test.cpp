/*
 * Checks how control characters, bidirectional characters and broken UTF-8 are made visible. A
 * shared table pairs each input with its expected forms: one test runs the rows as they stand
 * through visibleText, needsEscaping and quotedPath, and another shifts them by up to 40 bytes and
 * checks the first two functions. Two more tests do without the table and loop over code points
 * and single bytes, working out the expected text as they go. The UTF-8 they feed in comes from a
 * small encoder kept here.
 */
#include "foundation/visible_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace kelvane {
namespace {

using namespace std::string_literals;

struct Case {
    const char* title;
    // Holds its own length, so a row may contain a NUL. Such a row needs the s suffix on its
    // literal, since a plain literal would end at the NUL.
    std::string text;
    std::string visible;
    // As a header names a path.
    std::string quoted;
};

// A path with nothing to escape stays unquoted, even with tabs, quotes or bytes above 0x7F in it.
// Once one character needs escaping, the whole path is quoted and those become escapes too, in
// octal for high bytes. In broken UTF-8 each byte is judged alone: in e2 80 the e2 passes and the
// 80 becomes \x80. The overlong e0 82 9b would give U+009B if decoded carelessly, so it is treated
// the same way. Literals are split before an "e" that the hex escape in front would otherwise
// swallow.
const Case kCases[] = {
    {"printable ASCII", "Order::cancel [Class]", "Order::cancel [Class]", "Order::cancel [Class]"},
    {"tab, backslash and quote stay", "Back\\slash\t\"tab\"", "Back\\slash\t\"tab\"",
     "Back\\slash\t\"tab\""},
    {"C escapes", "\a\b\n\v\f\r", "\\a\\b\\n\\v\\f\\r", "\"\\a\\b\\n\\v\\f\\r\""},
    {"other C0 and DEL in octal", "\0\x01\x0e\x1b\x1f\x7f"s, "\\000\\001\\016\\033\\037\\177",
     "\"\\000\\001\\016\\033\\037\\177\""},
    {"DEL alone among printable bytes", "x\x7fy", "x\\177y", "\"x\\177y\""},
    {"a name that erases the line before it", "Bz\r\x1b[1A\x1b[1M\x1b[10CLogger",
     "Bz\\r\\033[1A\\033[1M\\033[10CLogger", "\"Bz\\r\\033[1A\\033[1M\\033[10CLogger\""},
    {"C1 from first to last", "\xc2\x80-\xc2\x85-\xc2\x9b-\xc2\x9f",
     "\\u0080-\\u0085-\\u009b-\\u009f", "\"\\302\\200-\\302\\205-\\302\\233-\\302\\237\""},
    {"a no-break space after C1", "\xc2\xa0", "\xc2\xa0", "\xc2\xa0"},
    {"embeddings and overrides", "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae",
     "\\u202a\\u202b\\u202c\\u202d\\u202e",
     "\"\\342\\200\\252\\342\\200\\253\\342\\200\\254\\342\\200\\255\\342\\200\\256\""},
    {"isolates", "\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069",
     "\"\\342\\201\\246\\342\\201\\247\\342\\201\\250\\342\\201\\251\""},
    {"their neighbours stay", "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
     "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
     "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
    {"other UTF-8 stays",
     "Gr\xc3\xbc\xc3\x9f"
     "e \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf",
     "Gr\xc3\xbc\xc3\x9f"
     "e \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf",
     "Gr\xc3\xbc\xc3\x9f"
     "e \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf"},
    {"stray bytes below 0xA0", "\x80\x9b\x9f\xa0\xbf", "\\x80\\x9b\\x9f\xa0\xbf",
     "\"\\200\\233\\237\\240\\277\""},
    {"a sequence cut at the end", "a\xe2\x80", "a\xe2\\x80", "\"a\\342\\200\""},
    {"a sequence cut by a blank", "\xe2\x82 b", "\xe2\\x82 b", "\"\\342\\202 b\""},
    {"a lead byte alone", "\xc2", "\xc2", "\xc2"},
    {"overlong CSI", "\xc1\x9b|\xe0\x82\x9b", "\xc1\\x9b|\xe0\\x82\\x9b",
     "\"\\301\\233|\\340\\202\\233\""},
    {"a surrogate", "\xed\xa0\x80", "\xed\xa0\\x80", "\"\\355\\240\\200\""},
    {"past U+10FFFF", "\xf4\x90\x80\x80", "\xf4\\x90\\x80\\x80", "\"\\364\\220\\200\\200\""},
    {"a path that would forge a header line", "a/m\nindex 1234567..89abcde 100644\n\x1b[2K.tarvo",
     "a/m\\nindex 1234567..89abcde 100644\\n\\033[2K.tarvo",
     "\"a/m\\nindex 1234567..89abcde 100644\\n\\033[2K.tarvo\""},
    {"quotes, backslashes, tabs and UTF-8 in a quoted path", "a/\"q\\b\t\xc3\xa9\r",
     "a/\"q\\b\t\xc3\xa9\\r", "\"a/\\\"q\\\\b\\t\\303\\251\\r\""},
};

TEST(VisibleText, EveryClassOfCharacter) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(visibleText(c.text), c.visible);
        // The answer must be true exactly when visibleText changes the text, so it is derived and
        // has no column of its own.
        EXPECT_EQ(needsEscaping(c.text), c.visible != c.text);
        EXPECT_EQ(quotedPath(c.text), c.quoted);
    }
}

// Each case at every place of the eight or sixteen bytes that are scanned at
// once, and in the last of them, which overlaps the one before: the scan must
// find a character wherever it falls.
TEST(VisibleText, AlikeAtEveryPlaceOfAWord) {
    for (const Case& c : kCases) {
        // 41 offsets take the start of a row through each position of a sixteen-byte block at
        // least twice.
        for (std::size_t before = 0; before <= 40; ++before) {
            SCOPED_TRACE(std::string(c.title) + ", after " + std::to_string(before));
            const std::string head(before, 'a');
            // The tail keeps the row away from the end of the string. As "z" is no continuation
            // byte, a sequence cut short in the row stays cut, and the expected text does not
            // change.
            const std::string text = head + c.text + "zz";
            EXPECT_EQ(visibleText(text), head + c.visible + "zz");
            EXPECT_EQ(needsEscaping(text), c.visible != c.text);
        }
    }
}

// Expects a value up to 0x10FFFF and does not reject surrogates; the caller has to skip them. The
// bounds pick the shortest form, so no overlong sequence is made.
std::string utf8(std::uint32_t value) {
    std::string bytes;
    if (value < 0x80) {
        bytes += static_cast<char>(value);
    } else if (value < 0x800) {
        // U+009B gives c2 9b: 0x9B >> 6 is 2, and the low six bits are 0x1B.
        bytes += static_cast<char>(0xC0 | (value >> 6));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        // U+202A gives e2 80 aa: the top bits are 2, the middle six 0 and the low six 0x2A.
        bytes += static_cast<char>(0xE0 | (value >> 12));
        bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (value >> 18));
        bytes += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    }
    return bytes;
}

// Every character of Unicode is read as the one character it is: only the
// controls and the bidirectional characters are escaped, each as \uXXXX
// from U+0080 on; the rest pass as their bytes.
TEST(VisibleText, EveryCodePointIsDecodedWhole) {
    for (std::uint32_t value = 0x80; value <= 0x10FFFF; ++value) {
        // Surrogates have no valid UTF-8 form; their bytes count as stray ones, as the table's
        // surrogate row shows.
        if (value >= 0xD800 && value <= 0xDFFF) continue;
        const std::string text = utf8(value);
        const bool escaped = value <= 0x9F || (value >= 0x202A && value <= 0x202E) ||
                             (value >= 0x2066 && value <= 0x2069);
        char expected[16];
        std::snprintf(expected, sizeof expected, "\\u%04x", static_cast<unsigned>(value));
        const std::string shown = visibleText(text);
        // Compared by hand so that the loop stops at the first mismatch; otherwise one wrong range
        // could report failures by the thousand.
        if (shown != (escaped ? std::string(expected) : text)) {
            ADD_FAILURE() << "U+" << std::hex << value << " is shown as " << shown;
            break;
        }
    }
}

// A byte from 0x80 on alone, no UTF-8: \xXX up to 0x9F, which an 8-bit
// terminal takes for a control; from 0xA0 on, which none acts on, as it is.
TEST(VisibleText, EveryHighByteAlone) {
    // The counter is wider than a byte, since an eight-bit one would wrap from 0xFF to 0 and the
    // loop would not end.
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        SCOPED_TRACE(byte);
        const std::string text(1, static_cast<char>(byte));
        char expected[16];
        std::snprintf(expected, sizeof expected, "\\x%02x", byte);
        EXPECT_EQ(visibleText(text), byte <= 0x9F ? std::string(expected) : text);
    }
}

}  // namespace
}  // namespace kelvane
