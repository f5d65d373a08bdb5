/*
 * Checks the String value type and the ELF hash. A String may be not set, a state that has length
 * 0 and prints nothing, as an empty text does, but compares unequal to it and has a null c_str().
 * The tests follow that state through ordering, assignment, joining, moving and the release and
 * adopt pair.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "foundation/string.h"

using kelvane::String;

namespace {

struct OrderCase {
    const char* name;
    String a;
    String b;
    bool equal;
    bool aLess;
};

TEST(String, EqualityAndOrdering) {
    // Not set sorts before empty, and empty before text. Bytes compare as unsigned, so 0x7E comes
    // before 0xC3 even where char is signed.
    const OrderCase cases[] = {
        {"not set vs not set", String(), String(), true, false},
        {"not set vs empty", String(), String(""), false, true},
        {"empty vs not set", String(""), String(), false, false},
        {"not set vs text", String(), String("a"), false, true},
        {"empty vs empty", String(""), String(""), true, false},
        {"proper prefix", String("xyz"), String("xyzw"), false, true},
        {"upper before lower", String("Z"), String("a"), false, true},
        {"byte above 127 after ascii", String("~"), String("\xC3\xA9"), false, true},
        {"high byte vs high byte", String("\x80"), String("\xFF"), false, true},
        {"same text", String("abc"), String("abc"), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a < c.b, c.aLess);
    }
}

TEST(String, NotSetAndEmptyBehaveAlikeExceptInIdentity) {
    String notSet;
    String empty("");
    EXPECT_FALSE(notSet.isSet());
    EXPECT_TRUE(empty.isSet());
    EXPECT_EQ(notSet.length(), 0u);
    EXPECT_EQ(empty.length(), 0u);
    EXPECT_EQ(notSet.c_str(), nullptr);
    EXPECT_STREQ(empty.c_str(), "");
    std::ostringstream out;
    out << notSet << empty;
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(notSet.indexOf('a'), -1);
    EXPECT_EQ(empty.indexOf('a'), -1);
}

TEST(String, AssignmentCarriesTheSetState) {
    String target("abc");
    target = String();
    EXPECT_FALSE(target.isSet());
    String self("x");
    const String& alias = self;
    // The alias names the same object, so this is self-assignment, and the text must survive it.
    self = alias;
    EXPECT_EQ(self, String("x"));
}

TEST(String, Concatenation) {
    // A join is not set only when both sides are; one empty operand is enough to make the result
    // set.
    EXPECT_FALSE((String() + String()).isSet());
    EXPECT_TRUE((String() + "").isSet());
    EXPECT_TRUE((String() + String("")).isSet());
    EXPECT_EQ(String("ab") + String() + 'c' + "de", String("abcde"));
    EXPECT_EQ("x" + String("y"), String("xy"));
}

TEST(String, PositionsAndSubstrings) {
    String s("a=b=c");
    EXPECT_EQ(s.indexOf('='), 1);
    // The second argument is a length: 3 characters from index 2 give "b=c", where an end index of
    // 3 would give just "b".
    EXPECT_EQ(s.substring(2, 3), String("b=c"));
    EXPECT_TRUE(s.substring(0, 0).isSet());
}

// Short texts live inside the String, longer ones in a block of their own;
// every operation must give the same results on both sides of that line.
TEST(String, ShortAndLongTextsBehaveAlike) {
    // The last text has a NUL in the middle, so its length must come from the stored size and not
    // from a search for the terminator.
    const std::string texts[] = {"", "a", "abcdef", "abcdefg", "abcdefghijklmnop", std::string("a\0b", 3)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        String s(text);
        EXPECT_TRUE(s.isSet());
        EXPECT_EQ(s.length(), text.size());
        EXPECT_EQ(s.view(), text);
        EXPECT_EQ(s.c_str()[text.size()], '\0');
        String copy(s);
        String moved(std::move(copy));
        EXPECT_EQ(moved, s);
        EXPECT_FALSE(copy.isSet());  // NOLINT: the moved-from state is part of the contract
        String grown = s;
        // The appended view points into the string being grown, so the old characters must stay
        // readable until they have been copied.
        grown += grown.view();
        EXPECT_EQ(grown.view(), text + text);
        // release runs on a temporary copy, which leaves s intact for the comparison after adopt
        // has taken the text back.
        String back = String::adopt(String(s).release());
        EXPECT_EQ(back, s);
    }
    EXPECT_EQ(String::adopt(String().release()).isSet(), false);
}

TEST(ElfHash, KnownValuesAndSignedBytes) {
    EXPECT_EQ(kelvane::elfHash(""), 0u);
    EXPECT_EQ(kelvane::elfHash("a"), 97u);
    // Worked through, 0xFF counts as -1 and gives 0xFFFFFFFF. The top nibble 0xF0000000, shifted
    // right by 24, is 0xF0; it is XORed in and the top nibble cleared, which leaves 0x0FFFFF0F.
    EXPECT_EQ(kelvane::elfHash("ab"), 97u * 16 + 98);
    // A byte above 127 is added as a negative value, then the high nibble folds back.
    EXPECT_EQ(kelvane::elfHash("\xFF"), 0x0FFFFFFFu ^ 0xF0u);
}

}  // namespace
