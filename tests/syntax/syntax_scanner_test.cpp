// The lossless reading's scanner on the token texts where a scanner is most
// easily wrong, each held against the model reader's scanner: the same codes,
// and strings and texts with the same content.
#include <gtest/gtest.h>

#include <string>

#include "syntax/scanner_agreement_support.h"

namespace kelvane::syntax {
namespace {

using namespace std::string_literals;

TEST(SyntaxScanner, AgreesWithTheReadersScanner) {
    const std::string cases[] = {
        "12 -7 - -x 1.5 1e+5 2E-3 1.0-2 1.2.3 12xyz 007 -.5 \n",
        "Class class CLASS _brand foo_bar9 Tarvo TRUE True \n",
        "( ) , @ @12 $ % ^ \x80\xff \n",
        std::string(R"("plain" "a\"b" "back\\" "\n" "\x" "\\\"" "")") + "\n",
        "\"two\nlines\" \"cr\r\nlf\" \"lone\rcr\" \n",
        "\"nul\0in\" \0 \n"s,
        "|one\n|two\n |three\n|\n",
        "|cr\r\n|lf\r\n(x)\n",
        "|mid\rline\n",
        "# comment ( \" |\n# crlf\r\nword # end\n",
        "\t\v\f\r x\r\r\n",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(scannerDisagreement(text), "");
    }
}

}  // namespace
}  // namespace kelvane::syntax
