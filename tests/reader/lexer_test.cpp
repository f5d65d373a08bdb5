/*
 * Runs short texts through TarvoLexer and checks the token codes, values and line counts that come
 * out. A table of inputs goes through scanAll, which calls nextToken until the end of input and
 * lets describe turn each result into a string; the table is then run again with CR LF line ends.
 * Other tests put tokens across a ByteSource chunk boundary, feed long values from a stream that
 * yields its bytes in pieces, or check the position that reportError records. The value lives in
 * the lexer and later tokens overwrite it, so it has to be read before the next call of nextToken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "reader/byte_source.h"
#include "reader/keywords.h"
#include "reader/tarvo_lexer.h"
#include "support/printed_diagnostics.h"

using kelvane::ByteSource;
using kelvane::TarvoLexer;

namespace {

using namespace std::string_literals;

// One token as "<kind> <value> #<line counter after it>".
std::string describe(int code, TarvoLexer& lexer) {
    std::ostringstream out;
    const auto& value = lexer.tokenValue();
    switch (code) {
        case kelvane::kEndOfInput: out << "END"; break;
        case kelvane::kInteger: out << "INT " << value.integer; break;
        case kelvane::kReal: out << "REAL " << value.real; break;
        case kelvane::kString: out << "STR " << value.text; break;
        case kelvane::kText: out << "TEXT " << value.text; break;
        case kelvane::kOther: out << "OTHER"; break;
        case kelvane::kOpen: out << '('; break;
        case kelvane::kClose: out << ')'; break;
        case kelvane::kComma: out << ','; break;
        case kelvane::kAt: out << '@'; break;
        default:
            // Codes from kFirstKeyword on are keywords, and their distance from it is the index
            // that keywordText takes. A lower code not named above prints as a bare number, so it
            // shows up in the failure message as what it is.
            if (code < kelvane::kFirstKeyword) {
                out << "CODE " << code;
            } else {
                out << "KW " << kelvane::keywordText(code - kelvane::kFirstKeyword);
            }
    }
    // The counter is read after the whole token has been scanned, so line feeds taken in by the
    // token count already: "|abc\n" gives "TEXT abc #1".
    out << " #" << lexer.lineNumber();
    return out.str();
}

// Gives one entry per token, the end of input included, so each expected list closes with an END
// entry. The attached diagnostics must stay empty: odd input shows as kOther or a shortened value,
// not as a message.
std::vector<std::string> scanAll(const std::string& input) {
    std::istringstream in(input);
    kelvane::Diagnostics messages;
    TarvoLexer lexer(in, &messages);
    std::vector<std::string> tokens;
    for (;;) {
        const int code = lexer.nextToken();
        tokens.push_back(describe(code, lexer));
        if (code == kelvane::kEndOfInput) break;
    }
    EXPECT_EQ(lexer.nextToken(), kelvane::kEndOfInput) << "end of input must stick";
    EXPECT_TRUE(messages.empty());
    return tokens;
}

using Tokens = std::vector<std::string>;

// The input is a std::string because some cases hold NUL bytes, at which a plain char pointer
// would end.
struct ScanCase {
    const char* name;
    std::string input;
    Tokens tokens;
};

// A digit run of exactly the longest accepted length. A minus sign counts towards the limit, so
// the longest negative number gives up one digit for it, and one digit more turns the whole run
// into a single kOther. It must be defined above kScanCases, whose initialisers read it.
const std::string kLong(TarvoLexer::kMaxTokenLength, '7');
// The longest comment or text line, counted without its leading mark and its line end. With one
// byte more the lexer gives kOther and scans on from the byte beyond the limit, which is why the
// overlong cases still see the ( as a token.
const std::string kLine(TarvoLexer::kMaxLineLength, 'x');

// Each expected entry carries the counter as it stands after the token. For "\n(\n\n)\n" that is 1
// at the first bracket, 3 at the second after two more line feeds, and 4 at the end. Many inputs
// close with " )" because an identifier or number that touches the end of the input yields no
// token, and because the bracket shows that scanning resumes at the right byte.
const ScanCase kScanCases[] = {
    {"punctuation and blanks",
     "( ) , @\t\v\f\r$",
     {"( #0", ") #0", ", #0", "@ #0", "OTHER #0", "END #0"}},
    {"line feeds counted in blanks", "\n(\n\n)\n", {"( #1", ") #3", "END #4"}},
    {"keywords are case-sensitive",
     "TRUE true FALSE false True )",
     {"KW TRUE #0", "KW true #0", "KW FALSE #0", "KW false #0", "OTHER #0", ") #0", "END #0"}},
    {"underscores matter",
     "Class_Category ClassCategory _x )",
     {"KW Class_Category #0", "OTHER #0", "OTHER #0", ") #0", "END #0"}},
    {"reserved words are keywords",
     "category part )",
     {"KW category #0", "KW part #0", ") #0", "END #0"}},
    {"identifier at end of file is lost", "( object", {"( #0", "END #0"}},
    {"integers",
     "0 42 -17 007)",
     {"INT 0 #0", "INT 42 #0", "INT -17 #0", "INT 7 #0", ") #0", "END #0"}},
    {"digits then letters", "12xyz )", {"INT 12 #0", "OTHER #0", ") #0", "END #0"}},
    {"minus starts a number", "1-2 )", {"INT 1 #0", "INT -2 #0", ") #0", "END #0"}},
    {"lone minus is zero", "- )", {"INT 0 #0", ") #0", "END #0"}},
    {"plus and dot start nothing",
     "+5 .5 )",
     {"OTHER #0", "INT 5 #0", "OTHER #0", "INT 5 #0", ") #0", "END #0"}},
    {"reals",
     "1.5 1e5 1. 1.2.3 1.0-2 -0.25 3E2 )",
     {"REAL 1.5 #0", "REAL 100000 #0", "REAL 1 #0", "REAL 1.2 #0", "REAL 1 #0", "REAL -0.25 #0",
      "REAL 300 #0", ") #0", "END #0"}},
    {"real without a number keeps the last value",
     "2.5 -e -. )",
     {"REAL 2.5 #0", "REAL 2.5 #0", "REAL 2.5 #0", ") #0", "END #0"}},
    {"number at end of file is lost", "( 12", {"( #0", "END #0"}},
    {"real at end of file is lost", "( 1.5", {"( #0", "END #0"}},
    {"integers clamp to 32 bits",
     "2147483647 2147483648 -2147483648 -2147483649 99999999999999999999 )",
     {"INT 2147483647 #0", "INT 2147483647 #0", "INT -2147483648 #0", "INT -2147483648 #0",
      "INT 2147483647 #0", ") #0", "END #0"}},
    {"longest number", "-" + kLong.substr(1) + " )", {"INT -2147483648 #0", ") #0", "END #0"}},
    {"overlong number", kLong + "7 )", {"OTHER #0", ") #0", "END #0"}},
    {"overlong real", "1." + kLong + " )", {"OTHER #0", ") #0", "END #0"}},
    {"overlong identifier is one token",
     std::string(100000, 'a') + " )",
     {"OTHER #0", ") #0", "END #0"}},
    {"string escapes",
     R"("a\"b" "a\\b" "a\nb" "\"" "x\y" "z\)",
     {"STR a\"b #0", "STR a\\b #0", "STR a\\nb #0", "STR \" #0", "STR x\\y #0", "END #0"}},
    {"empty string", R"("" ))", {"STR  #0", ") #0", "END #0"}},
    {"string across lines", "\"one\ntwo\" )", {"STR one\ntwo #1", ") #1", "END #1"}},
    {"backslash before line feed", "\"a\\\nb\" )", {"STR a\\\nb #1", ") #1", "END #1"}},
    {"string ends at NUL", std::string("\"ab\0cd\" )", 9), {"STR ab #0", ") #0", "END #0"}},
    // Past its first NUL a string is only scanned: escapes, line feeds and a
    // long run of NULs still end it and count where they did.
    {"string past NUL still scanned",
     "\"ab" + std::string(200000, '\0') + "\n\\\"c\nd\" \"e\" )",
     {"STR ab #2", "STR e #2", ") #2", "END #2"}},
    {"text ends at NUL", "|a\0b\n|c\nx"s, {"TEXT a #2", "END #2"}},
    {"text ends at NUL in a later line", "|ab\n|c\0d\n|e\n)"s, {"TEXT ab\nc #3", ") #3", "END #3"}},
    {"unterminated string", "( \"abc\n", {"( #0", "END #1"}},
    {"lone carriage return kept in a string", "\"a\rb\" )", {"STR a\rb #0", ") #0", "END #0"}},
    {"text lines joined", "|first\n|second\nx", {"TEXT first\nsecond #2", "END #2"}},
    {"text then token on the next line", "(|a b\n)", {"( #0", "TEXT a b #1", ") #1", "END #1"}},
    {"indented bar starts a second text",
     "|one\n |two\n)",
     {"TEXT one #1", "TEXT two #2", ") #2", "END #2"}},
    {"empty text lines", "|\n|\n|x\n)", {"TEXT \n\nx #3", ") #3", "END #3"}},
    {"text without final line feed", "|abc", {"END #0"}},
    {"text at end of file", "|abc\n", {"TEXT abc #1", "END #1"}},
    {"lone carriage return dropped in a text", "|a\rb\n)", {"TEXT ab #1", ") #1", "END #1"}},
    {"comments skipped", "# one\n(# two\n#\n)", {"( #1", ") #3", "END #3"}},
    {"comment at end of file with line feed", "( # end\n", {"( #0", "END #1"}},
    {"comment at end of file without line feed", "( # end", {"( #0", "END #0"}},
    {"longest comment line", "#" + kLine + "\n)", {") #1", "END #1"}},
    {"overlong comment line", "#" + kLine + "(\n)", {"OTHER #0", "( #0", ") #1", "END #1"}},
    {"longest text line", "|" + kLine + "\n)", {"TEXT " + kLine + " #1", ") #1", "END #1"}},
    {"overlong text line", "|" + kLine + "(\n)", {"OTHER #0", "( #0", ") #1", "END #1"}},
};

TEST(TarvoLexer, ScansTokensValuesAndLines) {
    for (const auto& c : kScanCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scanAll(c.input), c.tokens);
    }
}

// The expected tokens stay as they were, so a CR LF pair must read as one line feed in strings,
// texts, comments and blanks alike. The longest-line cases also show that the carriage return does
// not count towards kMaxLineLength.
TEST(TarvoLexer, CarriageReturnLineFeedReadsAsLineFeed) {
    for (const auto& c : kScanCases) {
        // An input with a carriage return of its own tests how a lone one is read, which the first
        // test covers.
        if (c.input.find('\r') != std::string::npos) continue;
        if (c.input.find('\n') == std::string::npos) continue;
        SCOPED_TRACE(c.name);
        std::string crlf;
        for (const char ch : c.input) {
            if (ch == '\n') crlf += '\r';
            crlf += ch;
        }
        EXPECT_EQ(scanAll(crlf), c.tokens);
    }
}

TEST(TarvoLexer, CarriageReturnLineFeedSplitAcrossChunks) {
    // The string's carriage return is the last byte of the first chunk.
    const std::string body(ByteSource::kDefaultChunkSize - 2, 'a');
    // The quote and kDefaultChunkSize - 2 letters leave one byte of the chunk for the carriage
    // return. Whether it is dropped depends on the first byte of the next chunk: a line feed there
    // makes the two one line end, while the b of the second input means the carriage return is
    // kept.
    EXPECT_EQ(scanAll("\"" + body + "\r\nb\" )"),
              (Tokens{"STR " + body + "\nb #1", ") #1", "END #1"}));
    EXPECT_EQ(scanAll("\"" + body + "\rb\" )"),
              (Tokens{"STR " + body + "\rb #0", ") #0", "END #0"}));
    // A comment line and blank lines straddling the boundary.
    const std::string comment = std::string(ByteSource::kDefaultChunkSize - 9, ' ') + "#comment";
    // kDefaultChunkSize - 9 blanks and the 8 bytes of "#comment" again put the carriage return
    // last in the chunk. The two line ends must count as two, the first closing the comment and
    // the second being a blank line.
    EXPECT_EQ(scanAll(comment + "\r\n\r\n)"), (Tokens{") #2", "END #2"}));
    EXPECT_EQ(scanAll(std::string(ByteSource::kDefaultChunkSize - 1, ' ') + "\r\n\r\n)"),
              (Tokens{") #2", "END #2"}));
}

// The quoted number is the count of line feeds passed when reportError is called: 0 before the
// first token and 2 after the closing bracket. The line feed behind that bracket has not been read
// yet and does not count.
TEST(TarvoLexer, ReportErrorQuotesTheLineCounter) {
    std::istringstream in("(\n\n)\n");
    kelvane::Diagnostics messages;
    TarvoLexer lexer(in, &messages);
    lexer.reportError("Syntax error");
    EXPECT_EQ(lexer.nextToken(), kelvane::kOpen);
    EXPECT_EQ(lexer.nextToken(), kelvane::kClose);
    lexer.reportError("Parser stack overflow");
    EXPECT_EQ(kelvane::testing::printed(messages).messages,
              "Parser cannot continue: Syntax error near line #0\n"
              "Parser cannot continue: Parser stack overflow near line #2\n");
}

// A parser message knows its line and, where the line began in the bytes at
// hand or is the input's first, the column after the last token read.
TEST(TarvoLexer, ParserMessagesKnowTheirLineAndColumn) {
    const std::size_t chunk = kelvane::ByteSource::kDefaultChunkSize;
    struct Case {
        const char* title;
        std::string input;
        int tokens;
        // Counted from 1, unlike lineNumber(): after both tokens of "(\n  )" the counter is 1 and
        // the message's line is 2.
        std::int64_t line;
        // Counted from 1 and one past the last byte read: "abc" fills columns 1 to 3, so 4 is
        // expected. It is 0 where the start of the line is no longer at hand.
        int column;
    };
    const Case cases[] = {
        {"the first line", "abc def", 1, 1, 4},
        {"a later line", "(\n  )", 2, 2, 4},
        {"the first line, at the end of the first chunk", std::string(chunk - 1, ' ') + "y", 1, 1,
         static_cast<int>(chunk) + 1},
        {"a first line longer than a chunk", std::string(chunk + 10, ' ') + "y", 1, 1, 0},
        {"a line that began in an earlier chunk", "\n" + std::string(chunk + 10, ' ') + "y", 1, 2,
         0},
        {"a line that began in an earlier chunk, its end in this one",
         "\n" + std::string(chunk + 10, ' ') + "y\n z", 2, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::istringstream in(c.input);
        kelvane::Diagnostics messages;
        TarvoLexer lexer(in, &messages);
        // The codes are not checked. In the cases that end in y or z the last call meets the end
        // of input, as an identifier there is lost, yet the position still stands after that
        // letter.
        for (int i = 0; i < c.tokens; ++i) lexer.nextToken();
        lexer.reportError("Syntax error");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.back().line, c.line);
        EXPECT_EQ(messages.back().column, c.column);
    }
}

// A stream that tells nothing of what is still to come and hands its bytes
// out a few at a time, like a pipe.
class TrickleBuffer : public std::streambuf {
public:
    explicit TrickleBuffer(std::string text) : text_(std::move(text)) {}

protected:
    // Called once the last piece is used up. It returns the first byte of the new piece without
    // consuming it, and to_int_type keeps a byte of value 255 from looking like eof(). Seeking is
    // not overridden, so asking this stream for its length fails.
    int_type underflow() override {
        if (next_ == text_.size()) return traits_type::eof();
        const std::size_t count = std::min<std::size_t>(4093, text_.size() - next_);
        char* begin = text_.data() + next_;
        setg(begin, begin, begin + count);
        next_ += count;
        return traits_type::to_int_type(*begin);
    }

private:
    std::string text_;
    // Offset of the first byte not yet handed out; 5000 bytes would go out as 4093 and then 907.
    std::size_t next_ = 0;
};

// Strings and texts longer than the scanner's long-text line, from a file-like
// stream that knows its length and from one that does not, with line ends of
// both kinds and a NUL that ends what is kept.
TEST(TarvoLexer, LongStringsAndTextsFromAnyStream) {
    const std::size_t kLength = 3 * TarvoLexer::kLongText + 5;
    std::string line(99, 'w');
    // The barred lines with CR LF are the input. As a text they give `text`, without bars; inside
    // quotes they give `folded`, where the bars stay and only the line ends change.
    std::string text, textInput, folded;
    while (text.size() < kLength) {
        textInput += "|" + line + "\r\n";
        folded += "|" + line + "\n";
        text += line + "\n";
    }
    // A text's value has no line feed after its last line, just as "|first\n|second\n" gives
    // "first\nsecond". The line count below adds 1 for the one removed here.
    text.pop_back();
    const std::string string(kLength, 's');
    struct Case {
        const char* name;
        std::string input;
        int code;
        std::string value;
        int lines;
    };
    const int textLines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    // The string cut at NUL keeps only its first half but is still scanned to its closing quote,
    // so the bracket after it must be the next token, as in the other cases.
    const Case cases[] = {
        {"string", "\"" + string + "\" )", kelvane::kString, string, 0},
        {"string with escapes", "\"\\\"" + string + "\\\\\" )", kelvane::kString,
         "\"" + string + "\\", 0},
        {"string cut at NUL", "\"" + string + std::string(1, '\0') + string + "\" )",
         kelvane::kString, string, 0},
        {"string of CR LF lines", "\"" + textInput + "\" )", kelvane::kString, folded, textLines},
        {"text of CR LF lines", textInput + ")", kelvane::kText, text, textLines},
    };
    for (const Case& c : cases) {
        for (const bool trickle : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (trickle ? ", trickled" : ", whole"));
            std::istringstream whole(c.input);
            TrickleBuffer pieces(c.input);
            std::istream trickled(&pieces);
            TarvoLexer lexer(trickle ? trickled : static_cast<std::istream&>(whole));
            ASSERT_EQ(lexer.nextToken(), c.code);
            EXPECT_EQ(lexer.tokenValue().text.length(), c.value.size());
            EXPECT_TRUE(lexer.tokenValue().text.view() == c.value);
            EXPECT_EQ(lexer.lineNumber(), c.lines);
            EXPECT_EQ(lexer.nextToken(), kelvane::kClose);
            EXPECT_EQ(lexer.nextToken(), kelvane::kEndOfInput);
        }
    }
}

// A token that lies whole in its chunk is read where it lies, one that runs
// into the next chunk piece by piece: both read alike wherever the chunk
// boundary falls, also just before or after the token.
TEST(TarvoLexer, TokensReadAlikeAcrossTheChunkBoundary) {
    // The last entry passes its length, 8, because a std::string made from the literal alone would
    // end at the NUL.
    const std::string tokens[] = {"12345",
                                  "-7",
                                  "-",
                                  "1.5e3",
                                  "3.25",
                                  "2.5e99",
                                  "Class_Category",
                                  "notakeyword",
                                  "\"quoted text\"",
                                  "\"a\\\"b\"",
                                  "|a text line\r\n",
                                  "# comment\r\n",
                                  "|two\n|lines\n",
                                  "|\n|\n|empty lines\n",
                                  std::string("|a\0b\n|c\n", 8)};
    for (const std::string& token : tokens) {
        const Tokens expected = scanAll(token + " )");
        // `before` is how many bytes lie between the start of the token and the end of the first
        // chunk. At 0 the token opens the second chunk, at token.size() it ends exactly with the
        // first, and one more also fits the blank behind it. For "-7" this gives four runs, with
        // `before` from 0 to 3.
        for (std::size_t before = 0; before <= token.size() + 1; ++before) {
            SCOPED_TRACE(token + ", " + std::to_string(before) + " bytes before the boundary");
            const std::size_t padding = ByteSource::kDefaultChunkSize - before;
            // The padding is blank lines, so the line counter moves on by its size.
            Tokens got = scanAll(std::string(padding, '\n') + token + " )");
            // Takes the padding's line feeds off each counter so that the entries match the
            // unpadded scan. With a padding of 100, "INT 12345 #100" becomes "INT 12345 #0".
            // Searching from the end finds the mark that describe wrote, even if a value holds a #
            // itself.
            for (std::string& line : got) {
                const std::size_t mark = line.rfind('#');
                line = line.substr(0, mark + 1) +
                       std::to_string(std::stoul(line.substr(mark + 1)) - padding);
            }
            EXPECT_EQ(got, expected);
        }
    }
}

// The integer replaces only the integer field, so the earlier string's text stays. The bracket,
// the unknown word and the string cut off by the end of input change neither field, so only the
// token's code tells whether a value belongs to it.
TEST(TarvoLexer, TokensWithoutValueKeepThePreviousValue) {
    std::istringstream in("\"kept\" 12 ( unterminated \"abc");
    TarvoLexer lexer(in);
    EXPECT_EQ(lexer.nextToken(), kelvane::kString);
    EXPECT_EQ(lexer.nextToken(), kelvane::kInteger);
    EXPECT_EQ(lexer.nextToken(), kelvane::kOpen);
    EXPECT_EQ(lexer.nextToken(), kelvane::kOther);
    EXPECT_EQ(lexer.nextToken(), kelvane::kEndOfInput);
    EXPECT_EQ(lexer.tokenValue().text, "kept");
    EXPECT_EQ(lexer.tokenValue().integer, 12);
}

}  // namespace
