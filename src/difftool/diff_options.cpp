/*
 * Turns the arguments into a DiffCommandLine in one pass from left to right, and builds the help
 * text from the same option table, so what is parsed and what is shown stay in step. The walk
 * sends each option to the long or short form, which looks it up, finds its value and hands both
 * to one function that writes the settings; anything else is collected as an operand. A step that
 * returns false has already stored the outcome in the shared result, so the walk ends there. Only
 * a walk that reaches the end has its operands counted.
 */
#include "difftool/diff_options.h"

#include <array>
#include <optional>

#include "difftool/diff_messages.h"

namespace kelvane {
namespace {

// Ties a table row to its case in Parser::apply(). The order here has no effect; the order of
// kOptions is what the help and the ambiguity message follow.
enum class OptionId {
    kUnits,
    kOldPathMap,
    kNewPathMap,
    kSkipDiagrams,
    kScope,
    kFormat,
    kStat,
    kReport,
    kColour,
    kQuiet,
    kVerbose,
    kOutput,
    kGit,
    kHelp,
    kVersion,
};

// Whether an option takes an argument; an optional one is given only with "=".
enum class Argument { kNone, kRequired, kOptional };

// One row serves both parsing and help. `argumentName` and `help` are only printed; `argument`
// decides whether a value is looked for.
struct KnownOption {
    std::string_view longName;
    char shortName;  // 0: none
    Argument argument;
    OptionId id;
    std::string_view argumentName;
    std::string_view help;
};

// Rows appear in the help in this order. The array size has to grow with the table: a row too many
// does not compile, while a size too large leaves blank rows that the help would print.
constexpr std::array<KnownOption, 15> kOptions{{
    {"units", 'u', Argument::kNone, OptionId::kUnits, "",
     "also read the unit files the models name"},
    {"old-path-map", 0, Argument::kRequired, OptionId::kOldPathMap, "NAME=VALUE",
     "$NAME in the old model's unit paths stands for VALUE (repeatable)"},
    {"new-path-map", 0, Argument::kRequired, OptionId::kNewPathMap, "NAME=VALUE",
     "the same for the new model"},
    {"skip-diagrams", 'n', Argument::kNone, OptionId::kSkipDiagrams, "",
     "leave object and interaction diagrams unread, mechanisms and diagrams uncompared"},
    {"scope", 0, Argument::kRequired, OptionId::kScope, "SCOPE",
     "diagram details in the report: model-only, default or all"},
    {"format", 0, Argument::kRequired, OptionId::kFormat, "FORMAT", "text (default) or json"},
    {"stat", 0, Argument::kNone, OptionId::kStat, "",
     "counts per element kind instead of the report"},
    {"report", 0, Argument::kNone, OptionId::kReport, "",
     "with --stat: the report, then the counts"},
    {"color", 0, Argument::kOptional, OptionId::kColour, "WHEN",
     "colour the report: auto (default), always or never; alone: always"},
    {"quiet", 'q', Argument::kNone, OptionId::kQuiet, "", "print nothing; the exit status tells"},
    {"verbose", 'v', Argument::kNone, OptionId::kVerbose, "",
     "name each unit file read on standard error (not with -q)"},
    {"output", 'o', Argument::kRequired, OptionId::kOutput, "FILE",
     "write to FILE instead of standard output (-)"},
    {"git", 0, Argument::kNone, OptionId::kGit, "",
     "git's external diff arguments (1, 7 or 9) follow it; exit 0"},
    {"help", 'h', Argument::kNone, OptionId::kHelp, "", "show this help and exit"},
    {"version", 'V', Argument::kNone, OptionId::kVersion, "", "show the version and exit"},
}};

// The value is a plain int so that one choose() can serve three different enums; apply() casts it
// back to the enum its table was built from.
struct Choice {
    std::string_view name;
    int value;
};

constexpr std::array<Choice, 3> kScopes{{{"model-only", static_cast<int>(ReportScope::ModelOnly)},
                                         {"default", static_cast<int>(ReportScope::Default)},
                                         {"all", static_cast<int>(ReportScope::All)}}};
constexpr std::array<Choice, 2> kFormats{
    {{"text", static_cast<int>(DiffFormat::kText)}, {"json", static_cast<int>(DiffFormat::kJson)}}};
constexpr std::array<Choice, 3> kColours{{{"auto", static_cast<int>(ColourMode::kAuto)},
                                          {"always", static_cast<int>(ColourMode::kAlways)},
                                          {"never", static_cast<int>(ColourMode::kNever)}}};

// Holds only a reference to the caller's result, which must outlive it. Settings are written as
// options are met, so those before an error stay set; a caller must look at `action` before using
// them.
class Parser {
public:
    explicit Parser(DiffCommandLine& result) : result_(result) {}

    // False once the walk must stop (an error, help or version).
    bool longOption(std::string_view text, const std::vector<std::string>& arguments,
                    std::size_t& i);
    bool shortOptions(std::string_view text, const std::vector<std::string>& arguments,
                      std::size_t& i);
    bool checkOperands();

private:
    // Returns false so that a check can record its message and stop the walk in one return
    // statement.
    bool fail(std::string text) {
        result_.action = DiffCommandLine::Action::kError;
        result_.error = std::move(text);
        return false;
    }
    bool apply(const KnownOption& option, std::optional<std::string_view> value,
               std::string_view shownAs);
    template <std::size_t N>
    bool choose(const std::array<Choice, N>& choices, std::string_view value,
                std::string_view shownAs, int& into);

    DiffCommandLine& result_;
};

// Names match whole and in exact case, unlike option names, which may be shortened. `into` is
// written only on a match. A failure lists the names in table order: "--format=xml" gives "invalid
// argument 'xml' for '--format'" and then 'text' and 'json' on lines of their own.
template <std::size_t N>
bool Parser::choose(const std::array<Choice, N>& choices, std::string_view value,
                    std::string_view shownAs, int& into) {
    for (const Choice& choice : choices) {
        if (choice.name == value) {
            into = choice.value;
            return true;
        }
    }
    std::string text = "invalid argument " + singleQuoted(value) + " for " + singleQuoted(shownAs) +
                       "\nValid arguments are:";
    for (const Choice& choice : choices) text += "\n  - " + singleQuoted(choice.name);
    return fail(std::move(text));
}

// The callers guarantee a value for each option marked kRequired, which is why those cases
// dereference `value` unchecked. A repeated plain setting is overwritten, so "--format=json
// --format=text" ends as text.
bool Parser::apply(const KnownOption& option, std::optional<std::string_view> value,
                   std::string_view shownAs) {
    DiffSettings& s = result_.settings;
    int chosen = 0;
    switch (option.id) {
        case OptionId::kUnits: s.loadUnits = true; return true;
        case OptionId::kSkipDiagrams: s.skipDiagrams = true; return true;
        case OptionId::kStat: s.stat = true; return true;
        case OptionId::kReport: s.report = true; return true;
        case OptionId::kQuiet: s.quiet = true; return true;
        case OptionId::kVerbose: s.verbose = true; return true;
        case OptionId::kGit: s.git = true; return true;
        case OptionId::kOutput: s.output = std::string(*value); return true;
        // False here is no error: it ends the walk, so "--help" needs no operands and whatever
        // follows it is not looked at. An error met earlier wins over it in the same way.
        case OptionId::kHelp: result_.action = DiffCommandLine::Action::kHelp; return false;
        case OptionId::kVersion: result_.action = DiffCommandLine::Action::kVersion; return false;
        case OptionId::kOldPathMap:
        case OptionId::kNewPathMap:
            // Only the presence of '=' is checked, so an empty name or an empty value passes this
            // test.
            if (value->find('=') == std::string_view::npos)
                return fail("option " + singleQuoted(shownAs) + " needs NAME=VALUE, not " +
                            singleQuoted(*value));
            // The first value given for a name stays.
            (option.id == OptionId::kOldPathMap ? s.oldPathMap : s.newPathMap)
                .addMapping(String(*value));
            return true;
        case OptionId::kScope:
            if (!choose(kScopes, *value, shownAs, chosen)) return false;
            s.scope = static_cast<ReportScope>(chosen);
            return true;
        case OptionId::kFormat:
            if (!choose(kFormats, *value, shownAs, chosen)) return false;
            s.format = static_cast<DiffFormat>(chosen);
            return true;
        case OptionId::kColour:
            // No value means "--color" alone. "--color=" carries an empty value, which is present
            // and so goes on to choose(), where it matches no name and is refused.
            if (!value) {
                s.colour = ColourMode::kAlways;
                return true;
            }
            if (!choose(kColours, *value, shownAs, chosen)) return false;
            s.colour = static_cast<ColourMode>(chosen);
            return true;
    }
    return true;
}

// `text` comes without its two dashes. `i` is the caller's loop index: it moves on when the value
// is the next argument, so that the walk doesn't also take that argument as an operand.
bool Parser::longOption(std::string_view text, const std::vector<std::string>& arguments,
                        std::size_t& i) {
    const std::size_t equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    const KnownOption* found = nullptr;
    std::string candidates;
    for (const KnownOption& option : kOptions) {
        // An exact name wins over abbreviations, so candidates gathered from earlier rows are
        // dropped.
        if (option.longName == name) {
            found = &option;
            candidates.clear();
            break;
        }
        // The first prefix match is only remembered; the second adds both names to `candidates`,
        // and later ones add their own. "--s" thus lists '--skip-diagrams', '--scope' and
        // '--stat', while "--sk" leaves the list empty and is accepted.
        if (option.longName.starts_with(name)) {
            if (found != nullptr && candidates.empty())
                candidates = " '--" + std::string(found->longName) + "'";
            if (found != nullptr) candidates += " '--" + std::string(option.longName) + "'";
            found = &option;
        }
    }
    const std::string shownAs = "--" + std::string(name);
    // An empty name, as in "--=x", is a prefix of every row, so it has to be refused here before
    // it is reported as ambiguous.
    if (found == nullptr || name.empty())
        return fail("unrecognized option " + singleQuoted("--" + std::string(text)));
    if (!candidates.empty())
        return fail("option " + singleQuoted(shownAs) +
                    " is ambiguous; possibilities:" + candidates);
    const std::string fullName = "--" + std::string(found->longName);
    std::optional<std::string_view> value;
    if (equals != std::string_view::npos) {
        if (found->argument == Argument::kNone)
            return fail("option " + singleQuoted(fullName) + " doesn't allow an argument");
        value = text.substr(equals + 1);
    } else if (found->argument == Argument::kRequired) {
        if (i + 1 >= arguments.size())
            return fail("option " + singleQuoted(fullName) + " requires an argument");
        // The next argument is taken whatever it looks like, even if it begins with a dash or is
        // "--".
        value = arguments[++i];
    }
    return apply(*found, value, fullName);
}

// Letters are applied from left to right until one needs a value, which ends the group. "-qofile"
// sets quiet and then output to "file"; "-qo file" does the same by taking the next argument and
// advancing `i`.
bool Parser::shortOptions(std::string_view text, const std::vector<std::string>& arguments,
                          std::size_t& i) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        const KnownOption* found = nullptr;
        for (const KnownOption& option : kOptions) {
            // Zero marks a row without a short name, so a null character in the group must not
            // match it.
            if (option.shortName != 0 && option.shortName == letter) found = &option;
        }
        if (found == nullptr)
            return fail("invalid option -- " + singleQuoted(std::string_view(&letter, 1)));
        const std::string shownAs = "--" + std::string(found->longName);
        if (found->argument != Argument::kRequired) {
            if (!apply(*found, std::nullopt, shownAs)) return false;
            continue;
        }
        // The rest of the group, or else the next argument, is the value.
        if (at + 1 < text.size()) return apply(*found, text.substr(at + 1), shownAs);
        if (i + 1 >= arguments.size())
            return fail("option requires an argument -- " +
                        singleQuoted(std::string_view(&letter, 1)));
        return apply(*found, arguments[++i], shownAs);
    }
    return true;
}

// The count decides everything here. The result need not be tested by the caller, since a failure
// is already recorded through fail().
bool Parser::checkOperands() {
    const std::vector<std::string>& operands = result_.settings.operands;
    const std::size_t count = operands.size();
    if (result_.settings.git) {
        if (count == 1 || count == 7 || count == 9) return true;
        std::string text =
            "--git takes git's 1, 7 or 9 external diff arguments, not " + std::to_string(count);
        // An option written after --git in the configured command.
        for (const std::string& operand : operands) {
            // The hint is given only once the count is wrong; with a right count, an operand may
            // begin with a dash. For example, "--git -q" followed by git's 7 arguments makes 8
            // operands, and "-q" brings up the hint.
            if (operand.starts_with('-')) return fail(text + " (options go before --git)");
        }
        return fail(std::move(text));
    }
    if (count == 0) return fail("missing operands OLD and NEW");
    if (count == 1) return fail("missing operand after " + singleQuoted(operands[0]));
    if (count > 2) return fail("extra operand " + singleQuoted(operands[2]));
    return true;
}

}  // namespace

DiffCommandLine parseDiffCommandLine(const std::vector<std::string>& arguments) {
    DiffCommandLine result;
    Parser parser(result);
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // The size test comes first so that an empty argument and a lone "-" become operands, and
        // so that reading the second character below is within bounds.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            result.settings.operands.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const bool go = argument[1] == '-' ? parser.longOption(argument.substr(2), arguments, i)
                                           : parser.shortOptions(argument.substr(1), arguments, i);
        if (!go) return result;
        // git appends its arguments to the configured command, and a path may
        // begin with a dash: after --git, nothing is an option.
        optionsEnded = result.settings.git;
    }
    parser.checkOperands();
    return result;
}

std::string diffHelpText() {
    std::string text =
        "Usage: kelvane-diff [OPTION]... OLD NEW\n"
        "       kelvane-diff [OPTION]... --git PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX "
        "NEW-MODE [NEW-PATH INFO]\n"
        "       kelvane-diff [OPTION]... --git PATH\n"
        "Compare two Tarvo design models and report how NEW differs from OLD.\n"
        "/dev/null as OLD or NEW is an empty model.\n"
        "\n"
        "A long option's value follows '=' or is the next argument; an optional value,\n"
        "shown in brackets, follows '=' only. Every argument after --git is git's.\n"
        "\n";
    // The left part must stay shorter than this to share a line with its help, which leaves at
    // least one space between them. "  -u, --units" has 13 characters and is padded to 30; "
    // --old-path-map=NAME=VALUE" has 31, so its help starts on the next line at the same column.
    constexpr std::size_t kHelpColumn = 30;
    for (const KnownOption& option : kOptions) {
        std::string left = "  ";
        if (option.shortName != 0) {
            left += '-';
            left += option.shortName;
            left += ", ";
        } else {
            // As wide as "-u, ", so that the long names line up.
            left += "    ";
        }
        left += "--";
        left += option.longName;
        if (option.argument != Argument::kNone) {
            left += option.argument == Argument::kRequired ? "=" : "[=";
            left += option.argumentName;
            if (option.argument == Argument::kOptional) left += ']';
        }
        // A long option takes a line of its own, its help below it.
        if (left.size() < kHelpColumn) {
            left.resize(kHelpColumn, ' ');
        } else {
            left += '\n';
            left.append(kHelpColumn, ' ');
        }
        text += left;
        text += option.help;
        text += '\n';
    }
    text +=
        "\n"
        "Exit status: 0 if the models are identical, 1 if they differ, 2 if trouble\n"
        "(with --git: 0 unless the arguments are wrong or the output cannot be written).\n";
    return text;
}

}  // namespace kelvane
