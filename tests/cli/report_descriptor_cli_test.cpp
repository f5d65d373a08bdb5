// A report named by a descriptor of the run (/dev/stdout, /dev/fd/N,
// /proc/self/fd/N) is written through that descriptor where it stands: a
// regular file behind it is never emptied, gets nothing when it is one of the
// files the run reads, and is appended to when the caller opened it so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/report_target_support.h"
#include "support/program_texts.h"

namespace kelvane::cli {
namespace {

// Runs `program` with `args` and the shell redirection `redirection` through
// a shell of its own, which the descriptor names.
RunResult runRedirected(const Sandbox& box, const std::string& program, const std::string& args,
                        const std::string& redirection) {
    return box.runProgram("/bin/sh", {"-c", "exec \"$0\" " + args + " " + redirection, program});
}

struct RefusalCase {
    const char* title;
    std::string program;
    // The arguments, in which the descriptor stands for DESCRIPTOR.
    std::string args;
    // The descriptor's number and the file it is opened on.
    int descriptor;
    std::string file;
    std::string err;
    // The file's content after the run, when the refusal is added to it (the
    // log of a batch run); otherwise it keeps its bytes.
    std::string fileAfter;
};

TEST(ReportDescriptorCli, AFileTheRunReadsBehindADescriptorKeepsItsBytes) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS("descriptors as file names are POSIX's");
    const RefusalCase cases[] = {
        {"the input", KELVANE_BINARY, "-o DESCRIPTOR input.tarvo reference.tarvo", 1, "input.tarvo",
         "[Error] *** Error: output file 'DESCRIPTOR' is the input file 'input.tarvo'\n", ""},
        {"the reference", KELVANE_BINARY, "-o DESCRIPTOR input.tarvo reference.tarvo", 3,
         "reference.tarvo",
         "[Error] *** Error: output file 'DESCRIPTOR' is the reference file 'reference.tarvo'\n",
         ""},
        // Found only while reading: the "Reading" line is held back.
        {"a unit file", KELVANE_BINARY, "-d -o DESCRIPTOR library.tarvo library.tarvo", 1,
         "loans.unit",
         "[Error] *** Error: output file 'DESCRIPTOR' is the unit file 'loans.unit'\n", ""},
        {"the log", KELVANE_BINARY, "-o DESCRIPTOR input.tarvo reference.tarvo", 1, "kelvane.log",
         "[Error] *** Error: output file 'DESCRIPTOR' is the log file 'kelvane.log'\n", ""},
        {"the log, batch mode", KELVANE_BINARY, "-B -o DESCRIPTOR input.tarvo reference.tarvo", 3,
         "kelvane.log", "",
         "an earlier run\n*** Error: output file 'DESCRIPTOR' is the log file 'kelvane.log'\n"},
        {"the old model", KELVANE_DIFF_BINARY, "-o DESCRIPTOR reference.tarvo input.tarvo", 1,
         "reference.tarvo",
         "kelvane-diff: output file 'DESCRIPTOR' is the old model 'reference.tarvo'\n", ""},
        {"the new model", KELVANE_DIFF_BINARY, "--output=DESCRIPTOR reference.tarvo input.tarvo", 3,
         "input.tarvo", "kelvane-diff: output file 'DESCRIPTOR' is the new model 'input.tarvo'\n",
         ""},
        {"a unit file, kelvane-diff", KELVANE_DIFF_BINARY,
         "-u -o DESCRIPTOR library.tarvo library.tarvo", 1, "loans.unit",
         "kelvane-diff: output file 'DESCRIPTOR' is the unit file 'loans.unit'\n", ""},
        // Standard output itself, as -o /dev/stdout is.
        {"the old model as standard output", KELVANE_DIFF_BINARY, "reference.tarvo input.tarvo", 1,
         "reference.tarvo", "kelvane-diff: output file '-' is the old model 'reference.tarvo'\n",
         ""},
        {"the new model as -o -", KELVANE_DIFF_BINARY, "-o - reference.tarvo input.tarvo", 1,
         "input.tarvo", "kelvane-diff: output file '-' is the new model 'input.tarvo'\n", ""},
        // In git's mode the refusal is not shown in the report's place.
        {"the new model, --git", KELVANE_DIFF_BINARY,
         "-o DESCRIPTOR --git input.tarvo reference.tarvo 1234567 100644 input.tarvo 89abcde "
         "100644",
         1, "input.tarvo",
         "kelvane-diff: output file 'DESCRIPTOR' is the new model 'b/input.tarvo'\n", ""},
    };
    // `<>` opens for writing where the file begins, as `>` does, without
    // emptying it first.
    for (const char* opening : {">>", "<>"}) {
        for (const RefusalCase& c : cases) {
            const std::string name = c.descriptor == 1              ? "/dev/stdout"
                                     : std::string(opening) == ">>" ? "/dev/fd/3"
                                                                    : "/proc/self/fd/3";
            SCOPED_TRACE(std::string(c.title) + " " + opening + " as " + name);
            Sandbox box;
            writeModels(box);
            const std::string before = box.readBytes(c.file);
            std::string args = c.args;
            std::string err = c.err;
            std::string after = c.fileAfter.empty() ? before : c.fileAfter;
            for (std::string* text : {&args, &err, &after}) {
                if (const auto at = text->find("DESCRIPTOR"); at != std::string::npos)
                    text->replace(at, 10, name);
            }
            const RunResult r = runRedirected(box, c.program, args,
                                              std::to_string(c.descriptor) + opening + c.file);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.err, err);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(box.readBytes(c.file), after);
            EXPECT_EQ(hiddenFiles(box), std::vector<std::string>{});
        }
    }
}

TEST(ReportDescriptorCli, AReportThroughADescriptorIsWrittenWhereTheCallerOpenedIt) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS("descriptors as file names are POSIX's");
    Sandbox reference;
    writeModels(reference);
    ASSERT_EQ(reference.run({"-o", "report.txt", "input.tarvo", "reference.tarvo"}).status, 0);
    const std::string report = reference.read("report.txt");
    const RunResult diff =
        reference.runProgram(KELVANE_DIFF_BINARY, {"reference.tarvo", "input.tarvo"});
    ASSERT_EQ(diff.status, 1);

    struct Case {
        const char* title;
        std::string program;
        std::string args;
        std::string redirection;
        int status;
        std::string err;
        std::string appended;
    };
    const Case cases[] = {
        {"standard output", KELVANE_BINARY, "-o /dev/stdout input.tarvo reference.tarvo",
         ">>report.txt", 0, test::kFinished, report},
        {"another descriptor", KELVANE_BINARY, "-o /dev/fd/3 input.tarvo reference.tarvo",
         "3>>report.txt", 0, test::kFinished, report},
        // A failed read leaves the lines written so far, held back until then.
        {"a model that fails to read", KELVANE_BINARY,
         "-o /dev/stdout duplicate.tarvo reference.tarvo", ">>report.txt", 2,
         test::kDuplicateCategory + test::kInputFailed + test::kFinished,
         "Reading \"duplicate.tarvo\" ...\n"},
        {"kelvane-diff's standard output", KELVANE_DIFF_BINARY,
         "-o /dev/stdout reference.tarvo input.tarvo", ">>report.txt", 1, "", diff.out},
        {"kelvane-diff's other descriptor", KELVANE_DIFF_BINARY,
         "--output=/proc/self/fd/3 reference.tarvo input.tarvo", "3>>report.txt", 1, "", diff.out},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Sandbox box;
        writeModels(box);
        box.write("report.txt", "an earlier report\n");
        const RunResult r = runRedirected(box, c.program, c.args, c.redirection);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(box.read("report.txt"), "an earlier report\n" + c.appended);
        EXPECT_EQ(hiddenFiles(box), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kelvane::cli
