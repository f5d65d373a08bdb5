// What the programs show on a terminal of names that a terminal would act
// on (a name that erases the line before it, a bidirectional override, a path
// that would forge a header line): kelvane-diff's report, headers and
// messages show them as escapes and quote such a path as git does; kelvane's
// report file keeps their bytes, and its notices and diagnostics escape them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "support/program_texts.h"

namespace kelvane::cli {
namespace {

RunResult diff(const Sandbox& box, const std::vector<std::string>& args,
               const std::string& setup = "") {
    return box.runProgram(KELVANE_DIFF_BINARY, args, setup);
}

struct TerminalBox : Sandbox {
    TerminalBox() {
        write("old.tarvo", testData("diff/terminal_old.tarvo"));
        write("new.tarvo", testData("diff/terminal_new.tarvo"));
    }
};

// The lines of the report on the terminal models, with their colour.
struct ShownLine {
    const char* colour;
    std::string text;
};
const ShownLine kShownReport[] = {
    {"33", "Category \"<Root>\" (Public) Modified"},
    {"32", "   Class \"Backdoor\" (Public) Added"},
    {"32", "   Class \"Bz\\r\\033[1A\\033[1M\\033[10CLogger\" (Public) Added"},
    {"32", "   Class \"Csi\\u009b2J raw\\x9b2J\" (Public) Added"},
    {"32", "   Class \"invoice\\u202efdp.exe\" (Public) Added"},
    {"33", "   Class \"Logger\" (Public) Modified"},
    {"33", "      Attribute \"level\" : int Modified"},
    {"33", "         Attribute <Type> changed to \"\\033[8mint\\177\""},
};

std::string shownReport(bool colour) {
    std::string text;
    for (const ShownLine& line : kShownReport) {
        if (!colour) {
            text += line.text + "\n";
            continue;
        }
        const std::size_t blanks = line.text.find_first_not_of(' ');
        text += line.text.substr(0, blanks) + "\x1b[" + line.colour + "m" +
                line.text.substr(blanks) + "\x1b[0m\n";
    }
    return text;
}

// The class Backdoor keeps its line: the name after it cannot take the cursor
// back and erase it, with colour or without.
TEST(TerminalTextCli, AReportShowsWhatATerminalWouldActOnAsEscapes) {
    TerminalBox box;
    const RunResult plain = diff(box, {"old.tarvo", "new.tarvo"});
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(plain.out, "kelvane-diff old.tarvo new.tarvo\n" + shownReport(false));
    const RunResult coloured = diff(box, {"--color=always", "old.tarvo", "new.tarvo"});
    EXPECT_EQ(coloured.status, 1);
    EXPECT_EQ(coloured.out, "\x1b[1mkelvane-diff old.tarvo new.tarvo\x1b[0m\n" + shownReport(true));
}

// Reader messages and kelvane-diff's own, and the names they quote.
TEST(TerminalTextCli, MessagesShowNamesAsEscapes) {
    const std::string duplicate =
        "(object Tarvo\n    version 40)\n(object Design \"Orders\"\n"
        "    root_category (object Class_Category \"Logical View\"\n"
        "\tlogical_models (list unit_reference_list\n"
        "\t    (object Class_Category \"Bill\x1b[2Jing\")\n"
        "\t    (object Class_Category \"Bill\x1b[2Jing\"))))\n";
    const std::string unit =
        "(object Tarvo\n    version 40)\n(object Design \"Library\"\n"
        "    root_category (object Class_Category \"Logical View\"\n"
        "\tlogical_models (list unit_reference_list\n"
        "\t    (object Class_Category \"Loans\"\n\t\tis_unit TRUE\n\t\tis_loaded FALSE\n"
        "\t\tfile_name \"units/lo\x1b[2Jans\xe2\x80\xae.unit\"))))\n";
    struct Case {
        const char* title;
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {"a model that cannot be opened",
         {"new.tarvo", "missing\x1b[2J.tarvo"},
         "kelvane-diff: cannot open model file 'missing\\033[2J.tarvo'\n"},
        {"a name in a reader message",
         {"new.tarvo", "duplicate.tarvo"},
         "duplicate.tarvo: *** [1] ERROR: in Tarvo file near line 6\n"
         "duplicate.tarvo: *** Cannot create - object already exists elsewhere : \"Bill\\033[2Jing "
         "[Category]\"\n"
         "duplicate.tarvo: *** Cannot continue - aborting parse...\n"
         "kelvane-diff: cannot read model 'duplicate.tarvo'\n"},
        {"a unit path from the model",
         {"--units", "unit.tarvo", "unit.tarvo"},
         "unit.tarvo: *** [1] ERROR: in Tarvo file near line 9\n"
         "unit.tarvo: *** Could not open file : \"units/lo\\033[2Jans\\u202e.unit\"\n"
         "unit.tarvo: *** Cannot continue - aborting parse...\n"
         "kelvane-diff: cannot read model 'unit.tarvo'\n"},
        {"an option",
         {"--\x1b[2J", "old.tarvo", "new.tarvo"},
         "kelvane-diff: unrecognized option '--\\033[2J'\n"
         "Try 'kelvane-diff --help' for more information.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TerminalBox box;
        box.write("duplicate.tarvo", duplicate);
        box.write("unit.tarvo", unit);
        const RunResult run = diff(box, c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

// A file name with a line feed, an escape sequence and a bidirectional
// override heads the report: its messages' names and the header line with it
// escape and quote it, and no line of it passes for another.
TEST(TerminalTextCli, NamesOfFilesThatHoldControlsAreQuoted) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS("Windows file names hold no control characters");
    TerminalBox box;
    const std::string name = "m\nindex 1234567..89abcde 100644\n\x1b[2K\xe2\x80\xae.tarvo";
    box.write(name, testData("cli/truncated.tarvo"));
    const RunResult compared = diff(box, {"old.tarvo", name});
    EXPECT_EQ(compared.status, 2);
    EXPECT_EQ(compared.err,
              "m\\nindex 1234567..89abcde 100644\\n\\033[2K\\u202e.tarvo: "
              "Parser cannot continue: Syntax error near line #4\n"
              "kelvane-diff: cannot read model 'm\\nindex 1234567..89abcde "
              "100644\\n\\033[2K\\u202e.tarvo'\n");
    box.write(name, testData("diff/terminal_old.tarvo"));
    const RunResult identical = diff(box, {"old.tarvo", name});
    EXPECT_EQ(identical.status, 0);
    EXPECT_EQ(identical.out,
              "kelvane-diff old.tarvo \"m\\nindex 1234567..89abcde "
              "100644\\n\\033[2K\\342\\200\\256.tarvo\"\n"
              "Models are identical\n");

    // kelvane's notice of a unit file read.
    box.write("u\x1b[2J.unit",
              "(object Tarvo\n    version 40)\n(object Class_Category \"Loans\")\n");
    box.write("units.tarvo",
              "(object Tarvo\n    version 40)\n(object Design \"Library\"\n"
              "    root_category (object Class_Category \"Logical View\"\n"
              "\tlogical_models (list unit_reference_list\n"
              "\t    (object Class_Category \"Loans\"\n\t\tis_unit TRUE\n\t\tis_loaded FALSE\n"
              "\t\tfile_name \"u\x1b[2J.unit\"))))\n");
    const RunResult units = box.run({"-d", "units.tarvo", "units.tarvo"});
    EXPECT_EQ(units.status, 1);
    EXPECT_EQ(units.err, "[Unit: u\\033[2J.unit]\n[Unit: u\\033[2J.unit]\n" + test::kFinished);
    // kelvane-diff's name of the unit file its messages come from.
    box.write("u\x1b[2J.unit",
              "(object Tarvo\n    version 40)\n(object Class_Category \"Loans\"\n");
    const RunResult unitMessages = diff(box, {"--units", "units.tarvo", "units.tarvo"});
    EXPECT_EQ(unitMessages.status, 2);
    EXPECT_EQ(unitMessages.err,
              "u\\033[2J.unit: Parser cannot continue: Syntax error near line #3\n"
              "kelvane-diff: cannot read model 'units.tarvo'\n");
}

// The same path in a repository: kelvane-diff's header quotes it as git's own
// header does, and so does the notice of the path unmerged.
TEST(TerminalTextCli, GitHeadersQuotePathsAsGitDoes) {
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS("Windows file names hold no control characters");
    Sandbox repo;
    const std::string setup = "export HOME=\"$PWD\" GIT_CONFIG_NOSYSTEM=1 GIT_PAGER=cat LC_ALL=C";
    const auto git = [&](const std::vector<std::string>& args) {
        return repo.runProgram("git", args, setup);
    };
    ASSERT_EQ(git({"init", "-q", "-b", "main"}).status, 0);
    git({"config", "user.name", "Test"});
    git({"config", "user.email", "test@example.com"});
    git({"config", "diff.kelvane.command", std::string(KELVANE_DIFF_BINARY) + " --git"});
    repo.write(".gitattributes", "*.tarvo diff=kelvane\n");
    const std::string name = "m\nindex 1234567..89abcde 100644\n\x1b[2K\"q\\\t\xe2\x80\xae.tarvo";
    repo.write(name, testData("diff/terminal_old.tarvo"));
    ASSERT_EQ(git({"add", "-A"}).status, 0);
    ASSERT_EQ(git({"commit", "-q", "-m", "first"}).status, 0);
    repo.write(name, testData("diff/terminal_new.tarvo"));

    const std::string quoted =
        "\"a/m\\nindex 1234567..89abcde 100644\\n\\033[2K\\\"q\\\\\\t\\342\\200\\256.tarvo\" "
        "\"b/m\\nindex 1234567..89abcde 100644\\n\\033[2K\\\"q\\\\\\t\\342\\200\\256.tarvo\"";
    const RunResult own = git({"diff", "--no-ext-diff"});
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(own.out.substr(0, own.out.find('\n')), "diff --git " + quoted);

    const RunResult shown = git({"diff"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    const std::size_t index = shown.out.find("\nindex ");
    ASSERT_NE(index, std::string::npos) << shown.out;
    EXPECT_EQ(shown.out.substr(0, index), "diff --kelvane " + quoted);
    // The index line of git's arguments, then the report.
    EXPECT_EQ(shown.out.substr(index + 1 + std::string("index 1234567..89abcde").size()),
              " 100644\n" + shownReport(false));

    const RunResult unmerged = repo.runProgram(KELVANE_DIFF_BINARY, {"--git", name});
    EXPECT_EQ(unmerged.status, 0);
    EXPECT_EQ(
        unmerged.out,
        "diff --kelvane " + quoted + "\n* Unmerged path " +
            "\"m\\nindex 1234567..89abcde 100644\\n\\033[2K\\\"q\\\\\\t\\342\\200\\256.tarvo\"\n");
}

// kelvane writes the names into its report file as they are; where a notice
// or a reader diagnostic goes to the terminal, they are escaped.
TEST(TerminalTextCli, KelvanesReportFileKeepsTheBytesItsNoticesEscapeThem) {
    TerminalBox box;
    const RunResult run = box.run({"-o", "report.txt", "new.tarvo", "old.tarvo"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, test::kFinished);
    const std::string report = box.read("report.txt");
    EXPECT_NE(report.find("   Class \"Bz\r\x1b[1A\x1b[1M\x1b[10CLogger\" (Public) Added\n"),
              std::string::npos);
    EXPECT_NE(report.find("   Class \"invoice\xe2\x80\xae"
                          "fdp.exe\" (Public) Added\n"),
              std::string::npos);
    EXPECT_NE(report.find("changed to \"\x1b[8mint\x7f\"\n"), std::string::npos);

    const RunResult missing = box.run({"-o", "report.txt", "new.tarvo", "missing\x1b[2J.tarvo"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "[Error] *** Error: cannot open input file 'missing\\033[2J.tarvo'\n");
    EXPECT_EQ(box.read("report.txt"), report);

    box.write("duplicate.tarvo",
              "(object Tarvo\n    version 40)\n(object Design \"Orders\"\n"
              "    root_category (object Class_Category \"Logical View\"\n"
              "\tlogical_models (list unit_reference_list\n"
              "\t    (object Class_Category \"Bill\xc2\x9b"
              "2Jing\")\n"
              "\t    (object Class_Category \"Bill\xc2\x9b"
              "2Jing\"))))\n");
    const RunResult duplicate = box.run({"new.tarvo", "duplicate.tarvo", "extra\r"});
    EXPECT_EQ(duplicate.status, 2);
    EXPECT_EQ(
        duplicate.err,
        "[Warning] !!! Warning: extra parameter 'extra\\r' ignored\n"
        "*** [1] ERROR: in Tarvo file near line 6\n"
        "*** Cannot create - object already exists elsewhere : \"Bill\\u009b2Jing [Category]\"\n"
        "*** Cannot continue - aborting parse...\n"
        "[Error] *** Error: Read of reference model failed.\n" +
            test::kFinished);
}

}  // namespace
}  // namespace kelvane::cli
