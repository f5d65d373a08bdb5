/*
 * Runs the program with no arguments, with help or version switches and with an invalid one, and
 * pins the exit status, the exact stderr text and what reaches the log.
 */
#include <gtest/gtest.h>

#include "cli/cli_support.h"
#include "support/program_texts.h"

namespace kelvane::cli {
namespace {

using test::kUsage;
using test::kVersionText;

TEST(OptionsCli, NoArgumentsShowsUsageAndCreatesNoLog) {
    Sandbox box;
    RunResult r = box.run({});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "[Usage] " + kUsage + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(box.exists("kelvane.log"));
}

TEST(OptionsCli, HelpAndVersionEndWithStatusThree) {
    Sandbox box;
    RunResult help = box.run({"-h"});
    EXPECT_EQ(help.status, 3);
    EXPECT_EQ(help.err, "[Usage] " + kUsage + "\n");
    // Shares the sandbox with the help run, so the empty log below speaks for both.
    RunResult version = box.run({"-v"});
    EXPECT_EQ(version.status, 3);
    EXPECT_EQ(version.err, "[Program Version] " + kVersionText + "\n");
    // The log is opened (and so created) on every run with arguments, but only batch mode writes to
    // it.
    EXPECT_TRUE(box.exists("kelvane.log"));
    EXPECT_EQ(box.read("kelvane.log"), "");
}

TEST(OptionsCli, InvalidSwitchWithAndWithoutBatchMode) {
    Sandbox box;
    // Seeded text shows that a run keeps the log's content: a truncating open would lose this
    // line.
    box.write("kelvane.log", "earlier run\n");
    // Neither a nor b exists here, and a failed read also gives status 2, so the exact message
    // ties the failure to the switch.
    RunResult shown = box.run({"-x", "a", "b"});
    EXPECT_EQ(shown.status, 2);
    EXPECT_EQ(shown.err, "[Error] *** Error: invalid switch '-x'\n[Usage] " + kUsage + "\n");
    EXPECT_EQ(box.read("kelvane.log"), "earlier run\n");

    // With -B the same messages leave stderr for the end of the log, without their [Error] and
    // [Usage] tags.
    RunResult logged = box.run({"-B", "-x", "a", "b"});
    EXPECT_EQ(logged.status, 2);
    EXPECT_EQ(logged.err, "");
    EXPECT_EQ(box.read("kelvane.log"),
              "earlier run\n*** Error: invalid switch '-x'\n" + kUsage + "\n");
    EXPECT_FALSE(box.exists("Kelvane.out"));
}

}  // namespace
}  // namespace kelvane::cli
