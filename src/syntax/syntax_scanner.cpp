#include "syntax/syntax_scanner.h"

namespace kelvane::syntax {
namespace {

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isRealPart(unsigned char c) {
    return isDigit(c) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

// The end of the comment that starts at `at`: its line end, which stays
// outside (a carriage return of its own belongs to the comment).
std::size_t commentEnd(std::string_view text, std::size_t at) {
    const std::size_t feed = text.find('\n', at);
    return feed == std::string_view::npos ? text.size() : feed;
}

}  // namespace

Token SyntaxScanner::next() {
    const auto size = text_.size();
    for (;;) {
        while (pos_ < size && isBlank(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        if (pos_ == size) return Token{TokenKind::kEnd, size, size};
        if (text_[pos_] != '#') break;
        pos_ = commentEnd(text_, pos_);
    }
    const std::size_t begin = pos_;
    const auto c = static_cast<unsigned char>(text_[pos_]);
    TokenKind kind = TokenKind::kOther;
    std::size_t end = begin + 1;
    if (isWordStart(c)) {
        kind = TokenKind::kWord;
        while (end < size && isWordPart(static_cast<unsigned char>(text_[end]))) ++end;
    } else if (isDigit(c) || c == '-') {
        kind = TokenKind::kInteger;
        while (end < size && isDigit(static_cast<unsigned char>(text_[end]))) ++end;
        if (end < size && (text_[end] == '.' || text_[end] == 'e' || text_[end] == 'E')) {
            kind = TokenKind::kReal;
            ++end;
            while (end < size && isRealPart(static_cast<unsigned char>(text_[end]))) ++end;
        }
    } else {
        switch (c) {
            case '(': kind = TokenKind::kOpen; break;
            case ')': kind = TokenKind::kClose; break;
            case ',': kind = TokenKind::kComma; break;
            case '@': kind = TokenKind::kAt; break;
            case '"':
                end = scanString(begin + 1);
                kind = end == std::string_view::npos ? TokenKind::kUnterminatedString
                                                     : TokenKind::kString;
                if (end == std::string_view::npos) end = size;
                break;
            case '|':
                kind = TokenKind::kText;
                end = scanText(begin + 1);
                break;
            default: break;
        }
    }
    pos_ = end;
    return Token{kind, begin, end};
}

std::size_t SyntaxScanner::scanString(std::size_t at) const {
    // Only \" and \\ are escapes; a backslash before anything else is a byte
    // of its own, and the byte after it is read again.
    for (;;) {
        const std::size_t stop = text_.find_first_of("\"\\", at);
        if (stop == std::string_view::npos) return stop;
        if (text_[stop] == '"') return stop + 1;
        at = stop + 1;
        if (at < text_.size() && (text_[at] == '"' || text_[at] == '\\')) ++at;
    }
}

std::size_t SyntaxScanner::scanText(std::size_t at) const {
    // A text goes on while a line starts with a bar in its very first column;
    // it ends before the line end of its last line (CR LF or LF).
    for (;;) {
        const std::size_t feed = text_.find('\n', at);
        if (feed == std::string_view::npos) return text_.size();
        if (feed + 1 < text_.size() && text_[feed + 1] == '|') {
            at = feed + 2;
            continue;
        }
        return feed > at && text_[feed - 1] == '\r' ? feed - 1 : feed;
    }
}

bool isTrivia(std::string_view gap) {
    for (std::size_t at = 0; at < gap.size();) {
        const auto c = static_cast<unsigned char>(gap[at]);
        if (isBlank(c)) {
            ++at;
        } else if (c == '#') {
            at = commentEnd(gap, at);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace kelvane::syntax
