// The tokens of a model file's text where they lie in memory, with their byte
// spans, for the lossless reading. They follow the reader's scanner
// (reader/tarvo_lexer.h) byte for byte; this is a scanner of its own because
// that one streams chunks, folds line ends and keeps no positions, and giving
// it spans would put work on the path of every read. The two part only where
// the reader's scanner gives up on a token: an identifier, number, comment or
// text line that is overlong, or that the end of the file cuts, is one token
// here, where that scanner gives OTHER or ends the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvane::syntax {

enum class TokenKind : std::uint8_t {
    kEnd,      // the end of the text
    kOpen,     // (
    kClose,    // )
    kComma,    // ,
    kAt,       // @
    kWord,     // an identifier, keyword or not
    kInteger,  // digits, or a minus sign and digits
    kReal,     // a number with '.', 'e' or 'E' after its digits
    kString,   // "...", quotes included
    kText,     // |... lines, up to the last line's line end
    kOther,    // one byte that starts no token
    kUnterminatedString,
};

struct Token {
    TokenKind kind = TokenKind::kEnd;
    std::size_t begin = 0;
    std::size_t end = 0;
};

class SyntaxScanner {
public:
    explicit SyntaxScanner(std::string_view text) : text_(text) {}

    // The next token after blanks and comments.
    Token next();

private:
    std::size_t scanString(std::size_t at) const;
    std::size_t scanText(std::size_t at) const;

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Whether `gap` holds only blanks and comments: what lies between tokens.
bool isTrivia(std::string_view gap);

// The bytes of a word, as the reader's scanner tells them apart.
inline bool isWordStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
inline bool isWordPart(unsigned char c) { return isWordStart(c) || (c >= '0' && c <= '9'); }
inline bool isBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace kelvane::syntax
