// Every model and unit file of the suite and the examples, read losslessly:
// written back it gives its bytes, its spans hold, and its tokens are the
// model reader's scanner's, strings and texts with the same content. A file
// the lossless reading refuses is one the model reader refuses too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "loader/tarvo_reader.h"
#include "model/design.h"
#include "reader/keywords.h"
#include "reader/read_options.h"
#include "reader/tarvo_lexer.h"
#include "syntax/syntax_scanner.h"
#include "syntax/syntax_tree.h"
#include "syntax/syntax_tree_support.h"

namespace kelvane::syntax {
namespace {

std::vector<std::filesystem::path> modelFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* root : {KELVANE_TEST_DATA, KELVANE_EXAMPLES}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".tarvo" || extension == ".unit")) {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The reader's token code for a token of the lossless scanner.
int readerCode(const Token& token, std::string_view text) {
    switch (token.kind) {
        case TokenKind::kOpen: return kOpen;
        case TokenKind::kClose: return kClose;
        case TokenKind::kComma: return kComma;
        case TokenKind::kAt: return kAt;
        case TokenKind::kInteger: return kInteger;
        case TokenKind::kReal: return kReal;
        case TokenKind::kString: return kString;
        case TokenKind::kText: return kText;
        case TokenKind::kWord: return keywordCode(text.substr(token.begin, token.end - token.begin));
        default: return kOther;
    }
}

// The strings and texts of the tree, in file order, as the reader sees them.
std::vector<std::string> contents(const SyntaxTree& tree) {
    std::vector<std::string> out;
    for (NodeId id = 0; id < tree.nodes().size(); ++id) {
        const NodeKind kind = tree.node(id).kind;
        if (kind == NodeKind::kString || kind == NodeKind::kText) out.push_back(tree.content(id));
    }
    return out;
}

bool modelReaderReads(const std::string& text) {
    std::istringstream in(text);
    ReadOptions options;
    Design design;
    return readDesign(design, in, options).valid;
}

TEST(SuiteRoundTrip, EveryModelFileReadsAndWritesBackItsBytes) {
    const auto files = modelFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const std::string text = contentOf(file);
        auto result = SyntaxTree::read(text);
        if (const auto* error = std::get_if<SyntaxError>(&result)) {
            EXPECT_FALSE(modelReaderReads(text)) << "refused at line " << error->line << ": " << error->message;
            continue;
        }
        const SyntaxTree& tree = std::get<SyntaxTree>(result);
        EXPECT_EQ(treeFault(tree), "");

        std::istringstream in(text, std::ios::binary);
        TarvoLexer lexer(in);
        SyntaxScanner scanner(text);
        std::vector<std::string> readerContents;
        for (int count = 0;; ++count) {
            const int code = lexer.nextToken();
            if (code == kEndOfInput) break;
            const Token token = scanner.next();
            ASSERT_EQ(readerCode(token, text), code) << "token " << count << " at byte " << token.begin;
            if (code == kString || code == kText) readerContents.push_back(lexer.tokenValue().text.str());
        }
        const auto treeContents = contents(tree);
        ASSERT_GE(treeContents.size(), readerContents.size());
        EXPECT_TRUE(std::equal(readerContents.begin(), readerContents.end(), treeContents.begin()));
    }
}

}  // namespace
}  // namespace kelvane::syntax
