// The contract between the scanner and the parser: token codes, the value a
// token carries, and the abstract source the parser pulls tokens from.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/string.h"

namespace kelvane {

enum TokenCode : int {
    // The parser's own symbol numbers: 1 and 2 are its error symbols.
    kEndOfInput = 0,
    kInteger = 3,
    kReal = 4,
    kString = 5,
    kText = 6,
    kOther = 7,
    kOpen = 8,   // (
    kClose = 9,  // )
    kComma = 10,
    kAt = 11,
    kFirstKeyword = 12,  // keyword at table position i has code 12 + i
};

// Value of the last INTEGER, REAL, STRING or TEXT token; other tokens leave
// it unchanged. The parser moves `text` out when it takes a STRING or TEXT.
struct TokenValue {
    std::int32_t integer = 0;
    float real = 0.0f;
    String text;
};

class TokenSource {
public:
    virtual ~TokenSource() = default;
    // Code of the next token; kEndOfInput at the end of the input.
    virtual int nextToken() = 0;
    // A parser message ("Syntax error", "Parser stack overflow").
    virtual void reportError(std::string_view message) = 0;

    TokenValue& tokenValue() { return value_; }

protected:
    TokenValue value_;
};

}  // namespace kelvane
