#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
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

// Short texts live inside the String, longer ones in a block of their own,
// long ones in a shared block; every operation must give the same results on
// both sides of each line.
TEST(String, ShortAndLongTextsBehaveAlike) {
    const std::string texts[] = {"",
                                 "a",
                                 "abcdef",
                                 "abcdefg",
                                 "abcdefghijklmnop",
                                 std::string("a\0b", 3),
                                 std::string(65535, 'x'),
                                 std::string(65536, 'y')};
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
        grown += grown.view();
        EXPECT_EQ(grown.view(), text + text);
        String back = String::adopt(String(s).release());
        EXPECT_EQ(back, s);
    }
    EXPECT_EQ(String::adopt(String().release()).isSet(), false);
}

// A builder hands short texts over as copies and keeps its buffer, long ones
// as the block it grew; either way the String is the text it was given, and a
// long one outlives the builder and its copies.
TEST(StringBuilder, TakesTextsOnBothSidesOfTheLongLine) {
    const std::size_t lengths[] = {0, 1, 6, 7, 300, 64 * 1024 - 1, 64 * 1024, 3 * 1000 * 1000};
    String::Builder builder;
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(length);
        std::string expected;
        for (std::size_t i = 0; expected.size() < length; ++i) {
            const std::string piece(std::min<std::size_t>(i % 997 + 1, length - expected.size()),
                                    static_cast<char>('a' + i % 26));
            builder.append(piece);
            expected += piece;
        }
        EXPECT_EQ(builder.length(), length);
        String taken = builder.take();
        EXPECT_EQ(builder.length(), 0u);
        EXPECT_TRUE(taken.isSet());
        EXPECT_EQ(taken.view(), expected);
        EXPECT_EQ(taken.c_str()[length], '\0');
    }
}

TEST(StringBuilder, ReservedRoomHoldsTheTextAndMoreStillGrows) {
    String::Builder builder;
    EXPECT_TRUE(builder.reserve(100 * 1000));
    const std::string part(70 * 1000, 'r');
    builder.append(part);
    builder.append(part);  // beyond the reserved room
    EXPECT_EQ(builder.take().view(), part + part);
    EXPECT_FALSE(builder.reserve(SIZE_MAX / 2));
    builder.append("after");
    EXPECT_EQ(builder.take(), String("after"));
}

// Copies of a long text share its bytes; every copy stays the text it was
// while the others are changed, moved or destroyed.
TEST(String, CopiesOfALongTextShareItsBytes) {
    const std::string text(200 * 1000, 'L');
    auto original = std::make_unique<String>(text);
    String copy(*original);
    EXPECT_EQ(copy.c_str(), original->c_str());
    String assigned;
    assigned = copy;
    *original += std::string_view("!");
    EXPECT_EQ(original->view(), text + "!");
    original.reset();
    EXPECT_EQ(copy.view(), text);
    String moved(std::move(copy));
    EXPECT_EQ(moved.view(), text);
    EXPECT_EQ(assigned.view(), text);
    const String shortCopy(String(std::string(100, 's')));
    EXPECT_NE(String(shortCopy).c_str(), shortCopy.c_str());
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
