/*
 * Runs readOptions over argument lists and checks the returned status, the settings, and the exact
 * notices on terminal and log. No status means the run goes on, 2 follows a usage error and 3 a
 * request for help or version. Arguments are handled from left to right, so a switch affects only
 * what comes after it; once -B has been read, notices go to the log and not to the terminal. Walk
 * gathers the streams, notifier and settings of one such call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "driver/options.h"
#include "support/program_texts.h"

namespace kelvane {
namespace {

using test::kUsage;
using test::kVersionText;

// One complete call of readOptions with its results. The terminal stream must be declared before
// the notifier, which is initialized with it.
struct Walk {
    std::ostringstream terminal;
    std::ostringstream log;
    Notifier notifier{terminal};
    RunSettings settings;
    std::optional<int> status;

    explicit Walk(const std::vector<std::string>& args) {
        // The log is set before the options are read, because a -B among them sends later notices
        // there.
        notifier.setLog(&log);
        status = readOptions(ArgumentList(args), settings, notifier);
    }
};

// The form a notice takes on the terminal; the log gets the text alone, without the title.
std::string box(const std::string& title, const std::string& text) {
    return "[" + title + "] " + text + "\n";
}

struct NoticeCase {
    const char* name;
    std::vector<std::string> args;
    // Empty when the program should carry on, even if a warning was given.
    std::optional<int> status;
    std::string terminal;
    std::string log;
};

TEST(Options, NoticesAndStatuses) {
    const std::string usageBox = box("Usage", kUsage);
    // Only the first character after the dash names a switch: "--x" is reported as '--' and
    // "-SAll" as '-S'. Place matters for -B: with "-x" before it the error goes to the terminal,
    // after it to the log. "-o" refuses an argument that starts with a dash, so -B in "-o -B" is
    // not taken as a file name. "-z 6000 b" has no attached number, so 6000 becomes the first
    // parameter and b the second, which is why no extra parameter is reported.
    const NoticeCase cases[] = {
        {"lone dash", {"-"}, 2, box("Error", "*** Error: invalid switch '-'") + usageBox, ""},
        {"double dash keeps one",
         {"--x"},
         2,
         box("Error", "*** Error: invalid switch '--'") + usageBox,
         ""},
        {"lower b", {"-b"}, 2, box("Error", "*** Error: invalid switch '-b'") + usageBox, ""},
        {"upper D", {"-D"}, 2, box("Error", "*** Error: invalid switch '-D'") + usageBox, ""},
        {"upper S", {"-SAll"}, 2, box("Error", "*** Error: invalid switch '-S'") + usageBox, ""},
        {"invalid before batch",
         {"-x", "-B", "a", "b"},
         2,
         box("Error", "*** Error: invalid switch '-x'") + usageBox,
         ""},
        {"invalid after batch",
         {"-B", "-x", "a", "b"},
         2,
         "",
         "*** Error: invalid switch '-x'\n" + kUsage + "\n"},
        {"help", {"-h", "a", "b"}, 3, usageBox, ""},
        {"version wins over later error",
         {"-vv", "-x"},
         3,
         box("Program Version", kVersionText),
         ""},
        {"version in batch", {"-B", "-v"}, 3, "", kVersionText + "\n"},
        {"-o last",
         {"a", "b", "-o"},
         2,
         box("Error", "*** Error: no output file specified with -o switch") + usageBox,
         ""},
        {"-o then option",
         {"-o", "-B", "a", "b"},
         2,
         box("Error", "*** Error: no output file specified with -o switch") + usageBox,
         ""},
        {"-o last in batch",
         {"-B", "-o"},
         2,
         "",
         "*** Error: no output file specified with -o switch\n"},
        {"-p last",
         {"a", "-p"},
         2,
         box("Error", "*** Error: no mapping specified with -p switch") + usageBox,
         ""},
        {"-r last in batch",
         {"-B", "-r"},
         2,
         "",
         "*** Error: no mapping specified with -r switch\n"},
        {"-s alone", {"-s"}, 2, box("Error", "*** Error: unrecognized -s switch") + usageBox, ""},
        {"-s other",
         {"-sModel"},
         2,
         box("Error", "*** Error: unrecognized -s switch") + usageBox,
         ""},
        {"three parameters",
         {"a", "b", "c"},
         std::nullopt,
         box("Warning", "!!! Warning: extra parameter 'c' ignored"),
         ""},
        {"-l drops the second",
         {"-l", "a", "b"},
         std::nullopt,
         box("Warning", "!!! Warning: extra parameter 'b' ignored"),
         ""},
        {"-z alone",
         {"-z", "a", "b"},
         std::nullopt,
         box("Warning", "!!! Warning: invalid parser dictionary size - using defaults"),
         ""},
        {"-z separate number",
         {"-z", "6000", "b"},
         std::nullopt,
         box("Warning", "!!! Warning: invalid parser dictionary size - using defaults"),
         ""},
        {"warning in batch",
         {"-B", "a", "b", "c"},
         std::nullopt,
         "",
         "!!! Warning: extra parameter 'c' ignored\n"},
        {"plain run", {"a", "b"}, std::nullopt, "", ""},
    };
    // A fresh Walk per row keeps batch mode and log text from leaking into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Walk walk(c.args);
        EXPECT_EQ(walk.status, c.status);
        EXPECT_EQ(walk.terminal.str(), c.terminal);
        EXPECT_EQ(walk.log.str(), c.log);
    }
}

TEST(Options, SwitchesSetTheSettings) {
    // Text after the letter of -B is ignored, -z needs its number attached, and the second -o
    // replaces the first.
    Walk walk({"-Bquiet", "-d", "-n", "-z6000", "-o", "out.txt", "-o", "final.txt", "in", "ref"});
    EXPECT_FALSE(walk.status);
    EXPECT_TRUE(walk.settings.batchMode);
    EXPECT_TRUE(walk.settings.loadUnits);
    EXPECT_TRUE(walk.settings.skipDiagrams);
    EXPECT_FALSE(walk.settings.listRequested);
    EXPECT_EQ(walk.settings.dictionarySize, 6000);
    EXPECT_EQ(walk.settings.outputFileName, String("final.txt"));
    EXPECT_EQ(walk.settings.inputFileName, String("in"));
    EXPECT_EQ(walk.settings.referenceFileName, String("ref"));
}

TEST(Options, Defaults) {
    Walk walk({"in"});
    EXPECT_FALSE(walk.settings.batchMode);
    EXPECT_EQ(walk.settings.reportScope, ReportScope::Default);
    EXPECT_EQ(walk.settings.dictionarySize, 4000);
    EXPECT_EQ(walk.settings.outputFileName, String("Kelvane.out"));
    // Not set differs from set but empty: no second parameter was given at all.
    EXPECT_FALSE(walk.settings.referenceFileName.isSet());
}

// The name after -s is matched in any case, and each further -s overwrites the one before it.
TEST(Options, ReportScopeIgnoresCaseAndLastWins) {
    struct Case {
        std::vector<std::string> args;
        ReportScope scope;
    };
    const Case cases[] = {
        {{"-sall"}, ReportScope::All},
        {{"-sALL"}, ReportScope::All},
        {{"-smodelonly"}, ReportScope::ModelOnly},
        {{"-sAll", "-sModelOnly"}, ReportScope::ModelOnly},
        {{"-sModelOnly", "-sAll"}, ReportScope::All},
    };
    for (const auto& c : cases) {
        Walk walk(c.args);
        EXPECT_FALSE(walk.status);
        EXPECT_EQ(walk.settings.reportScope, c.scope) << c.args.back();
    }
}

TEST(Options, DictionarySizeText) {
    struct Case {
        const char* text;
        long value;
    };
    // Parsing skips leading blanks, takes one sign and stops at the first non-digit: "  +12x"
    // gives 12. Text without digits gives 0. Values too large are held at 2147483647 in size, with
    // the sign applied afterwards, so the lowest result is -2147483647.
    const Case cases[] = {
        {"6000", 6000},
        {"", 0},
        {"0", 0},
        {"-5", -5},
        {"q", 0},
        {"  +12x", 12},
        {"\t7", 7},
        {"12 34", 12},
        {"99999999999999", 2147483647},
        {"-99999999999999", -2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDictionarySize(c.text), c.value) << c.text;

    // A size of zero or less is refused and the default of 4000 stays, as with "-z-5", which
    // parses to -5.
    for (const char* bad : {"-z", "-z0", "-z-5", "-zq"}) {
        Walk walk({bad});
        EXPECT_EQ(walk.settings.dictionarySize, 4000) << bad;
    }
}

TEST(Options, PathMapSwitchesConsumeTheNextEntry) {
    // Unlike -o, -p takes whatever comes next, so "-B" is used up as a mapping and batch mode
    // stays off.
    Walk swallowed({"-p", "-B", "a", "b"});
    EXPECT_FALSE(swallowed.status);
    EXPECT_FALSE(swallowed.settings.batchMode);
    EXPECT_EQ(swallowed.settings.inputFileName, String("a"));
    EXPECT_EQ(swallowed.settings.referenceFileName, String("b"));

    // The first value of a name stays, so ROOT keeps /in and not /other. -p and -r fill separate
    // maps. An entry without "=" is dropped without a notice.
    Walk mapped(
        {"-p", "ROOT=/in", "-p", "ROOT=/other", "-r", "ROOT=/ref", "-p", "NOEQUALS", "a", "b"});
    EXPECT_EQ(mapped.terminal.str(), "");
    // The lookup gives null for an unknown name, so this must hold before the next line reads
    // through it.
    ASSERT_NE(mapped.settings.inputPathMap.lookup("ROOT"), nullptr);
    EXPECT_EQ(*mapped.settings.inputPathMap.lookup("ROOT"), String("/in"));
    EXPECT_EQ(*mapped.settings.referencePathMap.lookup("ROOT"), String("/ref"));
    EXPECT_EQ(mapped.settings.inputPathMap.lookup("NOEQUALS"), nullptr);
}

TEST(Options, ParametersFillInOrder) {
    // An empty argument still takes the first place, which leaves b as the reference and c as the
    // extra one.
    Walk emptyFirst({"", "b", "c"});
    EXPECT_EQ(emptyFirst.settings.inputFileName, String(""));
    EXPECT_EQ(emptyFirst.settings.referenceFileName, String("b"));

    // -l drops a second parameter only when it is read before it; here b is already stored and no
    // warning is given.
    Walk listAfterBoth({"a", "b", "-l"});
    EXPECT_TRUE(listAfterBoth.settings.listRequested);
    EXPECT_EQ(listAfterBoth.settings.referenceFileName, String("b"));
    EXPECT_EQ(listAfterBoth.terminal.str(), "");
}

}  // namespace
}  // namespace kelvane
