// What a run does to the file its report goes to: it never writes over a file
// it reads, leaves an existing report alone when it ends before reading a
// model, and otherwise replaces the report whole, keeping its mode and links.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/report_target_support.h"
#include "support/program_texts.h"

namespace kelvane::cli {
namespace {

std::string cliFixture(const std::string& name) { return testData("cli/" + name); }

namespace fs = std::filesystem;

using test::kDuplicateCategory;
using test::kFinished;
using test::kInputFailed;
using test::kUsage;

struct RefusalCase {
    const char* title;
    std::string setup;
    std::vector<std::string> args;
    std::string err;
    // The file the report would have destroyed.
    std::string file;
    std::string log;
};

TEST(ReportTargetCli, AReportThatIsAFileTheRunReadsIsRefused) {
    const RefusalCase cases[] = {
        {"the input file",
         "",
         {"-o", "input.tarvo", "input.tarvo", "reference.tarvo"},
         "[Error] *** Error: output file 'input.tarvo' is the input file 'input.tarvo'\n",
         "input.tarvo",
         "an earlier run\n"},
        {"the reference through a symbolic link",
         "ln -s reference.tarvo report.txt",
         {"-o", "report.txt", "input.tarvo", "reference.tarvo"},
         "[Error] *** Error: output file 'report.txt' is the reference file 'reference.tarvo'\n",
         "reference.tarvo",
         "an earlier run\n"},
        {"the input through a second hard link",
         "ln input.tarvo report.txt",
         {"-o", "report.txt", "input.tarvo", "reference.tarvo"},
         "[Error] *** Error: output file 'report.txt' is the input file 'input.tarvo'\n",
         "input.tarvo",
         "an earlier run\n"},
        {"the log, batch mode",
         "",
         {"-B", "-o", "kelvane.log", "input.tarvo", "reference.tarvo"},
         "",
         "kelvane.log",
         "an earlier run\n*** Error: output file 'kelvane.log' is the log file 'kelvane.log'\n"},
        // Unit files are found only while reading; nothing of the report is put in place.
        {"a unit file",
         "",
         {"-d", "-o", "loans.unit", "library.tarvo", "library.tarvo"},
         "[Error] *** Error: output file 'loans.unit' is the unit file 'loans.unit'\n",
         "loans.unit",
         "an earlier run\n"},
        {"a unit file through a link, batch mode",
         "ln -s loans.unit report.txt",
         {"-B", "-d", "-o", "report.txt", "library.tarvo", "library.tarvo"},
         "",
         "loans.unit",
         "an earlier run\n+++ Reading \"library.tarvo\" ...\n"
         "*** Error: output file 'report.txt' is the unit file 'loans.unit'\n"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.title);
        Sandbox box;
        writeModels(box);
        Sandbox original;
        writeModels(original);

        const RunResult r = box.run(c.args, c.setup);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(box.read("kelvane.log"), c.log);
        if (c.file != "kelvane.log") {
            EXPECT_EQ(box.read(c.file), original.read(c.file));
        }
        EXPECT_FALSE(box.exists("Kelvane.out"));
        EXPECT_EQ(hiddenFiles(box), std::vector<std::string>{});
    }
}

struct EndCase {
    const char* title;
    std::vector<std::string> args;
    std::string err;
    // The report's content after the run, which found "an earlier report" there.
    std::string report;
};

TEST(ReportTargetCli, ARunThatReadsNoModelLeavesAnExistingFileAlone) {
    const EndCase cases[] = {
        // -o takes the next argument: the input model would be the report, and
        // the reference is missing.
        {"a report name run into its option",
         {"-oKelvane.out", "input.tarvo", "reference.tarvo"},
         "[Error] *** Error: missing arguments\n[Usage] " + kUsage + "\n",
         "an earlier report\n"},
        {"an empty report name",
         {"-o", "", "input.tarvo", "reference.tarvo"},
         "[Error] *** Error: cannot create output file''\n",
         "an earlier report\n"},
        {"a model file that cannot be opened",
         {"input.tarvo", "absent.tarvo"},
         "[Error] *** Error: cannot open input file 'absent.tarvo'\n",
         "an earlier report\n"},
        {"the unavailable list function",
         {"-l", "input.tarvo"},
         "Sorry, function unavailable.\n" + kFinished,
         "an earlier report\n"},
        // Once a model is read, the report holds what the run wrote, as ever.
        {"a model that fails to read",
         {"duplicate.tarvo", "reference.tarvo"},
         kDuplicateCategory + kInputFailed + kFinished,
         "Reading \"duplicate.tarvo\" ...\n"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.title);
        Sandbox box;
        writeModels(box);
        box.write("Kelvane.out", "an earlier report\n");
        const RunResult r = box.run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(box.read("Kelvane.out"), c.report);
        EXPECT_EQ(box.read("input.tarvo"), cliFixture("order_input.tarvo"));
        EXPECT_EQ(hiddenFiles(box), std::vector<std::string>{});
    }
}

fs::perms permissionsOf(const Sandbox& box, const std::string& name) {
    return fs::status(box.dir() / name).permissions() & fs::perms::mask;
}

TEST(ReportTargetCli, AReplacedReportKeepsItsModeAndANewOneFollowsTheMask) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS("permission bits and the creation mask are POSIX's");
    Sandbox box;
    writeModels(box);
    RunResult r = box.run({"-o", "plain.txt", "input.tarvo", "reference.tarvo"});
    ASSERT_EQ(r.status, 0);
    const std::string report = box.read("plain.txt");

    box.write("kept.txt", "an earlier report\n");
    fs::permissions(box.dir() / "kept.txt", fs::perms(0604));
    r = box.run({"-o", "kept.txt", "input.tarvo", "reference.tarvo"}, "umask 077");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(box.read("kept.txt"), report);
    EXPECT_EQ(permissionsOf(box, "kept.txt"), fs::perms(0604));

    r = box.run({"-o", "new.txt", "input.tarvo", "reference.tarvo"}, "umask 027");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(permissionsOf(box, "new.txt"), fs::perms(0640));
    // Where the run reads no model, the empty report it leaves is new all the same.
    r = box.run({"-o", "empty.txt", "input.tarvo"}, "umask 022");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(box.read("empty.txt"), "");
    EXPECT_EQ(permissionsOf(box, "empty.txt"), fs::perms(0644));
}

// The report takes the place of one name: another name of the file it
// replaces keeps the earlier report.
TEST(ReportTargetCli, AReplacedReportsSecondNameKeepsTheEarlierReport) {
    Sandbox box;
    writeModels(box);
    box.write("kept.txt", "an earlier report\n");
    fs::create_hard_link(box.dir() / "kept.txt", box.dir() / "twin.txt");
    box.write("alone.txt", "an earlier report\n");
    for (const char* name : {"kept.txt", "alone.txt"}) {
        EXPECT_EQ(box.run({"-o", name, "input.tarvo", "reference.tarvo"}).status, 0) << name;
    }
    EXPECT_EQ(box.read("twin.txt"), "an earlier report\n");
    EXPECT_EQ(box.read("kept.txt"), box.read("alone.txt"));
    EXPECT_NE(box.read("kept.txt").find("Done.\n"), std::string::npos);
    EXPECT_EQ(hiddenFiles(box), std::vector<std::string>{});
}

TEST(ReportTargetCli, AReportThroughALinkReplacesTheFileTheLinkNames) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS(
        "Wine shows a symbolic link to a Windows program as the file itself");
    Sandbox reference;
    writeModels(reference);
    ASSERT_EQ(reference.run({"input.tarvo", "reference.tarvo"}).status, 0);
    const std::string report = reference.read("Kelvane.out");

    Sandbox box;
    writeModels(box);
    fs::create_directory(box.dir() / "reports");
    box.write("reports/existing.txt", "an earlier report\n");
    fs::create_symlink("reports/existing.txt", box.dir() / "existing.txt");
    fs::create_symlink("reports/new.txt", box.dir() / "dangling.txt");
    for (const char* name : {"existing.txt", "dangling.txt"}) {
        SCOPED_TRACE(name);
        const std::string link = name;
        const RunResult r = box.run({"-o", link, "input.tarvo", "reference.tarvo"});
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(fs::is_symlink(box.dir() / link));
        EXPECT_EQ(box.read(link), report);
    }
    EXPECT_EQ(hiddenFiles(box), std::vector<std::string>{});
    EXPECT_EQ(
        std::distance(fs::directory_iterator(box.dir() / "reports"), fs::directory_iterator()), 2);
}

struct PlantedCase {
    const char* title;
    std::string program;
    std::string report;
    // How the case links the report to victim.txt.
    std::string setup;
    // The refusal; none where the link is followed.
    std::string err;
};

// A link in a sticky folder everyone writes to is followed only when it is the
// caller's own or the folder owner's, whatever the system's own protection is
// set to: otherwise another user could make the report replace any file.
TEST(ReportTargetCli, AReportNameThroughALinkAnotherUserPlantedIsRefused) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS("symbolic links and sticky folders are POSIX's");
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    const std::string report = "shared/report.txt";
    const std::string refusal = "[Error] *** Error: cannot create output file'shared/report.txt'\n";
    const std::string planted =
        "ln -s ../victim.txt shared/report.txt && chown -h nobody shared/report.txt";
    const PlantedCase cases[] = {
        {"a link of another user", KELVANE_BINARY, report, planted, refusal},
        {"a link of another user, kelvane-diff", KELVANE_DIFF_BINARY, report, planted,
         "kelvane-diff: cannot create output file 'shared/report.txt'\n"},
        {"the caller's own link to another user's", KELVANE_BINARY, report,
         "ln -s ../victim.txt shared/next.txt && chown -h nobody shared/next.txt && "
         "ln -s next.txt shared/report.txt",
         refusal},
        {"a folder linked by another user", KELVANE_BINARY, "shared/reports/report.txt",
         "mkdir reports && ln -s ../reports shared/reports && chown -h nobody shared/reports && "
         "ln -s ../victim.txt reports/report.txt",
         "[Error] *** Error: cannot create output file'shared/reports/report.txt'\n"},
        {"the caller's own link", KELVANE_BINARY, report, "ln -s ../victim.txt shared/report.txt",
         ""},
        {"a link of the folder's owner", KELVANE_BINARY, report,
         "chown nobody shared && " + planted, ""},
        {"a folder that is not sticky", KELVANE_BINARY, report, "chmod 0777 shared && " + planted,
         ""},
    };
    for (const PlantedCase& c : cases) {
        SCOPED_TRACE(c.title);
        Sandbox box;
        writeModels(box);
        box.write("victim.txt", "a file of the caller's\n");
        fs::create_directory(box.dir() / "shared");
        fs::permissions(box.dir() / "shared", fs::perms(01777));
        // The models in the order each program takes them: the new one first
        // for kelvane, the old one first for kelvane-diff.
        const bool diff = c.program == KELVANE_DIFF_BINARY;
        const RunResult r =
            box.runProgram(c.program,
                           {"-o", c.report, diff ? "reference.tarvo" : "input.tarvo",
                            diff ? "input.tarvo" : "reference.tarvo"},
                           c.setup);
        if (!c.err.empty()) {
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.err, c.err);
            EXPECT_EQ(box.read("victim.txt"), "a file of the caller's\n");
        } else {
            EXPECT_EQ(r.status, 0);
            EXPECT_TRUE(fs::is_symlink(box.dir() / c.report));
            EXPECT_NE(box.read("victim.txt").find("Done.\n"), std::string::npos);
        }
        EXPECT_EQ(hiddenFiles(box), std::vector<std::string>{});
        EXPECT_EQ(hiddenFiles(box, "shared"), std::vector<std::string>{});
    }
}

TEST(ReportTargetCli, DevicesAndDescriptorsAreWrittenDirectly) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS("/dev/stdout and /dev/full are POSIX's");
    Sandbox box;
    writeModels(box);
    RunResult r = box.run({"-o", "/dev/null", "input.tarvo", "reference.tarvo"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, kFinished);

    // Standard output is a file with a second name: writing through the
    // descriptor reaches both names, a replaced file would reach only one.
    box.write("out.txt", "");
    fs::create_hard_link(box.dir() / "out.txt", box.dir() / "twin.txt");
    r = box.runProgram(
        "/bin/sh",
        {"-c", "exec \"$0\" -o /dev/stdout input.tarvo reference.tarvo >out.txt", KELVANE_BINARY});
    EXPECT_EQ(r.status, 0);
    const std::string report = box.read("out.txt");
    EXPECT_NE(report.find("Done.\n"), std::string::npos);
    EXPECT_EQ(box.read("twin.txt"), report);
}

TEST(ReportTargetCli, TwoRunsOnOneReportLeaveOneWholeReport) {
    // Two pairs whose reports differ and are long enough to be written in
    // several pieces.
    Sandbox box;
    box.write("v1.tarvo", exampleModel("library-v1.tarvo"));
    box.write("v2.tarvo", exampleModel("library-v2.tarvo"));
    ASSERT_EQ(box.run({"-o", "forward.txt", "v2.tarvo", "v1.tarvo"}).status, 0);
    ASSERT_EQ(box.run({"-o", "backward.txt", "v1.tarvo", "v2.tarvo"}).status, 0);
    const std::string forward = box.read("forward.txt");
    const std::string backward = box.read("backward.txt");
    ASSERT_NE(forward, backward);

    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        box.runProgram("/bin/sh",
                       {"-c",
                        "(\"$0\" -o report.txt v2.tarvo v1.tarvo; echo $? >forward.status) & "
                        "(\"$0\" -o report.txt v1.tarvo v2.tarvo; echo $? >backward.status) & wait",
                        KELVANE_BINARY});
        EXPECT_EQ(box.read("forward.status"), "0\n");
        EXPECT_EQ(box.read("backward.status"), "0\n");
        const std::string report = box.read("report.txt");
        EXPECT_TRUE(report == forward || report == backward) << report;
    }
    EXPECT_EQ(hiddenFiles(box), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvane::cli
