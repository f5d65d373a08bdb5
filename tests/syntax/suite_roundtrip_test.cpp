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
#include "reader/read_options.h"
#include "syntax/scanner_agreement_support.h"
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
            EXPECT_FALSE(modelReaderReads(text))
                << "refused at line " << error->line << ": " << error->message;
            continue;
        }
        const SyntaxTree& tree = std::get<SyntaxTree>(result);
        EXPECT_EQ(treeFault(tree), "");
        EXPECT_EQ(scannerDisagreement(text), "");
    }
}

}  // namespace
}  // namespace kelvane::syntax
