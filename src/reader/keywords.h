// The reserved words of the model file format, in ascending byte order, and
// the look-up that turns an identifier into its keyword token code. The words
// are those of keywords.list; the build writes them into reader/keyword_table.h.
#pragma once

#include <string_view>

#include "reader/keyword_table.h"

namespace kelvane {

// Keyword at `position` (0 .. kKeywordCount - 1) of the table.
std::string_view keywordText(int position);

// kFirstKeyword + position for a keyword, kOther for any other identifier.
// Case-sensitive: "TRUE" and "true" are distinct keywords, "True" is none.
int keywordCode(std::string_view identifier);

}  // namespace kelvane
