/*
 * Turns argument lists into a DiffCommandLine and checks its action, its settings and its error
 * text. The action decides what else counts: settings are read after kRun, the error after kError,
 * and help or version ends parsing early. Options and operands may be mixed until "--" or "--git",
 * after which the rest are operands. Most tests are tables whose rows are parsed afresh, so no row
 * depends on another.
 */
#include "difftool/diff_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvane {
namespace {

using Action = DiffCommandLine::Action;

// Every row must leave exactly the operands a and b, which shows that an option's value is never
// mistaken for an operand, wherever the option stands.
TEST(DiffOptions, LongShortGroupedAndAbbreviatedFormsAgree) {
    struct Case {
        std::vector<std::string> arguments;
        std::string output;
        bool quiet, units, skipDiagrams;
    };
    // In a group, o takes the rest of the group as its value, or the next argument when nothing is
    // left: "-or.txt" gives "r.txt", while "-quo" followed by "-" sets quiet and units and then
    // takes "-". "--out" works because it is the start of just one long option. Rows without an
    // output option expect "-", the default.
    const Case cases[] = {
        {{"-o", "r.txt", "a", "b"}, "r.txt", false, false, false},
        {{"-or.txt", "a", "b"}, "r.txt", false, false, false},
        {{"--output=r.txt", "a", "b"}, "r.txt", false, false, false},
        {{"--output", "r.txt", "a", "b"}, "r.txt", false, false, false},
        {{"a", "--out", "r.txt", "b"}, "r.txt", false, false, false},
        {{"-qun", "a", "b"}, "-", true, true, true},
        {{"-quo", "-", "a", "b"}, "-", true, true, false},
        {{"--quiet", "--units", "--skip-diagrams", "a", "b"}, "-", true, true, true},
    };
    for (const Case& c : cases) {
        const DiffCommandLine line = parseDiffCommandLine(c.arguments);
        // Stops at the first row that fails to parse and prints the parser's own error, since
        // comparing settings would then say little.
        ASSERT_EQ(line.action, Action::kRun) << line.error;
        EXPECT_EQ(line.settings.output, c.output);
        EXPECT_EQ(line.settings.quiet, c.quiet);
        EXPECT_EQ(line.settings.loadUnits, c.units);
        EXPECT_EQ(line.settings.skipDiagrams, c.skipDiagrams);
        EXPECT_EQ(line.settings.operands, (std::vector<std::string>{"a", "b"}));
    }
}

// "--scope" takes its value after "=", "--format" as the next argument. "--color" takes a value
// only after "=": here "--stat" follows it and must still count as an option of its own.
TEST(DiffOptions, ChoicesAndMaps) {
    const DiffCommandLine line =
        parseDiffCommandLine({"--scope=model-only", "--format", "json", "--color", "--stat",
                              "--report", "--old-path-map", "ROOT=/old", "--new-path-map=ROOT=/new",
                              "--old-path-map=ROOT=/later", "old.tarvo", "new.tarvo"});
    ASSERT_EQ(line.action, Action::kRun) << line.error;
    EXPECT_EQ(line.settings.scope, ReportScope::ModelOnly);
    EXPECT_EQ(line.settings.format, DiffFormat::kJson);
    EXPECT_EQ(line.settings.colour, ColourMode::kAlways);
    EXPECT_TRUE(line.settings.stat);
    EXPECT_TRUE(line.settings.report);
    // The first value of a name stays.
    EXPECT_EQ(line.settings.oldPathMap.expandPath("$ROOT/u.unit").text.view(), "/old/u.unit");
    // Each side has its own map, so the same name ROOT expands to /old on one side and /new on the
    // other.
    EXPECT_EQ(line.settings.newPathMap.expandPath("$ROOT/u.unit").text.view(), "/new/u.unit");
    EXPECT_EQ(parseDiffCommandLine({"--color=never", "a", "b"}).settings.colour,
              ColourMode::kNever);
    // The three colour modes differ by form: no option gives kAuto, a bare "--color" gives
    // kAlways, and "--color=never" gives kNever.
    EXPECT_EQ(parseDiffCommandLine({"a", "b"}).settings.colour, ColourMode::kAuto);
}

TEST(DiffOptions, DoubleDashEndsOptionsAndALoneDashIsAnOperand) {
    // The "--" itself is dropped. "-q" after it must reach the operands and leave quiet false.
    const DiffCommandLine line = parseDiffCommandLine({"--", "-q", "-"});
    ASSERT_EQ(line.action, Action::kRun) << line.error;
    EXPECT_FALSE(line.settings.quiet);
    EXPECT_EQ(line.settings.operands, (std::vector<std::string>{"-q", "-"}));
}

// git appends its arguments to the configured command; a path of the
// repository may look like an option.
TEST(DiffOptions, EveryArgumentAfterGitIsAnOperand) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> operands;
        bool quiet, units;
    };
    // The seven arguments git passes to an external diff: path, old file, old hash, old mode, new
    // file, new hash, new mode. The path begins with a dash, so reading it as an option would
    // fail.
    const std::vector<std::string> seven{"-x.tarvo", "/tmp/x",  "1234567", "100644",
                                         "-x.tarvo", "89abcde", "100644"};
    // Options placed before --git keep their effect, so this row expects quiet and units to be
    // true and still all seven operands.
    std::vector<std::string> sevenAfterOptions{"-q", "--units", "--git"};
    sevenAfterOptions.insert(sevenAfterOptions.end(), seven.begin(), seven.end());
    // Each of the single operands would mean something else before --git: "--help" would stop the
    // parse, and "-o.tarvo" would set the output to ".tarvo". The abbreviation "--gi" must end the
    // options just as the full name does.
    const Case cases[] = {
        {{"--git", "-x.tarvo"}, {"-x.tarvo"}, false, false},
        {{"--git", "--units.tarvo"}, {"--units.tarvo"}, false, false},
        {{"--git", "-q"}, {"-q"}, false, false},
        {{"--git", "--"}, {"--"}, false, false},
        {{"--git", "--help"}, {"--help"}, false, false},
        {{"--gi", "-o.tarvo"}, {"-o.tarvo"}, false, false},
        {sevenAfterOptions, seven, true, true},
    };
    for (const Case& c : cases) {
        const DiffCommandLine line = parseDiffCommandLine(c.arguments);
        // The second argument names the row in a failure message; at(1) holds because each row has
        // at least two arguments.
        ASSERT_EQ(line.action, Action::kRun) << c.arguments.at(1) << ": " << line.error;
        EXPECT_TRUE(line.settings.git);
        EXPECT_EQ(line.settings.operands, c.operands);
        EXPECT_EQ(line.settings.quiet, c.quiet);
        EXPECT_EQ(line.settings.loadUnits, c.units);
        // Catches "-o.tarvo" being taken as an output option, which the operand check alone would
        // report less plainly.
        EXPECT_EQ(line.settings.output, "-");
    }
}

TEST(DiffOptions, HelpAndVersionStopTheWalk) {
    // The unknown option after --help is never reached, so the result is kHelp and not kError.
    EXPECT_EQ(parseDiffCommandLine({"--help", "--bogus"}).action, Action::kHelp);
    EXPECT_EQ(parseDiffCommandLine({"-h"}).action, Action::kHelp);
    EXPECT_EQ(parseDiffCommandLine({"-V"}).action, Action::kVersion);
    EXPECT_EQ(parseDiffCommandLine({"--vers"}).action, Action::kVersion);
    // Looks for each option's spelling somewhere in the text, so the wording and layout of the
    // help can change without breaking this test.
    const std::string help = diffHelpText();
    for (const char* option :
         {"--units", "--old-path-map=NAME=VALUE", "--scope=SCOPE", "--format=FORMAT",
          "--color[=WHEN]", "-q, --quiet", "--git", "-V, --version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(DiffOptions, ErrorsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // "--s" begins three option names and is refused with all of them listed. "--=x" has an empty
    // name, which is unrecognized and not ambiguous. Choice values are case-sensitive: "All" fails
    // although "all" is valid. With "--units" after --git the count is 8, one more than git's 7,
    // and the message adds the hint on option order, which the row with a and b does not get.
    const Case cases[] = {
        {{"--bogus", "a", "b"}, "unrecognized option '--bogus'"},
        {{"--=x", "a", "b"}, "unrecognized option '--=x'"},
        {{"-x", "a", "b"}, "invalid option -- 'x'"},
        {{"--s", "a", "b"},
         "option '--s' is ambiguous; possibilities: '--skip-diagrams' '--scope' '--stat'"},
        {{"--quiet=yes", "a", "b"}, "option '--quiet' doesn't allow an argument"},
        {{"a", "b", "--output"}, "option '--output' requires an argument"},
        {{"a", "b", "-o"}, "option requires an argument -- 'o'"},
        {{"--format=xml", "a", "b"},
         "invalid argument 'xml' for '--format'\nValid arguments are:\n  - 'text'\n  - 'json'"},
        {{"--scope", "All", "a", "b"},
         "invalid argument 'All' for '--scope'\nValid arguments are:\n  - 'model-only'\n  - "
         "'default'\n  - 'all'"},
        {{"--old-path-map", "ROOT", "a", "b"},
         "option '--old-path-map' needs NAME=VALUE, not 'ROOT'"},
        {{}, "missing operands OLD and NEW"},
        {{"a"}, "missing operand after 'a'"},
        {{"a", "b", "c"}, "extra operand 'c'"},
        {{"--git", "a", "b"}, "--git takes git's 1, 7 or 9 external diff arguments, not 2"},
        {{"--git", "--units", "m.tarvo", "/tmp/m", "1234567", "100644", "m.tarvo", "89abcde",
          "100644"},
         "--git takes git's 1, 7 or 9 external diff arguments, not 8 (options go before --git)"},
    };
    for (const Case& c : cases) {
        const DiffCommandLine line = parseDiffCommandLine(c.arguments);
        EXPECT_EQ(line.action, Action::kError) << c.error;
        EXPECT_EQ(line.error, c.error);
    }
    // Accepts the three argument counts git uses. Resizing to count + 1 keeps "--git" in front and
    // fills the rest with "x", so 7 gives eight arguments, seven of them operands.
    for (std::size_t count : {1u, 7u, 9u}) {
        std::vector<std::string> arguments{"--git"};
        arguments.resize(count + 1, "x");
        EXPECT_EQ(parseDiffCommandLine(arguments).action, Action::kRun) << count;
    }
}

}  // namespace
}  // namespace kelvane
