// The generator's shapes read losslessly: each model and a revision of it,
// with line feeds and again with CR LF, give back their bytes and hold their
// spans, and every class the model has is found by its identity.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "cli/cli_support.h"
#include "syntax/syntax_tree.h"
#include "syntax/syntax_tree_support.h"

namespace kelvane::cli {
namespace {

using syntax::SyntaxError;
using syntax::SyntaxTree;

std::string withCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void expectLossless(const std::string& text, const std::string& what) {
    SCOPED_TRACE(what);
    auto result = SyntaxTree::read(text);
    if (const auto* error = std::get_if<SyntaxError>(&result)) {
        FAIL() << "line " << error->line << ": " << error->message;
    }
    const SyntaxTree& tree = std::get<SyntaxTree>(result);
    EXPECT_EQ(syntax::treeFault(tree), "");
    // Each class is found with its name, as the merge pairs classes.
    for (syntax::NodeId id = 0; id < tree.nodes().size(); ++id) {
        if (tree.node(id).kind != syntax::NodeKind::kObject) continue;
        const auto identity = tree.identity(id);
        if (identity.kind == syntax::kNoNode || tree.bytes(identity.kind) != "Class") continue;
        ASSERT_FALSE(identity.names.empty()) << "at byte " << tree.node(id).begin;
        ASSERT_FALSE(tree.content(identity.names.front()).empty())
            << "at byte " << tree.node(id).begin;
    }
}

class ModelgenSyntax : public ::testing::TestWithParam<const char*> {};

TEST_P(ModelgenSyntax, ModelsAndRevisionsWriteBackTheirBytes) {
    Sandbox box;
    RunResult made = box.runProgram(KELVANE_MODELGEN, {"--size", "1", "--shape", GetParam(),
                                                       "--seed", "7", "-o", "base.tarvo"});
    ASSERT_EQ(made.status, 0) << made.err;
    RunResult revised = box.runProgram(
        KELVANE_MODELGEN, {"--revise", "0.05", "--from", "base.tarvo", "-o", "revised.tarvo"});
    ASSERT_EQ(revised.status, 0) << revised.err;
    for (const char* name : {"base.tarvo", "revised.tarvo"}) {
        const std::string text = box.readBytes(name);
        expectLossless(text, name);
        expectLossless(withCrLf(text), std::string(name) + " with CR LF");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ModelgenSyntax,
                         ::testing::Values("mixed", "wide-category", "many-views",
                                           "unnamed-relationships", "big-documentation"));

}  // namespace
}  // namespace kelvane::cli
