/*
 * Checks how PathMap takes NAME=value mappings and replaces $NAME in a path. Each test fills a map
 * of its own with addMapping, then looks at lookup or at the text and tooLong flag that expandPath
 * returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "reader/path_map.h"

namespace kelvane {
namespace {

TEST(PathMap, ExpandPath) {
    PathMap map;
    map.addMapping("ROOT=C:\\models");
    map.addMapping("LAST=x");
    map.addMapping("EMPTY=");
    map.addMapping("=nameless");
    map.addMapping("SEP=a\\b/$ROOT");
    struct Case {
        const char* path;
        const char* expanded;
    };
    // Backslashes of the path itself become slashes, so "$ROOT\sub\a.unit" gives
    // "C:\models/sub/a.unit" with the value's own backslash kept. An unknown symbol loses only its
    // $ sign.
    const Case cases[] = {
        {"$ROOT\\sub\\a.unit", "C:\\models/sub/a.unit"},
        {"plain\\dir/a.unit", "plain/dir/a.unit"},
        {"$NONE/a.unit", "NONE/a.unit"},
        {"a/$LAST", "a/x"},
        {"$EMPTY/a.unit", "/a.unit"},
        {"$/a.unit", "nameless/a.unit"},
        {"$SEP/f", "a\\b/$ROOT/f"},     // values are inserted as they are
        {"x$ROOT$LAST/f", "xROOTx/f"},  // a second $ starts a new symbol
        {"$root/f", "root/f"},          // names are case-sensitive
        {"", ""},
    };
    for (const auto& c : cases) {
        ExpandedPath result = map.expandPath(c.path);
        EXPECT_EQ(result.text, String(c.expanded)) << c.path;
        EXPECT_FALSE(result.tooLong) << c.path;
    }
}

TEST(PathMap, FirstMappingWins) {
    PathMap map;
    EXPECT_TRUE(map.addMapping("ROOT=/first"));
    EXPECT_FALSE(map.addMapping("ROOT=/second"));
    EXPECT_FALSE(map.addMapping("NOEQUALS"));
    // The first = ends the name, and any later one belongs to the value.
    EXPECT_TRUE(map.addMapping("A=b=c"));
    EXPECT_EQ(*map.lookup("A"), String("b=c"));
    EXPECT_EQ(map.expandPath("$ROOT/a").text, String("/first/a"));
}

TEST(PathMap, CopiesAreIndependent) {
    PathMap original;
    original.addMapping("ROOT=/a");
    PathMap copy = original;
    copy.addMapping("OTHER=/b");
    EXPECT_EQ(original.lookup("OTHER"), nullptr);
    EXPECT_NE(copy.lookup("ROOT"), nullptr);
}

TEST(PathMap, ExpansionBeyondTheLimitIsReportedNotCut) {
    PathMap map;
    map.addMapping("BIG=" + std::string(500, 'd'));
    // The 500 bytes of BIG, the slash and kMaxLength - 501 letters add up to exactly kMaxLength.
    // The path below has one letter more, which sets the flag but leaves the text whole.
    ExpandedPath fits = map.expandPath("$BIG/" + std::string(PathMap::kMaxLength - 501, 'f'));
    EXPECT_EQ(fits.text.length(), PathMap::kMaxLength);
    EXPECT_FALSE(fits.tooLong);

    ExpandedPath over = map.expandPath("$BIG/" + std::string(PathMap::kMaxLength - 500, 'f'));
    EXPECT_TRUE(over.tooLong);
    EXPECT_EQ(over.text.length(), PathMap::kMaxLength + 1);
}

}  // namespace
}  // namespace kelvane
