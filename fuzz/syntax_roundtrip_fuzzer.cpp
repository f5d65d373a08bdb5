// Fuzz target: arbitrary bytes read losslessly. Whatever the bytes, the read
// ends with a tree or a failure with its place; a tree's spans hold and it
// writes the bytes back exactly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "syntax/syntax_tree.h"
#include "syntax/syntax_tree_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto result = kelvane::syntax::SyntaxTree::read(text);
    if (const auto* error = std::get_if<kelvane::syntax::SyntaxError>(&result)) {
        if (error->offset > size || error->line < 1 || error->column < 1) std::abort();
        return 0;
    }
    const auto& tree = std::get<kelvane::syntax::SyntaxTree>(result);
    const std::string fault = kelvane::syntax::treeFault(tree);
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
