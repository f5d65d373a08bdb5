/*
 * Checks the text that appendJsonString and JsonWriter produce, byte for byte. The first escapes a
 * single string, and the second places commas and colons between nested values while writing to a
 * stream.
 */
#include "difftool/json_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace kelvane {
namespace {

// Starts from an empty string, so the result is just what the call appended, quotes included.
std::string json(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

TEST(JsonString, EscapesWhatJsonForbidsAndKeepsUtf8) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"", R"("")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {std::string_view("\x01\x1f\x00", 3), R"("\u0001\u001f\u0000")"},
        {"\x7f/", "\"\x7f/\""},
        // Well-formed UTF-8 of two, three and four bytes passes through.
        {"Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x98\x80",
         "\"Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x98\x80\""},
        // Any other byte is read as Latin-1.
        {"Caf\xe9", R"("Caf\u00e9")"},
        {"\xe2\x82", R"("\u00e2\u0082")"},  // cut short
        {"\xe2\x82"
         "A",
         R"("\u00e2\u0082A")"},                                 // cut short before ASCII
        {"\xc0\xaf", R"("\u00c0\u00af")"},                      // overlong
        {"\xe0\x80\xaf", R"("\u00e0\u0080\u00af")"},            // overlong
        {"\xed\xa0\x80", R"("\u00ed\u00a0\u0080")"},            // a surrogate
        {"\xf4\x90\x80\x80", R"("\u00f4\u0090\u0080\u0080")"},  // past U+10FFFF
        {"\xf5\x80", R"("\u00f5\u0080")"},
    };
    for (const Case& c : cases) EXPECT_EQ(json(c.text), c.expected) << c.expected;
}

TEST(JsonWriter, SeparatesMembersAndElementsAtEveryLevel) {
    std::ostringstream out;
    JsonWriter writer(out);
    writer.beginObject();
    writer.member("a", std::uint64_t{1});
    writer.key("list");
    writer.beginArray();
    writer.string("x");
    // Empty containers inside an array test the comma state: closing one must return to the outer
    // array's state, so that the next element still gets its comma.
    writer.beginObject();
    writer.endObject();
    writer.beginArray();
    writer.endArray();
    writer.null();
    writer.endArray();
    // The first member after a nested array needs a comma, although the array's own elements came
    // in between.
    writer.member("ok", false);
    writer.member("name", "n");
    writer.endObject();
    EXPECT_EQ(out.str(), R"({"a":1,"list":["x",{},[],null],"ok":false,"name":"n"})");
}

}  // namespace
}  // namespace kelvane
