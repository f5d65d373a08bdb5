// Reference models that are pipes: read only after the input model, so that
// the output is that of regular files, and never when the input failed.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_support.h"
#include "support/program_texts.h"

namespace kelvane::cli {
namespace {

std::string cliFixture(const std::string& name) { return testData("cli/" + name); }

using test::kFinished;
using test::kInputFailed;

// Long enough to be read while a reference read ahead would be waiting on its
// pipe, and unfinished at its end.
std::string longBrokenModel(int classes) {
    std::string model =
        "(object Tarvo version 40)\n"
        "(object Design \"D\"\n"
        "    root_category (object Class_Category \"Logical View\"\n"
        "        logical_models (list unit_reference_list\n";
    for (int i = 0; i < classes; ++i)
        model += "            (object Class \"C" + std::to_string(i) + "\")\n";
    return model;
}

// A case of a table: its title and the one text it varies.
struct Case {
    const char* title;
    std::string text;
};

TEST(ReferenceStreamCli, AReferencePipeIsNotWaitedForWhenTheInputFails) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS("a pipe as a file name (/dev/fd) and FIFOs are POSIX's");
    constexpr int kClasses = 20000;
    // How each case makes the reference pipe.
    const Case cases[] = {
        {"a pipe nobody opens for writing", "mkfifo reference.fifo"},
        // The run itself holds the writing end, so the pipe never ends.
        {"a pipe held open and never written", "mkfifo reference.fifo && exec 3<>reference.fifo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Sandbox box;
        box.write("broken.tarvo", longBrokenModel(kClasses));
        // The time limit only keeps a hanging run from stopping the suite.
        const RunResult r = box.runProgram(
            "timeout", {"60", KELVANE_BINARY, "broken.tarvo", "reference.fifo"}, c.text);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "Parser cannot continue: Syntax error near line #" +
                             std::to_string(kClasses + 4) + "\n");
        EXPECT_EQ(r.err, kInputFailed + kFinished);
        EXPECT_EQ(box.read("Kelvane.out"), "Reading \"broken.tarvo\" ...\n");
    }
}

TEST(ReferenceStreamCli, AReferencePipeGivesTheOutputOfARegularFile) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS("a pipe as a file name (/dev/fd) and FIFOs are POSIX's");
    // The reference model of each case.
    const Case cases[] = {
        {"models that differ", "order_reference.tarvo"},
        // A parser message on standard output between notices on standard error.
        {"a reference that fails to read", "truncated.tarvo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Sandbox files;
        files.write("input.tarvo", cliFixture("order_input.tarvo"));
        files.write("reference.tarvo", cliFixture(c.text));
        const RunResult expected = files.run({"input.tarvo", "reference.tarvo"});

        Sandbox pipes;
        pipes.write("input.tarvo", cliFixture("order_input.tarvo"));
        pipes.write("source.tarvo", cliFixture(c.text));
        const RunResult r =
            pipes.run({"input.tarvo", "reference.tarvo"},
                      "mkfifo reference.tarvo && { cat source.tarvo >reference.tarvo & }");
        EXPECT_EQ(r.status, expected.status);
        EXPECT_EQ(r.out, expected.out);
        EXPECT_EQ(r.err, expected.err);
        EXPECT_EQ(pipes.read("Kelvane.out"), files.read("Kelvane.out"));
    }

    // Both models through anonymous pipes, as a shell hands them on.
    Sandbox box;
    box.write("input.tarvo", cliFixture("order_input.tarvo"));
    box.write("reference.tarvo", cliFixture("order_reference.tarvo"));
    const RunResult r = box.runProgram(
        "bash", {"-c", "\"$0\" <(cat input.tarvo) <(cat reference.tarvo)", KELVANE_BINARY});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, kFinished);
    const std::string report = box.read("Kelvane.out");
    EXPECT_NE(report.find("There are differences - outputing results...\n"
                          "Category \"<Root>\" (Public) Modified\n"),
              std::string::npos);
}

}  // namespace
}  // namespace kelvane::cli
