/*
 * Checks that the keyword table is sorted and of the expected size, that words outside it get the
 * code kOther, and that the lexer turns each table entry into the code matching its position.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "reader/keywords.h"
#include "reader/tarvo_lexer.h"

namespace {

TEST(Keywords, TableIsStrictlyAscendingInByteOrder) {
    ASSERT_EQ(kelvane::kKeywordCount, 386);
    for (int i = 1; i < kelvane::kKeywordCount; ++i) {
        // Strictly less also rules out the same word standing in the table twice.
        EXPECT_LT(kelvane::keywordText(i - 1), kelvane::keywordText(i)) << "position " << i;
    }
    EXPECT_EQ(kelvane::keywordText(0), "Access_Specifier");
    EXPECT_EQ(kelvane::keywordText(kelvane::kKeywordCount - 1), "zoom");
    // Reserved words that no production uses still belong to the table.
    EXPECT_NE(kelvane::keywordCode("category"), kelvane::kOther);
    EXPECT_NE(kelvane::keywordCode("part"), kelvane::kOther);
}

TEST(Keywords, NonKeywordsAreOther) {
    for (const char* word : {"", "A", "Zzz", "zzzz", "Access", "Access_Specifierx", "True", "CLASS",
                             "ClassCategory", "_", "a"}) {
        EXPECT_EQ(kelvane::keywordCode(word), kelvane::kOther) << word;
    }
}

TEST(Keywords, EveryKeywordLexesToItsCode) {
    std::string input;
    for (int i = 0; i < kelvane::kKeywordCount; ++i) {
        input += kelvane::keywordText(i);
        // Blanks and line feeds both occur as separators. The last word needs one after it too,
        // since the lexer drops a word that runs into the end of the input.
        input += i % 7 == 0 ? "\n" : " ";
    }
    std::istringstream in(input);
    kelvane::TarvoLexer lexer(in);
    for (int i = 0; i < kelvane::kKeywordCount; ++i) {
        EXPECT_EQ(lexer.nextToken(), kelvane::kFirstKeyword + i) << kelvane::keywordText(i);
    }
    EXPECT_EQ(lexer.nextToken(), kelvane::kEndOfInput);
}

}  // namespace
