// Runs started with standard output or error closed: for kelvane, what would
// have gone there is lost, and nothing of it lands in the report or the log;
// kelvane-diff fails when it has something to print there.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_support.h"

namespace kelvane::cli {
namespace {

std::string cliFixture(const std::string& name) { return testData("cli/" + name); }

struct ClosedCase {
    const char* title;
    // Shell redirections that close descriptors of the run.
    std::string closing;
    std::string options;
    std::string log;
};

TEST(ClosedDescriptorCli, NothingMeantForAClosedStreamReachesAFile) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS(
        "descriptors that a shell closed: Wine's own files take their numbers first");
    // The reference model fails to read: a parser message for standard output,
    // notices for standard error.
    const std::string report =
        "Reading \"input.tarvo\" ...\n"
        "Reading \"truncated.tarvo\" (reference model) ...\n";
    const std::string batchLog =
        "+++ Reading \"input.tarvo\" ...\n"
        "+++ Reading \"truncated.tarvo\" (reference model) ...\n"
        "*** Error: Read of reference model failed.\n";
    const ClosedCase cases[] = {
        {"standard output closed", "1>&-", "", ""},
        {"standard error closed", "2>&-", "", ""},
        {"both closed", "1>&- 2>&-", "", ""},
        {"all three closed, batch mode", "0<&- 1>&- 2>&-", "-B", batchLog},
    };
    for (const ClosedCase& c : cases) {
        SCOPED_TRACE(c.title);
        Sandbox box;
        box.write("input.tarvo", cliFixture("order_input.tarvo"));
        box.write("truncated.tarvo", cliFixture("truncated.tarvo"));
        const RunResult r =
            box.runProgram("/bin/sh", {"-c",
                                       "\"$0\" " + c.options + " input.tarvo truncated.tarvo " +
                                           c.closing + "; echo $? >status",
                                       KELVANE_BINARY});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(box.read("status"), "2\n");
        EXPECT_EQ(box.read("Kelvane.out"), report);
        EXPECT_EQ(box.read("kelvane.log"), c.log);
    }
}

// The report of kelvane-diff is its output: with nowhere to go, the run is
// trouble. A run that prints nothing, or prints into a file, needs none.
TEST(ClosedDescriptorCli, DiffFailsWhenWhatItPrintsHasNowhereToGo) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS(
        "descriptors that a shell closed: Wine's own files take their numbers first");
    const std::string cannotWrite = "kelvane-diff: cannot write output '-'\n";
    const std::string git = "--git model.tarvo old.tarvo 1234567 100644 new.tarvo 89abcde 100644";
    struct DiffCase {
        const char* title;
        std::string options;
        // The redirection of standard output.
        std::string output;
        int status;
        std::string err;
        // What -o report.txt holds.
        std::string report{};
    };
    const DiffCase cases[] = {
        {"text", "old.tarvo new.tarvo", ">&-", 2, cannotWrite},
        {"identical models", "old.tarvo old.tarvo", ">&-", 2, cannotWrite},
        {"JSON", "--format=json old.tarvo new.tarvo", ">&-", 2, cannotWrite},
        {"counts", "--stat old.tarvo new.tarvo", ">&-", 2, cannotWrite},
        {"output named -", "-o - old.tarvo new.tarvo", ">&-", 2, cannotWrite},
        {"git's call", git, ">&-", 2, cannotWrite},
        {"git's unmerged path", "--git model.tarvo", ">&-", 2, cannotWrite},
        {"help", "--help", ">&-", 2, cannotWrite},
        {"version on a full device", "--version", ">/dev/full", 2, cannotWrite},
        {"text on a full device", "old.tarvo new.tarvo", ">/dev/full", 2, cannotWrite},
        {"quiet, different", "-q old.tarvo new.tarvo", ">&-", 1, ""},
        {"quiet, identical", "--quiet old.tarvo old.tarvo", ">&-", 0, ""},
        {"quiet, git's call", "-q " + git, ">&-", 0, ""},
        {"into a file", "-o report.txt old.tarvo new.tarvo", ">&-", 1, "",
         "kelvane-diff old.tarvo new.tarvo\n"
         "Category \"<Root>\" (Public) Modified\n"
         "   Class \"Invoice\" (Public) Deleted\n"
         "   Class \"Order\" (Public) Modified\n"
         "      Attribute <Documentation> changed\n"
         "      Operation \"cancel\" Added\n"},
        // The trouble is told once, and is the model's.
        {"a model that fails to read", "old.tarvo truncated.tarvo", ">&-", 2,
         "truncated.tarvo: Parser cannot continue: Syntax error near line #4\n"
         "kelvane-diff: cannot read model 'truncated.tarvo'\n"},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.title);
        Sandbox box;
        box.write("old.tarvo", cliFixture("order_reference.tarvo"));
        box.write("new.tarvo", cliFixture("order_input.tarvo"));
        box.write("truncated.tarvo", cliFixture("truncated.tarvo"));
        const RunResult r = box.runProgram(
            "/bin/sh", {"-c", "\"$0\" " + c.options + " " + c.output + "; echo $? >status",
                        KELVANE_DIFF_BINARY});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(box.read("status"), std::to_string(c.status) + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(box.exists("report.txt") ? box.read("report.txt") : "", c.report);
    }
}

}  // namespace
}  // namespace kelvane::cli
