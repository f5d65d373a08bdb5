// The lossless reading's scanner held against the model reader's: the same
// token codes in the same order, and the same content for strings and texts.
#pragma once

#include <string>

namespace kelvane::syntax {

// Empty when the two scanners agree on `text` up to the reader's end of
// input; otherwise where and how they part.
std::string scannerDisagreement(const std::string& text);

}  // namespace kelvane::syntax
