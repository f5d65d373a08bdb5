// Runs whose report or log cannot be written: each ends with a notice and
// status 2, and what stays on disk never passes for a complete report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "support/program_texts.h"

namespace kelvane::cli {
namespace {

using test::kFinished;

std::string example(const char* name) {
    std::ifstream in(std::string(KELVANE_EXAMPLES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Files beyond the limit are refused with an error instead of a signal, as a
// full disk would refuse them; the shell's unit is 512 or 1024 bytes.
const std::string kSmallFileLimit = "trap '' XFSZ && ulimit -f 1";

struct OutputCase {
    const char* title;
    std::vector<std::string> args;
    std::string setup;
    bool logIsFolder;
    std::string err;
    // The log's content, when checked.
    std::optional<std::string> log;
    // Whether writing stopped inside the default report rather than before it.
    bool reportBegun;
};

TEST(OutputSideCli, ReportOrLogThatCannotBeWritten) {
    const std::string batchProgress =
        "+++ Reading \"new.tarvo\" ...\n"
        "+++ Reading \"old.tarvo\" (reference model) ...\n"
        "Comparing model 'new.tarvo' to reference model 'old.tarvo'...\n"
        "There are differences - outputing results...\n";
    const OutputCase cases[] = {
        {"report is a folder",
         {"-o", "folder", "new.tarvo", "old.tarvo"},
         "",
         false,
         "[Error] *** Error: cannot create output file'folder'\n",
         "",
         false},
        {"report below a regular file",
         {"-o", "new.tarvo/report.txt", "new.tarvo", "old.tarvo"},
         "",
         false,
         "[Error] *** Error: cannot create output file'new.tarvo/report.txt'\n",
         "",
         false},
        {"report on a full device, batch mode",
         {"-B", "-o", "/dev/full", "new.tarvo", "old.tarvo"},
         "",
         false,
         "",
         batchProgress + "*** Error: cannot write output file '/dev/full'\n",
         false},
        {"report cut short by a file size limit",
         {"new.tarvo", "old.tarvo"},
         kSmallFileLimit,
         false,
         "[Error] *** Error: cannot write output file 'Kelvane.out'\n" + kFinished,
         "",
         true},
        {"report cut short, batch mode",
         {"-B", "new.tarvo", "old.tarvo"},
         kSmallFileLimit,
         false,
         "",
         batchProgress + "*** Error: cannot write output file 'Kelvane.out'\n",
         true},
        // The log is opened before the options are read, so its failure is never logged.
        {"log is a folder",
         {"new.tarvo", "old.tarvo"},
         "",
         true,
         "[Error] Error: cannot open log file\n",
         std::nullopt,
         false},
        {"log is a folder, batch mode",
         {"-B", "new.tarvo", "old.tarvo"},
         "",
         true,
         "[Error] Error: cannot open log file\n",
         std::nullopt,
         false},
    };
    Sandbox reference;
    reference.write("new.tarvo", example("library-v2.tarvo"));
    reference.write("old.tarvo", example("library-v1.tarvo"));
    ASSERT_EQ(reference.run({"new.tarvo", "old.tarvo"}).status, 0);
    const std::string complete = reference.read("Kelvane.out");
    ASSERT_GT(complete.size(), 1024u);

    for (const OutputCase& c : cases) {
        // A file size limit (ulimit) and /dev/full are POSIX's.
        const bool posixOnly = !c.setup.empty() ||
                               std::find(c.args.begin(), c.args.end(), "/dev/full") != c.args.end();
        if (kWindowsPrograms && posixOnly) continue;
        SCOPED_TRACE(c.title);
        Sandbox box;
        box.write("new.tarvo", example("library-v2.tarvo"));
        box.write("old.tarvo", example("library-v1.tarvo"));
        std::filesystem::create_directory(box.dir() / "folder");
        if (c.logIsFolder) std::filesystem::create_directory(box.dir() / "kelvane.log");

        const RunResult r = box.run(c.args, c.setup);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        if (c.log) {
            EXPECT_EQ(box.read("kelvane.log"), *c.log);
        }
        EXPECT_TRUE(std::filesystem::is_empty(box.dir() / "folder"));
        EXPECT_EQ(box.read("new.tarvo"), example("library-v2.tarvo"));
        // Whatever reached the default report is where writing stopped: a
        // beginning of the complete report, without its closing line.
        const std::string written = box.read("Kelvane.out");
        EXPECT_EQ(!written.empty(), c.reportBegun);
        EXPECT_LT(written.size(), complete.size());
        EXPECT_EQ(complete.compare(0, written.size(), written), 0);
        EXPECT_EQ(written.find("Done."), std::string::npos);
    }
}

}  // namespace
}  // namespace kelvane::cli
