// What every tree must hold whatever its text, for the tests and the fuzz
// target: spans nested in file order, brackets where the groups' spans say,
// nothing but blanks and comments between spans, and the text written back.
#pragma once

#include <string>

#include "syntax/syntax_tree.h"

namespace kelvane::syntax {

// Empty when the tree holds; otherwise the first fault, with its offset.
std::string treeFault(const SyntaxTree& tree);

// The tree in one line: atoms as kind:bytes, the other nodes as kind{...}.
std::string describe(const SyntaxTree& tree, NodeId id);

}  // namespace kelvane::syntax
