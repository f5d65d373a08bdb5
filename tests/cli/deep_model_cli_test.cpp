// Whole runs on category trees far deeper than the stack: a chain of
// categories that one unit file nests level by level is read, compared and
// reported like any other model.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "cli/cli_support.h"

namespace kelvane::cli {
namespace {

// Deeper than the stack allows one frame per level in any build.
constexpr int kDepth = 60000;

// Each side's unit file is found through its own path map.
const std::string kMainModel =
    "(object Tarvo version 40)\n"
    "(object Design \"Deep\"\n"
    "    root_category (object Class_Category \"Logical View\"\n"
    "        logical_models (list unit_reference_list\n"
    "            (object Class_Category \"C0\" is_unit TRUE file_name \"$SIDE/chain.unit\"))))\n";

// Each top-level category of the unit fills the one the previous level named,
// so the file is flat while the tree is `depth` levels deep; `leaf` is what the
// deepest category holds.
std::string chainUnit(int depth, const std::string& leaf) {
    std::ostringstream unit;
    unit << "(object Tarvo version 40)\n";
    for (int level = 0; level < depth; ++level) {
        unit << "(object Class_Category \"C" << level
             << "\" logical_models (list unit_reference_list";
        if (level + 1 < depth) unit << " (object Class_Category \"C" << level + 1 << "\")";
        if (level + 1 == depth) unit << leaf;
        unit << "))\n";
    }
    return unit.str();
}

struct Chain {
    int depth;
    std::string leaf;
};

RunResult compareChains(const Sandbox& box, const Chain& input, const Chain& reference) {
    box.write("new.tarvo", kMainModel);
    box.write("old.tarvo", kMainModel);
    std::filesystem::create_directories(box.dir() / "new");
    std::filesystem::create_directories(box.dir() / "old");
    box.write("new/chain.unit", chainUnit(input.depth, input.leaf));
    box.write("old/chain.unit", chainUnit(reference.depth, reference.leaf));
    return box.run({"-B", "-d", "-p", "SIDE=new", "-r", "SIDE=old", "-o", "report.txt", "new.tarvo",
                    "old.tarvo"});
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// The line of a category at `level` of the chain (C0 right below the root).
std::string categoryLine(int level, const std::string& verb) {
    const int depth = level + 1;
    return std::string(static_cast<std::size_t>(std::min(3 * depth, 255)), ' ') + "Category \"C" +
           std::to_string(level) + "\" (Public) " + verb;
}

TEST(DeepModelCli, ChangeAtTheBottomIsReportedThroughEveryLevel) {
    Sandbox box;
    const RunResult run = compareChains(box, {kDepth, " (object Class \"Leaf\")"}, {kDepth, ""});
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const std::vector<std::string> report = lines(box.read("report.txt"));
    ASSERT_EQ(report.size(), 4u + 1u + kDepth + 1u + 2u);
    EXPECT_EQ(report[4], "Category \"<Root>\" (Public) Modified");
    EXPECT_EQ(report[5], categoryLine(0, "Modified"));
    EXPECT_EQ(report[5 + kDepth - 1], categoryLine(kDepth - 1, "Modified"));
    EXPECT_EQ(report[5 + kDepth], std::string(255, ' ') + "Class \"Leaf\" (Public) Added");
    EXPECT_EQ(report.back(), "Done.");
}

TEST(DeepModelCli, IdenticalDeepModelsAreIdentical) {
    Sandbox box;
    const RunResult run = compareChains(box, {kDepth, ""}, {kDepth, ""});
    ASSERT_EQ(run.status, 1) << run.err.substr(0, 2000);
    EXPECT_EQ(lines(box.read("report.txt")).at(3), "Models are identical");
}

TEST(DeepModelCli, AddedDeepChainListsEveryLevel) {
    Sandbox box;
    const RunResult run = compareChains(box, {kDepth, ""}, {1, ""});
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const std::vector<std::string> report = lines(box.read("report.txt"));
    ASSERT_EQ(report.size(), 4u + 2u + (kDepth - 1) + 2u);
    EXPECT_EQ(report[5], categoryLine(0, "Modified"));
    EXPECT_EQ(report[6], categoryLine(1, "Added"));
    EXPECT_EQ(report[5 + kDepth - 1], categoryLine(kDepth - 1, "Added"));
}

TEST(DeepModelCli, DeletedDeepChainIsOneLine) {
    Sandbox box;
    const RunResult run = compareChains(box, {1, ""}, {kDepth, ""});
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const std::vector<std::string> report = lines(box.read("report.txt"));
    ASSERT_EQ(report.size(), 4u + 3u + 2u);
    EXPECT_EQ(report[6], categoryLine(1, "Deleted"));
}

}  // namespace
}  // namespace kelvane::cli
