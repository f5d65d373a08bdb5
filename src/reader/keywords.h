// The reserved words of the model file format, in ascending byte order, and
// the look-up that turns an identifier into its keyword token code.
#pragma once

#include <cstddef>
#include <string_view>

namespace kelvane {

inline constexpr int kKeywordCount = 386;
// Longer identifiers can never be keywords.
inline constexpr std::size_t kMaxKeywordLength = 30;

// Keyword at `position` (0 .. kKeywordCount - 1) of the table.
std::string_view keywordText(int position);

// kFirstKeyword + position for a keyword, kOther for any other identifier.
// Case-sensitive: "TRUE" and "true" are distinct keywords, "True" is none.
int keywordCode(std::string_view identifier);

}  // namespace kelvane
