// The model generator, run as benchmarks run it: for every shape the same
// arguments give the same bytes, the model is read without any reader message
// and compares identical with itself, and a revision changes few lines yet
// compares with its base as added, deleted, moved, renamed and changed elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "cli/cli_support.h"
#include "loader/tarvo_reader.h"
#include "model/design.h"
#include "reader/id_map.h"
#include "reader/reader_diagnostics.h"

namespace kelvane::cli {
namespace {

// Each test works in its own Sandbox, runs the generator there as a separate program through
// modelgen(), and judges it by exit status, error text and the files it leaves. The shape test
// generates a model twice and then revises it; the view counts reported by the first run and the
// revision set the reader's map size for both the in-process reads and the comparisons. The other
// test gives --revise inputs that it has to refuse. Later steps read files that earlier steps
// wrote, so the order inside a test matters.
constexpr std::size_t kMegabyte = 1 << 20;

RunResult modelgen(const Sandbox& box, const std::vector<std::string>& args) {
    return box.runProgram(KELVANE_MODELGEN, args);
}

// The "numbered-views=<n>" the generator reports: the id map size the reader needs.
std::size_t numberedViews(const std::string& line) {
    std::size_t at = line.find("numbered-views=");
    // 15 is the length of "numbered-views=", so stoul starts at the first digit and stops after
    // the last one. A line without the entry gives 0, which the maximum in dictionaryOption
    // absorbs.
    return at == std::string::npos ? 0 : std::stoul(line.substr(at + 15));
}

// One option serves both files of a comparison, so it takes the larger of the two reported counts,
// but never less than the default capacity.
std::string dictionaryOption(const RunResult& a, const RunResult& b) {
    return "-z" + std::to_string(std::max<std::size_t>(
                      {IdMap::kDefaultCapacity, numberedViews(a.out), numberedViews(b.out)}));
}

// Reader warnings are only counted, never printed: the count of a read is the
// one way to see them. -1 when the read failed.
int readerMessages(const std::filesystem::path& file, std::size_t dictionary) {
    // Binary mode keeps Windows from translating line ends, so the reader sees the bytes as
    // generated.
    std::ifstream in(file, std::ios::binary);
    ReadOptions options;
    options.dictionarySize = dictionary;
    ReaderDiagnostics diagnostics;
    Design design;
    TarvoReader reader(design, diagnostics, options);
    return reader.read(in) ? diagnostics.messageCount() : -1;
}

// The share of the lines of `revised` that `base` does not have as often.
double newLineShare(const std::string& base, const std::string& revised) {
    std::unordered_map<std::string, int> lines;
    std::istringstream baseLines(base), revisedLines(revised);
    for (std::string line; std::getline(baseLines, line);) ++lines[line];
    std::size_t total = 0, fresh = 0;
    // A line that base lacks enters the map as 0 and drops to -1, so it counts as fresh. With base
    // lines a, b, b and revised lines b, a, b, b, c, the third b and the c are fresh, giving 2 of
    // 5, or 0.4. A line that only moved is not counted.
    for (std::string line; std::getline(revisedLines, line); ++total)
        if (--lines[line] < 0) ++fresh;
    return total ? static_cast<double>(fresh) / static_cast<double>(total) : 0;
}

class ModelgenShape : public ::testing::TestWithParam<const char*> {};

TEST_P(ModelgenShape, WritesReadableModelsAndRevisionsOfThem) {
    Sandbox box;
    const std::vector<std::string> args = {"--size", "1", "--shape", GetParam(), "--seed", "5"};
    auto withOutput = [&](const std::string& file) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"-o", file});
        return all;
    };
    RunResult made = modelgen(box, withOutput("base.tarvo"));
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_EQ(modelgen(box, withOutput("again.tarvo")).status, 0);
    std::string base = box.read("base.tarvo");
    // Comparing inside EXPECT_TRUE keeps a failure from printing two models of a megabyte each.
    EXPECT_TRUE(base == box.read("again.tarvo")) << "the same arguments gave other bytes";
    EXPECT_NEAR(static_cast<double>(base.size()), kMegabyte, 0.05 * kMegabyte);

    RunResult revised =
        modelgen(box, {"--revise", "0.05", "--from", "base.tarvo", "-o", "revised.tarvo"});
    ASSERT_EQ(revised.status, 0) << revised.err;
    // substr(2) drops the "-z", so the in-process reader gets the same size as the comparisons
    // below.
    std::size_t dictionary = std::stoul(dictionaryOption(made, revised).substr(2));
    // Expecting exactly 0 also catches a failed read, which gives -1.
    EXPECT_EQ(readerMessages(box.dir() / "base.tarvo", dictionary), 0);
    EXPECT_EQ(readerMessages(box.dir() / "revised.tarvo", dictionary), 0);
    EXPECT_LT(newLineShare(base, box.read("revised.tarvo")), 0.15);

    // The exit status runs opposite to that of diff: 1 when nothing differs, 0 when differences
    // were reported.
    RunResult same = box.run(
        {"-B", dictionaryOption(made, revised), "-o", "same.txt", "base.tarvo", "base.tarvo"});
    EXPECT_EQ(same.status, 1);
    EXPECT_EQ(same.err, "");
    RunResult differ = box.run(
        {"-B", dictionaryOption(made, revised), "-o", "differ.txt", "revised.tarvo", "base.tarvo"});
    EXPECT_EQ(differ.status, 0);
    EXPECT_EQ(differ.err, "");
    std::string report = box.read("differ.txt");
    for (const char* entry : {" Added\n", " Deleted\n", " relocated from ",
                              "Attribute <Name> changed to ", " Modified\n"})
        EXPECT_NE(report.find(entry), std::string::npos) << "no \"" << entry << "\" in the report";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ModelgenShape,
                         ::testing::Values("mixed", "wide-category", "many-views",
                                           "unnamed-relationships", "big-documentation"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's test name, so "wide-category" becomes wide_category.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(Modelgen, RevisesOnlyUneditedModelsItWrote) {
    Sandbox box;
    ASSERT_EQ(modelgen(box, {"--size", "1", "-o", "base.tarvo"}).status, 0);
    box.write("plain.tarvo", "(object Tarvo\n    version \t40)\n");
    // The appended line leaves the first line intact, so the model still names its origin but no
    // longer matches what that line describes.
    box.write("edited.tarvo", box.read("base.tarvo") + "# one more line\n");
    // This revision has to succeed, because its output is the input of the third case below.
    ASSERT_EQ(
        modelgen(box, {"--revise", "0.1", "--from", "base.tarvo", "-o", "revised.tarvo"}).status,
        0);
    struct Case {
        const char* from;
        const char* complaint;
    };
    for (const Case& c :
         {Case{"plain.tarvo", "was not written by kelvane-modelgen"},
          Case{"edited.tarvo", "is not the model its first line describes"},
          Case{"revised.tarvo", "is itself a revision"}, Case{"absent.tarvo", "cannot read"}}) {
        RunResult refused = modelgen(box, {"--revise", "0.1", "--from", c.from, "-o", "out.tarvo"});
        EXPECT_EQ(refused.status, 2) << c.from;
        EXPECT_NE(refused.err.find(c.complaint), std::string::npos) << refused.err;
        // The cases share one output name, so a file left by one refusal would also fail the cases
        // after it.
        EXPECT_FALSE(box.exists("out.tarvo")) << c.from;
    }
}

}  // namespace
}  // namespace kelvane::cli
