// Runs started with standard output or error closed: what would have gone
// there is lost, and nothing of it lands in the report or the log.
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
        const RunResult r = box.runProgram(
            "/bin/sh",
            {"-c", "\"$0\" " + c.options + " input.tarvo truncated.tarvo " + c.closing + "; echo $? >status",
             KELVANE_BINARY});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(box.read("status"), "2\n");
        EXPECT_EQ(box.read("Kelvane.out"), report);
        EXPECT_EQ(box.read("kelvane.log"), c.log);
    }
}

}  // namespace
}  // namespace kelvane::cli
