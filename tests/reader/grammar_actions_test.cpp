// What the base receiver does on its own: the version check, the old-style
// statement warnings, the id map of each file and the context stack protocol.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "parser_test_support.h"
#include "support/printed_diagnostics.h"

namespace kelvane::testing {
namespace {

// The complete text of a fatal error that stops a parse. The bracketed number also counts the
// warnings before it, so 1 means there were none and 9 means eight came first.
std::string fatal(int number, int line, const std::string& message) {
    return "*** [" + std::to_string(number) + "] ERROR: in Tarvo file near line " +
           std::to_string(line) + "\n*** " + message +
           "\n*** Cannot continue - aborting parse...\n";
}

TEST(GrammarActions, AcceptsVersions34To40Only) {
    struct Case {
        int version;
        bool accepted;
    };
    // Both limits are tried with their outer neighbours, 33 beside 34 and 41 beside 40. The case
    // of -40 shows that the sign is not lost on the way to the check.
    const Case cases[] = {{33, false}, {34, true},  {37, true},
                          {40, true},  {41, false}, {-40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ParseOutcome outcome =
            parseText("(object Tarvo\n    _written \"w\"\n    version " +
                      std::to_string(c.version) + "\n    _dbname \"db\")\n(object Design \"d\")\n");
        EXPECT_EQ(outcome.result, c.accepted ? 0 : 1);
        EXPECT_EQ(outcome.diagnosticOutput,
                  c.accepted ? "" : fatal(1, 2, "Unsupported version of Tarvo"));
        // A refused version is reported through the diagnostics alone; the parser adds no syntax
        // error of its own.
        EXPECT_EQ(outcome.parserMessages, "");
    }
}

// Two numbered views in a diagram; with a dictionary of one entry the second
// registration is fatal, so its bracketed number shows the warnings before it.
std::string twoViewsAfter(const std::string& statements) {
    // The statements go in ahead of the diagram, so whatever they raise or register has happened
    // by the time the two views ask for their entries.
    return inDesign("    root_category (object Class_Category \"Model\"\n" + statements +
                    "        logical_presentations (list unit_reference_list\n"
                    "            (object ClassDiagram \"Main\" items (list diagram_item_list\n"
                    "                (object NoteView @ 1)\n"
                    "                (object NoteView @ 2)))))\n");
}

// Together these raise the eight warnings that the test below counts, so adding or removing an
// old-style statement changes its expected number. The mechanism's number 3 also takes a
// dictionary entry before the views do.
const char* const kOldStyleStatements =
    "        phase \"Design\"\n"
    "        control_status (value Control_Status \"Checked in\")\n"
    "        visibility \"Public\"\n"
    "        logical_models (list unit_reference_list\n"
    "            (object Class \"Clerk\"\n"
    "                friends (list friend_declaration_list (object Friend_Declaration)))\n"
    "            (object Mechanism @ 3 logical_models (list unit_reference_list\n"
    "                (object Object \"clerk\" collaborators (list link_list (object Link\n"
    "                    to_outside TRUE\n"
    "                    from_outside FALSE\n"
    "                    bidirectional TRUE\n"
    "                    placement (value Placement \"Default\")))))))\n";

TEST(GrammarActions, CountsOldStyleStatementsAsWarningsThatOnlyShowInTheNextNumber) {
    const std::string file = twoViewsAfter(kOldStyleStatements);
    // With the default dictionary the same text passes and prints nothing, which shows that the
    // warnings themselves stay silent.
    ParseOutcome roomy = parseText(file);
    EXPECT_EQ(roomy.result, 0);
    EXPECT_EQ(roomy.parserMessages, "");
    EXPECT_EQ(roomy.diagnosticOutput, "");

    // Of the two entries the mechanism takes one and view 1 the other, so view 2 is the
    // registration that fails.
    ParseOutcome full = parseText(file, 2);  // the mechanism takes one entry
    EXPECT_EQ(full.result, 1);
    // Eight silent warnings and then this error, which is why it carries number 9.
    EXPECT_EQ(full.diagnosticOutput,
              fatal(8 + 1, 19,
                    "Too many numbered views for the dictionary - raise its size with option -z "
                    ": \"2\""));
}

TEST(GrammarActions, KeepsTheFirstRegistrationOfANumberAndFreshNumbersForEachFile) {
    struct Case {
        const char* name;
        const char* views;
        std::size_t dictionarySize;
        int result;
    };
    const Case cases[] = {
        {"exactly full", "(object NoteView @ 1)(object NoteView @ 2)", 2, 0},
        // Each registration takes an entry, a repeated number too.
        {"number used twice", "(object NoteView @ 1)(object NoteView @ 1)", 2, 0},
        {"number used twice with room for one", "(object NoteView @ 1)(object NoteView @ 1)", 1, 1},
        {"one too many", "(object NoteView @ 1)(object NoteView @ 2)", 1, 1},
        {"no room at all", "(object NoteView @ 1)", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParseRun run(
            inDesign(std::string("    root_category (object Class_Category \"L\"\n"
                                 "        logical_presentations (list unit_reference_list\n"
                                 "            (object ClassDiagram \"Main\" items (list "
                                 "diagram_item_list\n") +
                     c.views + "))))\n"));
        // A new receiver for each case, since the dictionary size is set when it is built.
        GrammarActions actions(run.diagnostics(), c.dictionarySize);
        EXPECT_EQ(run.run(actions), c.result);
        EXPECT_EQ(run.parserMessages(), "");
        // Holds for the failing cases as well: in "one too many" the first view was registered
        // before the parse stopped, and its entry must be gone too.
        EXPECT_EQ(actions.idMap().size(), 0u) << "released at the end of the file";
    }
}

// One receiver reads a model file and then its units, one parse each: a file
// starts with a clear abort flag, its own numbering and an empty stack.
TEST(GrammarActions, StartsEveryFileAfreshWhateverTheFileBeforeLeftBehind) {
    ReaderDiagnostics diagnostics;
    GrammarActions actions(diagnostics);
    // Each of the first three files leaves something different behind: a refused version, a
    // category still open at the end of the text, and a second header after a complete unit. The
    // last file is sound and has to be read as if it were the first.
    const char* const files[] = {
        "(object Tarvo version 41)",
        "(object Tarvo version 40)\n(object Design \"d\"\n    root_category (object Class_Category",
        "(object Tarvo version 40)\n(object Class \"A\" phase \"x\")\n(object Tarvo version 41)",
        "(object Tarvo version 40)\n(object Class \"B\")",
    };
    std::vector<int> results;
    for (const char* text : files) {
        std::istringstream in(text);
        TarvoLexer lexer(in, &diagnostics.list());
        // Line numbers in diagnostics come from the lexer of the current file, so it has to be set
        // before each parse. The receiver and the diagnostics are what carries over; lexer and
        // parser are new each time.
        diagnostics.setLineSource(&lexer);
        results.push_back(TarvoParser().parse(&lexer, actions));
    }
    EXPECT_EQ(results, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(actions.contextDepth(), 0u);
    // The two syntax errors checked below are shown but do not enter this count.
    EXPECT_EQ(diagnostics.messageCount(), 0);
    const kelvane::testing::PrintedDiagnostics shown =
        kelvane::testing::printed(diagnostics.list());
    EXPECT_EQ(shown.errors, fatal(1, 0, "Unsupported version of Tarvo"));
    // One line each from the second and third files, both of which fail after two line feeds.
    EXPECT_EQ(shown.messages,
              "Parser cannot continue: Syntax error near line #2\n"
              "Parser cannot continue: Syntax error near line #2\n");
}

// ---- Context stack protocol --------------------------------------------------------

class Marker : public ModelElement {
public:
    explicit Marker(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Tells three cases apart: a marker gives its name, null gives "none", and an element of another
// type gives "placeholder", which is what turns up for kinds the recorder below does not build
// itself.
std::string nameOf(const ModelElement* element) {
    auto* marker = dynamic_cast<const Marker*>(element);
    return marker ? marker->name : element == nullptr ? "none" : "placeholder";
}

// Builds a marker for a few object kinds and logs what each action receives.
class ProtocolRecorder : public GrammarActions {
public:
    using GrammarActions::GrammarActions;

    // What a begin action returns becomes the element that properties apply to, and it comes back
    // in the matching end action. Kinds without an override here, such as the class, show up as
    // placeholders.
    ModelElement* operationBegin(String name) override { return make("op " + name.str()); }
    void operationObject(ModelElement* e) override { log("operationObject", e); }
    ModelElement* semanticInfoBegin() override { return make("info"); }
    void semanticInfoObject(ModelElement* e) override { log("semanticInfoObject", e); }
    void operationPreCondition(ModelElement* e) override { log("operationPreCondition", e); }
    void operationSemantics(ModelElement* e) override { log("operationSemantics", e); }
    ModelElement* stateTransitionBegin() override { return make("transition"); }
    ModelElement* eventBegin(String name) override { return make("event " + name.str()); }
    void eventObject(ModelElement* e) override { log("eventObject", e); }
    void stateTransitionEvent(ModelElement* e) override { log("stateTransitionEvent", e); }
    void stateTransitionObject(ModelElement* e) override { log("stateTransitionObject", e); }
    void mechanismTag(std::int32_t number) override {
        // The base version has to run first, as it registers the number. Without it the lookup
        // would find nothing and the entry would read "none".
        GrammarActions::mechanismTag(number);
        log("mechanismTag", idMap().lookup(number));
    }
    void classObject(ModelElement* e) override { log("classObject", e); }

    std::vector<std::string> entries;

private:
    // The recorder owns its markers and hands out plain pointers. Holding each one through a
    // unique_ptr keeps its address stable while the vector grows, so pointers given out earlier
    // stay valid for as long as the recorder lives.
    ModelElement* make(std::string name) {
        markers_.push_back(std::make_unique<Marker>(std::move(name)));
        return markers_.back().get();
    }
    // The element received, then the one the properties now apply to.
    void log(const char* action, ModelElement* element) {
        // An entry reads like "operationPreCondition: info, top op open": the info was received
        // while the operation was on top.
        entries.push_back(std::string(action) + ": " + nameOf(element) + ", top " +
                          nameOf(topContext()));
    }
    std::vector<std::unique_ptr<Marker>> markers_;
};

TEST(GrammarActions, EndActionsReceiveWhatTheirBeginReturnedAndKeptObjectsWaitForTheirKey) {
    ParseRun run(
        inDesign("    root_category (object Class_Category \"L\"\n"
                 "        logical_models (list unit_reference_list\n"
                 "            (object Mechanism @ 4)\n"
                 "            (object Class \"Gate\"\n"
                 "                operations (list Operations (object Operation \"open\"\n"
                 "                    pre_condition (object Semantic_Info PDL \"closed\")\n"
                 "                    action (object Semantic_Info)))\n"
                 "                statemachine (object State_Machine states (list States\n"
                 "                    (object State \"Closed\" transitions (list transition_list\n"
                 "                        (object State_Transition Event (object Event "
                 "\"push\")))))))))\n"));
    ProtocolRecorder actions(run.diagnostics());
    ASSERT_EQ(run.run(actions), 0) << run.parserMessages();
    // The log shows two patterns. An object written as the value of a key, such as the info or the
    // event, is still on top in its own end action and is taken off before the key's action, which
    // finds the owner on top. A member of a list, such as the operation or the transition, is
    // already off the stack when its end action runs.
    const std::vector<std::string> expected = {
        "mechanismTag: placeholder, top placeholder",
        "semanticInfoObject: info, top info",
        "operationPreCondition: info, top op open",
        "semanticInfoObject: info, top info",
        "operationSemantics: info, top op open",
        "operationObject: op open, top placeholder",
        "eventObject: event push, top event push",
        "stateTransitionEvent: event push, top transition",
        "stateTransitionObject: transition, top placeholder",
        "classObject: placeholder, top placeholder",
    };
    EXPECT_EQ(actions.entries, expected);
    // An empty stack at the end means that each element put on it, placeholders included, was
    // taken off again.
    EXPECT_EQ(actions.contextDepth(), 0u);
}

}  // namespace
}  // namespace kelvane::testing
