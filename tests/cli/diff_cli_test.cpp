// Whole runs of kelvane-diff: diff's exit statuses, the report under its
// header, /dev/null as an empty model, the reader's messages on standard
// error by file, unread units, JSON checked against its schema and the text,
// colour, counts, the output file, and a model beyond kelvane's default
// capacity.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "session/program_version.h"
#include "support/program_texts.h"

namespace kelvane::cli {
namespace {

// Takes the arguments in kelvane-diff's own order, old model before new, and resolves relative
// names in the box's folder. `setup` reaches the shell ahead of the program, which is how the
// colour test sets or unsets NO_COLOR for a single run.
RunResult diff(const Sandbox& box, const std::vector<std::string>& args,
               const std::string& setup = "") {
    return box.runProgram(KELVANE_DIFF_BINARY, args, setup);
}

// A sandbox with the order models as old.tarvo and new.tarvo.
struct OrderBox : Sandbox {
    // The reference model takes the old side and the input model the new one, so what only the
    // reference holds is reported as Deleted and what only the input holds as Added.
    // truncated.tarvo is the model that fails to read, for the runs that must end in trouble.
    OrderBox() {
        write("old.tarvo", testData("cli/order_reference.tarvo"));
        write("new.tarvo", testData("cli/order_input.tarvo"));
        write("truncated.tarvo", testData("cli/truncated.tarvo"));
    }
};

// What old.tarvo against new.tarvo reports below the header line, in plain text. Tests put the
// header in front themselves, and the counts table further down has to agree with these five
// lines.
const std::string kOrderBody =
    "Category \"<Root>\" (Public) Modified\n"
    "   Class \"Invoice\" (Public) Deleted\n"
    "   Class \"Order\" (Public) Modified\n"
    "      Attribute <Documentation> changed\n"
    "      Operation \"cancel\" Added\n";

// Follows only the messages about a wrong command line. A file that cannot be opened or read gets
// its message without this hint.
const std::string kTryHelp = "Try 'kelvane-diff --help' for more information.\n";

TEST(DiffCli, ExitStatusesAndStreamsFollowDiff) {
    struct Case {
        const char* title;
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    };
    // Status 0 means no differences, 1 means differences and 2 means trouble. A run that ends in
    // trouble prints nothing on standard output, not even the header, since the expected text
    // there is empty. -q empties standard output and leaves the status as it is, but it does not
    // silence errors: the quiet run on the truncated model still expects both of its messages.
    const Case cases[] = {
        {"different",
         {"old.tarvo", "new.tarvo"},
         1,
         "kelvane-diff old.tarvo new.tarvo\n" + kOrderBody,
         ""},
        {"identical",
         {"old.tarvo", "old.tarvo"},
         0,
         "kelvane-diff old.tarvo old.tarvo\nModels are identical\n",
         ""},
        {"quiet, different", {"-q", "old.tarvo", "new.tarvo"}, 1, "", ""},
        {"quiet, identical", {"--quiet", "new.tarvo", "new.tarvo"}, 0, "", ""},
        {"missing file",
         {"old.tarvo", "missing.tarvo"},
         2,
         "",
         "kelvane-diff: cannot open model file 'missing.tarvo'\n"},
        {"a folder", {".", "new.tarvo"}, 2, "", "kelvane-diff: cannot open model file '.'\n"},
        {"unreadable new model",
         {"old.tarvo", "truncated.tarvo"},
         2,
         "",
         "truncated.tarvo: Parser cannot continue: Syntax error near line #4\n"
         "kelvane-diff: cannot read model 'truncated.tarvo'\n"},
        {"unreadable old model, quiet",
         {"-q", "truncated.tarvo", "new.tarvo"},
         2,
         "",
         "truncated.tarvo: Parser cannot continue: Syntax error near line #4\n"
         "kelvane-diff: cannot read model 'truncated.tarvo'\n"},
        {"unknown option",
         {"--frobnicate", "old.tarvo", "new.tarvo"},
         2,
         "",
         "kelvane-diff: unrecognized option '--frobnicate'\n" + kTryHelp},
        {"one operand",
         {"old.tarvo"},
         2,
         "",
         "kelvane-diff: missing operand after 'old.tarvo'\n" + kTryHelp},
        {"version", {"--version"}, 0, "kelvane-diff " + std::string(identity::kVersion) + "\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A new box for each case, so that a file left by one run cannot decide the checks below
        // for the next.
        OrderBox box;
        const RunResult run = diff(box, c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        // Nothing of kelvane's files, and nothing asked of a user.
        EXPECT_FALSE(box.exists("kelvane.log"));
        EXPECT_FALSE(box.exists("Kelvane.out"));
    }
    OrderBox box;
    const RunResult help = diff(box, {"--help"});
    EXPECT_EQ(help.status, 0);
    // With a start position of 0, rfind can match only at the very beginning, so this is a
    // starts-with test. The rest of the help text is left open, and is printed when the test
    // fails.
    EXPECT_EQ(help.out.rfind("Usage: kelvane-diff [OPTION]... OLD NEW\n", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
}

// The body is kelvane's report, line for line, in each scope.
TEST(DiffCli, TextIsKelvanesReportUnderOneHeader) {
    Sandbox box;
    box.write("v1.tarvo", exampleModel("library-v1.tarvo"));
    box.write("v2.tarvo", exampleModel("library-v2.tarvo"));
    // Each pair holds kelvane-diff's option and the kelvane option that must give the same report
    // body.
    const std::pair<const char*, const char*> scopes[] = {
        {"--scope=default", "-n"}, {"--scope=model-only", "-sModelOnly"}, {"--scope=all", "-sAll"}};
    for (const auto& [scope, kelvaneOption] : scopes) {
        SCOPED_TRACE(scope);
        // kelvane's -n is skipping diagrams, which leaves the default scope.
        std::vector<std::string> diffArgs{scope, "v1.tarvo", "v2.tarvo"};
        // kelvane takes the input model first and the reference second, so the newer v2 stands
        // before v1 here, the reverse of diffArgs. In the same order, Added and Deleted would be
        // swapped between the two reports.
        std::vector<std::string> kelvaneArgs{kelvaneOption, "-o", "report.txt", "v2.tarvo",
                                             "v1.tarvo"};
        // The conversion to std::string makes this a comparison of text; two plain character
        // pointers would be compared by address.
        if (std::string(kelvaneOption) == "-n") {
            diffArgs.insert(diffArgs.begin(), "--skip-diagrams");
        }
        // Status 0 from kelvane means that it found differences, where kelvane-diff returns 1 for
        // the same pair. The report can be cut up below only if there were some, so the test stops
        // here otherwise.
        ASSERT_EQ(box.run(kelvaneArgs).status, 0);
        const std::string report = box.read("report.txt");
        const std::string begin = "There are differences - outputing results...\n";
        // The first character after the line that announces the results; kelvane's own opening
        // lines before it have no counterpart in kelvane-diff's output.
        const std::size_t from = report.find(begin) + begin.size();
        // Cuts the seven characters of the closing empty line and "Done." off the end. The line
        // break of the last result line stays: a report ending in "changed\n\nDone.\n" leaves a
        // body ending in "changed\n", which is how kelvane-diff's output ends.
        const std::string body =
            report.substr(from, report.size() - from - std::string("\nDone.\n").size());

        const RunResult run = diff(box, diffArgs);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "kelvane-diff v1.tarvo v2.tarvo\n" + body);
    }
}

TEST(DiffCli, DevNullIsAnEmptyModel) {
    OrderBox box;
    // With the empty model on the old side, both classes are Added, each as one line without its
    // members. The root category is Modified and not Added, so even an empty model counts as
    // having a root.
    const RunResult added = diff(box, {"/dev/null", "old.tarvo"});
    EXPECT_EQ(added.status, 1);
    EXPECT_EQ(added.out,
              "kelvane-diff /dev/null old.tarvo\n"
              "Category \"<Root>\" (Public) Modified\n"
              "   Class \"Invoice\" (Public) Added\n"
              "   Class \"Order\" (Public) Added\n");
    // The mirror case. new.tarvo has no Invoice, so Order is the only class left to be Deleted.
    const RunResult deleted = diff(box, {"new.tarvo", "/dev/null"});
    EXPECT_EQ(deleted.status, 1);
    EXPECT_EQ(deleted.out,
              "kelvane-diff new.tarvo /dev/null\n"
              "Category \"<Root>\" (Public) Modified\n"
              "   Class \"Order\" (Public) Deleted\n");
    // Two empty models are identical, which gives status 0 and not trouble.
    EXPECT_EQ(diff(box, {"-q", "/dev/null", "/dev/null"}).status, 0);
}

TEST(DiffCli, ReaderMessagesGoToStandardErrorByFile) {
    Sandbox box;
    box.write("duplicate.tarvo", testData("cli/duplicate_category.tarvo"));
    box.write("library.tarvo", testData("read/units/library.tarvo"));
    box.write("loans.unit", testData("read/units/loans.unit"));
    const RunResult fatal = diff(box, {"library.tarvo", "duplicate.tarvo"});
    EXPECT_EQ(fatal.status, 2);
    EXPECT_EQ(fatal.out, "");
    std::string expected;
    // Puts the file name before each line of the reader's message, since every line on standard
    // error carries it, not just the first. For "a\nb\n", `at` goes 0, 2, 4 and the loop ends. The
    // text must end with a line break: without one, find returns npos, `end` wraps to 0 and the
    // loop starts over.
    for (std::size_t at = 0; at < test::kDuplicateCategory.size();) {
        const std::size_t end = test::kDuplicateCategory.find('\n', at) + 1;
        expected += "duplicate.tarvo: " + test::kDuplicateCategory.substr(at, end - at);
        at = end;
    }
    EXPECT_EQ(fatal.err, expected + "kelvane-diff: cannot read model 'duplicate.tarvo'\n");

    // Units: the notice of each unit read with -v, or the unit that cannot be opened.
    for (const char* unit : {"acquisitions.unit", "shelves.unit", "suppliers.unit"})
        box.write(unit, testData(std::string("read/units/") + unit));
    // Each side has its own path map, so both are given even though the same file stands on both
    // sides. One is written with an equals sign and the other as two arguments, which covers both
    // spellings. Mapping UNITS to "." is what makes the notices read "./loans.unit".
    const std::vector<std::string> units{"--units", "--old-path-map=UNITS=.", "--new-path-map",
                                         "UNITS=.", "library.tarvo",          "library.tarvo"};
    std::string notices;
    // This is the order in which the notices are expected, which is not the order the files were
    // written in above. The whole of standard error is compared, so the order counts.
    for (const char* unit : {"acquisitions.unit", "suppliers.unit", "shelves.unit", "loans.unit"})
        notices += "library.tarvo: [Unit: ./" + std::string(unit) + "]\n";
    // The unit inside the plain category Reports stays unread.
    const std::string identical =
        "kelvane-diff library.tarvo library.tarvo (unit categories not read: 1 in library.tarvo, "
        "1 in library.tarvo; --units does not reach them)\nModels are identical\n";
    // The notices are expected twice because the model is read once for each side. Without -v the
    // same units are read and nothing is said about them.
    const struct {
        std::vector<std::string> options;
        std::string out;
        std::string err;
    } unitRuns[] = {
        {{}, identical, ""},
        {{"-v"}, identical, notices + notices},
        {{"--verbose"}, identical, notices + notices},
        // Quiet is quiet, whatever else was asked.
        {{"-q"}, "", ""},
        {{"-qv"}, "", ""},
    };
    for (const auto& run : unitRuns) {
        std::vector<std::string> args = run.options;
        // The run's own options come first, so `args` is never empty and front() can name the run:
        // "-v" for the second one, "--units" for the one without options.
        args.insert(args.end(), units.begin(), units.end());
        SCOPED_TRACE(args.front());
        const RunResult read = diff(box, args);
        EXPECT_EQ(read.status, 0);
        EXPECT_EQ(read.out, run.out);
        EXPECT_EQ(read.err, run.err);
    }
    // Only the old side has a map here, so it is the new side that fails. The message shows the
    // unit's path with UNITS left in place, and a unit that cannot be opened makes the whole run
    // trouble instead of being skipped.
    const RunResult unmapped =
        diff(box, {"--units", "--old-path-map=UNITS=.", "library.tarvo", "library.tarvo"});
    EXPECT_EQ(unmapped.status, 2);
    EXPECT_EQ(unmapped.err,
              "library.tarvo: *** [1] ERROR: in Tarvo file near line 30\n"
              "library.tarvo: *** Could not open file : \"UNITS/acquisitions.unit\"\n"
              "library.tarvo: *** Cannot continue - aborting parse...\n"
              "kelvane-diff: cannot read model 'library.tarvo'\n");
}

// A message from a unit file is named after that file, as the model named it,
// on either side (the old model is read on a thread of its own, its messages
// held back until the new one's are out); a message that quotes the line of
// a unit file, the end of the last one read, is that file's too.
TEST(DiffCli, EachMessageNamesTheFileItComesFrom) {
    // Names two units, Alpha before Beta, and the cases below depend on that order: a fatal error
    // in Alpha must keep Beta from being read.
    const std::string model =
        "(object Tarvo version 40)\n"
        "(object Design \"Library\"\n"
        "    root_category (object Class_Category \"Logical View\"\n"
        "        logical_models (list unit_reference_list\n"
        "            (object Class_Category \"Alpha\" is_unit TRUE file_name "
        "\"units/alpha.unit\")\n"
        "            (object Class_Category \"Beta\" is_unit TRUE file_name "
        "\"units/beta.unit\"))))\n";
    const std::string alpha =
        "(object Tarvo version 40)\n"
        "(object Class_Category \"Alpha\"\n"
        "    logical_models (list unit_reference_list\n"
        "        (object Class_Category \"Gamma\" is_unit TRUE file_name \"units/gone.unit\")))\n";
    // An Alpha without faults, for the cases where reading has to get as far as Beta.
    const std::string plainAlpha = "(object Tarvo version 40)\n(object Class_Category \"Alpha\")\n";
    const std::string aboutAlpha = "units/alpha.unit: ";
    const std::string beta =
        "(object Tarvo version 40)\n"
        "(object Class_Category \"Beta\"\n"
        "    logical_models (list unit_reference_list\n"
        "        (object Class \"B\"\n"
        "            operations (list Operations\n"
        "                (object Operation \"run\"\n"
        "                    result \"void\")\n"
        "                (object Operation ))))))\n";
    // In the last two cases beta.unit has its syntax error as well, yet only Alpha's messages are
    // expected: reading stops at the first fatal error, so a model gives one set of messages and
    // not one for each unit.
    const struct {
        const char* title;
        std::string alpha;
        std::string beta;
        std::vector<std::string> options;
        std::string messages;
    } cases[] = {
        {"a syntax error in the second unit",
         plainAlpha,
         beta,
         {},
         "units/beta.unit: Parser cannot continue: Syntax error near line #7\n"},
        {"the same with the notices, which are the model's",
         plainAlpha,
         beta,
         {"-v"},
         "units.tarvo: [Unit: units/alpha.unit]\nunits.tarvo: [Unit: units/beta.unit]\n"
         "units/beta.unit: Parser cannot continue: Syntax error near line #7\n"},
        {"a fatal diagnostic in a unit",
         "(object Tarvo version 41)\n",
         beta,
         {},
         aboutAlpha + "*** [1] ERROR: in Tarvo file near line 0\n" + aboutAlpha +
             "*** Unsupported version of Tarvo\n" + aboutAlpha +
             "*** Cannot continue - aborting parse...\n"},
        {"a nested unit that cannot be opened",
         alpha,
         beta,
         {},
         aboutAlpha + "*** [1] ERROR: in Tarvo file near line 4\n" + aboutAlpha +
             "*** Could not open file : \"units/gone.unit\"\n" + aboutAlpha +
             "*** Cannot continue - aborting parse...\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        OrderBox box;
        std::filesystem::create_directory(box.dir() / "units");
        box.write("units.tarvo", model);
        box.write("units/alpha.unit", c.alpha);
        box.write("units/beta.unit", c.beta);
        // Every case runs with the faulty model on either side against an order model that reads
        // well. The expected messages are the same both times, so they must not depend on which
        // thread read the model.
        for (const bool unitsOld : {true, false}) {
            SCOPED_TRACE(unitsOld ? "old model" : "new model");
            std::vector<std::string> args = c.options;
            args.push_back("--units");
            args.push_back(unitsOld ? "units.tarvo" : "old.tarvo");
            args.push_back(unitsOld ? "new.tarvo" : "units.tarvo");
            const RunResult run = diff(box, args);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            // The closing line names the model given on the command line, even when the messages
            // before it name a unit file.
            EXPECT_EQ(run.err, c.messages + "kelvane-diff: cannot read model 'units.tarvo'\n");
        }
    }
}

TEST(DiffCli, TheHeaderCountsUnitsLeftUnread) {
    Sandbox box;
    box.write("library.tarvo", testData("read/units/library.tarvo"));
    box.write("plain.tarvo", testData("cli/order_reference.tarvo"));
    for (const char* unit : {"acquisitions.unit", "loans.unit", "shelves.unit", "suppliers.unit"})
        box.write(unit, testData(std::string("read/units/") + unit));
    // Without --units the run still succeeds and calls the models identical, so the header has to
    // tell that parts of them were not looked at. The advice in it depends on the run: "--units
    // reads them" here, "does not reach them" once the option was given.
    const RunResult identical = diff(box, {"library.tarvo", "library.tarvo"});
    EXPECT_EQ(identical.status, 0);
    EXPECT_EQ(
        identical.out,
        "kelvane-diff library.tarvo library.tarvo (unit categories not read: 4 in library.tarvo, "
        "4 in library.tarvo; --units reads them)\n"
        "Models are identical\n");
    // The unit inside the plain category Reports is not read with --units
    // either, and still counts.
    const std::vector<std::string> units{"--units", "--old-path-map=UNITS=.",
                                         "--new-path-map=UNITS=."};
    std::vector<std::string> args = units;
    args.insert(args.end(), {"plain.tarvo", "library.tarvo"});
    const RunResult loaded = diff(box, args);
    EXPECT_EQ(loaded.status, 1);
    // Only the header is compared, the text up to the first line break. It gives the counts of
    // both sides as soon as one is not zero, hence the 0 for plain.tarvo; order models on both
    // sides get a header without counts.
    EXPECT_EQ(loaded.out.substr(0, loaded.out.find('\n')),
              "kelvane-diff plain.tarvo library.tarvo (unit categories not read: 0 in plain.tarvo, "
              "1 in library.tarvo; "
              "--units does not reach them)");
    // In JSON the count is a member of each side even at 0. The test looks for this piece of text
    // as it stands, so the order of the members and the absence of spaces between them matter too.
    const struct {
        std::vector<std::string> options;
        const char* members;
    } jsonRuns[] = {
        {{},
         R"("old":{"path":"plain.tarvo","unreadUnits":0},"new":{"path":"library.tarvo","unreadUnits":4})"},
        {units,
         R"("old":{"path":"plain.tarvo","unreadUnits":0},"new":{"path":"library.tarvo","unreadUnits":1})"},
    };
    for (const auto& run : jsonRuns) {
        std::vector<std::string> jsonArgs = run.options;
        jsonArgs.insert(jsonArgs.end(), {"--format=json", "plain.tarvo", "library.tarvo"});
        const RunResult json = diff(box, jsonArgs);
        EXPECT_NE(json.out.find(run.members), std::string::npos) << json.out;
    }
}

// The JSON of each run, valid under the schema and the same lines in the same
// order as the text of the same run.
TEST(DiffCli, JsonFollowsTheSchemaAndTheText) {
    Sandbox box;
    box.write("v1.tarvo", exampleModel("library-v1.tarvo"));
    box.write("v2.tarvo", exampleModel("library-v2.tarvo"));
    box.write("escapes_old.tarvo", testData("diff/escapes_old.tarvo"));
    box.write("escapes_new.tarvo", testData("diff/escapes_new.tarvo"));
    box.write("terminal_old.tarvo", testData("diff/terminal_old.tarvo"));
    box.write("terminal_new.tarvo", testData("diff/terminal_new.tarvo"));
    const std::vector<std::vector<std::string>> runs = {
        // Every kind of record: changed, added, deleted and moved elements,
        // property changes, items added and deleted, a note.
        {"v1.tarvo", "v2.tarvo"},
        {"--scope=all", "v2.tarvo", "v1.tarvo"},
        {"--stat", "--report", "v1.tarvo", "v2.tarvo"},
        {"v1.tarvo", "v1.tarvo"},
        // Names of bytes that are no UTF-8, of control characters and quotes.
        {"escapes_old.tarvo", "escapes_new.tarvo"},
        // Names that a terminal would act on, shown as escapes in the text.
        {"terminal_old.tarvo", "terminal_new.tarvo"},
    };
    const std::string checker = std::string(KELVANE_CLI_SCRIPTS) + "/check_diff_json.py";
    const std::string schema = std::string(KELVANE_DOCS) + "/kelvane-diff.schema.json";
    for (const auto& args : runs) {
        SCOPED_TRACE(args.front());
        const RunResult text = diff(box, args);
        // Both 0 and 1 are good here, because one of the runs compares a model with itself. Status
        // 2 would leave no report to compare.
        ASSERT_LE(text.status, 1) << text.err;
        box.write("text.txt", text.out);
        std::vector<std::string> jsonArgs{"--format=json"};
        jsonArgs.insert(jsonArgs.end(), args.begin(), args.end());
        const RunResult json = diff(box, jsonArgs);
        EXPECT_EQ(json.status, text.status);
        box.write("out.json", json.out);
        // The order is the one the script is called with: schema, JSON, then the text when there
        // is one to compare. The call just below takes the first two by index.
        std::vector<std::string> check{schema, "out.json"};
        // With the counts after it, the text is no longer the report alone.
        if (args.front() != "--stat") check.push_back("text.txt");
        // A first call without the text, which checks the JSON against the schema alone and shows
        // whether the script can run at all: status 77 stands for the missing Python module. The
        // skip leaves the whole test, so the remaining runs are not tried either.
        const RunResult checked = box.runProgram("/usr/bin/python3", {checker, check[0], check[1]});
        if (checked.status == 77) GTEST_SKIP() << "python3-jsonschema is not installed";
        std::vector<std::string> all{checker};
        all.insert(all.end(), check.begin(), check.end());
        // The call that decides, with the text as third argument where it is the report alone. For
        // the --stat run it repeats the first call.
        const RunResult compared = box.runProgram("/usr/bin/python3", all);
        EXPECT_EQ(compared.status, 0) << compared.err;
    }
}

TEST(DiffCli, ColourOnATerminalOrOnRequest) {
    OrderBox box;
    // Red marks deleted, green added and yellow modified or changed. The colour starts after the
    // indentation and is reset before the line break. The first line is here only to be cut off:
    // the checks replace it with the bold header.
    const std::string coloured =
        "kelvane-diff old.tarvo new.tarvo\n"
        "\x1b[33mCategory \"<Root>\" (Public) Modified\x1b[0m\n"
        "   \x1b[31mClass \"Invoice\" (Public) Deleted\x1b[0m\n"
        "   \x1b[33mClass \"Order\" (Public) Modified\x1b[0m\n"
        "      \x1b[33mAttribute <Documentation> changed\x1b[0m\n"
        "      \x1b[32mOperation \"cancel\" Added\x1b[0m\n";
    const std::string bold = "\x1b[1mkelvane-diff old.tarvo new.tarvo\x1b[0m\n";
    const std::string plain = "kelvane-diff old.tarvo new.tarvo\n" + kOrderBody;
    EXPECT_EQ(diff(box, {"--color=always", "old.tarvo", "new.tarvo"}).out,
              bold + coloured.substr(coloured.find('\n') + 1));
    // --color without a value means always, and an explicit request wins over NO_COLOR.
    EXPECT_EQ(diff(box, {"--color", "old.tarvo", "new.tarvo"}, "export NO_COLOR=1").out,
              bold + coloured.substr(coloured.find('\n') + 1));
    // Not a terminal: auto means none.
    EXPECT_EQ(diff(box, {"old.tarvo", "new.tarvo"}).out, plain);

    // On a terminal (script gives the run one; it ends lines with CR LF).
    const auto onTerminal = [&](const std::string& setup, const std::string& colour) {
        // script takes the command as one string and hands it to a shell, so program and arguments
        // are joined with spaces. An empty `colour` leaves two spaces in a row, which the shell
        // reads as one.
        const std::string command =
            std::string(KELVANE_DIFF_BINARY) + " " + colour + " old.tarvo new.tarvo";
        std::string out = box.runProgram("script", {"-qec", command, "/dev/null"}, setup).out;
        // Each pass erases only the CR of the first pair it finds and leaves the LF, until no pair
        // is left. The result can then be compared with the same texts as a run without a
        // terminal.
        for (std::size_t at; (at = out.find("\r\n")) != std::string::npos;) out.erase(at, 1);
        // Wine's console hides the cursor while a Windows program runs.
        for (const std::string wine : {"\x1b[?25l", "\x1b[?25h"}) {
            for (std::size_t at; (at = out.find(wine)) != std::string::npos;)
                out.erase(at, wine.size());
        }
        return out;
    };
    // The variable is unset first, so that a NO_COLOR in the environment of whoever runs the tests
    // cannot change the outcome.
    EXPECT_EQ(onTerminal("unset NO_COLOR", ""), bold + coloured.substr(coloured.find('\n') + 1));
    // An empty NO_COLOR counts as not set; only a value, as in the next check, turns the colours
    // off.
    EXPECT_EQ(onTerminal("export NO_COLOR=", ""), bold + coloured.substr(coloured.find('\n') + 1));
    EXPECT_EQ(onTerminal("export NO_COLOR=1", ""), plain);
    EXPECT_EQ(onTerminal("unset NO_COLOR", "--color=never"), plain);
}

TEST(DiffCli, CountsAloneOrAfterTheReport) {
    OrderBox box;
    // The counts belong to the lines of kOrderBody: the root category and Order are changed,
    // Invoice is deleted, "cancel" is an added Operation, and the documentation attribute counts
    // as a changed Property. That makes 1 added, 1 deleted and 3 changed in total.
    const std::string table =
        "kind          added deleted   moved changed\n"
        "Category          0       0       0       1\n"
        "Class             0       1       0       1\n"
        "Operation         1       0       0       0\n"
        "Property          0       0       0       1\n"
        "total             1       1       0       3\n";
    const RunResult alone = diff(box, {"--stat", "old.tarvo", "new.tarvo"});
    EXPECT_EQ(alone.status, 1);
    EXPECT_EQ(alone.out, "kelvane-diff old.tarvo new.tarvo\n" + table);
    // --stat by itself replaces the report; --report brings it back, with the table right after it
    // and no empty line between.
    const RunResult after = diff(box, {"--stat", "--report", "old.tarvo", "new.tarvo"});
    EXPECT_EQ(after.out, "kelvane-diff old.tarvo new.tarvo\n" + kOrderBody + table);
}

TEST(DiffCli, OutputFile) {
    OrderBox box;
    // The file gets what standard output would have had, header included, and the status still
    // tells that there are differences.
    const RunResult written = diff(box, {"-o", "report.txt", "old.tarvo", "new.tarvo"});
    EXPECT_EQ(written.status, 1);
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(box.read("report.txt"), "kelvane-diff old.tarvo new.tarvo\n" + kOrderBody);
    // Never over a model it reads.
    const RunResult refused = diff(box, {"--output=new.tarvo", "old.tarvo", "new.tarvo"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "kelvane-diff: output file 'new.tarvo' is the new model 'new.tarvo'\n");
    // The refusal has to come before the output file is opened for writing, or the model would
    // already be emptied. Comparing it with the original text shows that it was left alone.
    EXPECT_EQ(box.read("new.tarvo"), testData("cli/order_input.tarvo"));
}

// kelvane needs -z for it; kelvane-diff reads it as it is.
TEST(DiffCli, AModelBeyondTheDefaultCapacityNeedsNoOption) {
#ifndef KELVANE_MODELGEN
    GTEST_SKIP() << "the model generator is not built";
#else
    Sandbox box;
    ASSERT_EQ(box.runProgram(KELVANE_MODELGEN,
                             {"--size", "1", "--shape", "many-views", "-o", "base.tarvo"})
                  .status,
              0);
    // The second model is derived from the first, so the two are related and differ by a small
    // revision.
    ASSERT_EQ(box.runProgram(KELVANE_MODELGEN,
                             {"--revise", "0.01", "--from", "base.tarvo", "-o", "revised.tarvo"})
                  .status,
              0);
    // Shows that the generated model really is too large for kelvane without its option. If it did
    // fit, the run below would prove nothing about capacity.
    ASSERT_EQ(box.run({"-B", "base.tarvo", "base.tarvo"}).status, 2);
    // Status 1 means that both models were read to the end and compared, and the empty standard
    // error that nothing was said about their size.
    const RunResult run = diff(box, {"-q", "base.tarvo", "revised.tarvo"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
#endif
}

}  // namespace
}  // namespace kelvane::cli
