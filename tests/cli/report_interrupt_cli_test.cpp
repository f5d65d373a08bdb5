// A run that ends before its report is complete (interrupted, refused the
// rename that would put the report in place) leaves the earlier report byte
// for byte and no file of its own beside it.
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

namespace fs = std::filesystem;

const std::string kEarlierReport = "an earlier report\n";

// Makes a pipe that the run waits on as a model, and sends the run `signal`
// once it has opened the pipe: the writing end is held open until then, so
// the run is still reading.
std::string signalWhileReading(const std::string& program, const std::string& signal) {
    return "mkfifo waiting.fifo && { (exec 3>waiting.fifo; "
           "for p in $(cat /proc/$$/task/$$/children); do "
           "read name </proc/$p/comm && [ \"$name\" = " +
           program + " ] && kill -" + signal +
           " $p; "
           "done) & }";
}

struct InterruptCase {
    const char* signal;
    int number;
};

TEST(ReportInterruptCli, AnInterruptedRunLeavesTheEarlierReport) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS("signals and FIFOs are POSIX's");
    const InterruptCase signals[] = {{"INT", 2}, {"TERM", 15}, {"HUP", 1}};
    struct Program {
        std::string path;
        std::string name;
        // The models, the pipe last to be read.
        std::vector<std::string> models;
    };
    const Program programs[] = {
        {KELVANE_BINARY, "kelvane", {"input.tarvo", "waiting.fifo"}},
        {KELVANE_DIFF_BINARY, "kelvane-diff", {"waiting.fifo", "input.tarvo"}},
    };
    for (const Program& program : programs) {
        for (const InterruptCase& c : signals) {
            SCOPED_TRACE(program.name + " " + c.signal);
            Sandbox box;
            writeModels(box);
            box.write("report.txt", kEarlierReport);
            std::vector<std::string> args{"-o", "report.txt"};
            args.insert(args.end(), program.models.begin(), program.models.end());
            const RunResult r =
                box.runProgram(program.path, args, signalWhileReading(program.name, c.signal));
            // The shell's view of a death by the signal.
            EXPECT_EQ(r.status, 128 + c.number);
            EXPECT_EQ(box.readBytes("report.txt"), kEarlierReport);
            EXPECT_EQ(hiddenFiles(box), std::vector<std::string>{});
        }
    }
}

// A sticky folder keeps one user from replacing another's file: the rename at
// the end is refused, after both models were read.
TEST(ReportInterruptCli, AReportTheFolderWillNotReplaceIsLeftWhole) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS("sticky folders and other users are POSIX's");
    if (geteuid() != 0) GTEST_SKIP() << "only root can run a program as another user";
    struct Case {
        std::string program;
        std::vector<std::string> models;
        std::string err;
    };
    const Case cases[] = {
        {KELVANE_BINARY,
         {"input.tarvo", "reference.tarvo"},
         "[Error] *** Error: cannot write output file 'shared/report.txt'\n" + test::kFinished},
        {KELVANE_DIFF_BINARY,
         {"reference.tarvo", "input.tarvo"},
         "kelvane-diff: cannot write output 'shared/report.txt'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        Sandbox box;
        writeModels(box);
        // Everyone may write the earlier report, but only its owner replace it.
        fs::create_directory(box.dir() / "shared");
        fs::permissions(box.dir() / "shared", fs::perms(01777));
        box.write("shared/report.txt", kEarlierReport);
        fs::permissions(box.dir() / "shared/report.txt", fs::perms(0666));
        fs::permissions(box.dir() / "kelvane.log", fs::perms(0666));
        fs::permissions(box.dir(), fs::perms(0755));
        std::vector<std::string> args{
            "--reuid=65534",    "--regid=65534", "--clear-groups", c.program, "-o",
            "shared/report.txt"};
        args.insert(args.end(), c.models.begin(), c.models.end());
        const RunResult r = box.runProgram("setpriv", args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(box.readBytes("shared/report.txt"), kEarlierReport);
        EXPECT_EQ(hiddenFiles(box, "shared"), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kelvane::cli
