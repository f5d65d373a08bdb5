// The parser's machinery: what it rejects and where, its stack limit, when it
// runs actions and how it stops after one of them reported a fatal error.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "parser_test_support.h"
#include "reader/reader_messages.h"

namespace kelvane::testing {
namespace {

// The tests compare this with the complete parser output, so it carries the fixed prefix and the
// closing line feed. The number counts from 0: an error on the first line of the text is quoted as
// line #0.
std::string syntaxErrorAt(int line) {
    return "Parser cannot continue: Syntax error near line #" + std::to_string(line) + "\n";
}

// One text the grammar must refuse. The name is used just for the trace of a failing case.
struct RejectedCase {
    const char* name;
    const char* text;
    int line;  // line feeds read up to and including the offending token
};

// A syntax error ends the parse with result 1 and is told through the parser's own messages. The
// diagnostic output has to stay empty, since no action reported anything.
TEST(TarvoParser, RejectsInputOutsideTheGrammarAtTheOffendingToken) {
    const RejectedCase cases[] = {
        {"empty file", "", 0},
        {"only blanks and comments", "# model\n\n   # nothing else\n", 3},
        {"header only", "(object Tarvo\n    version 40)\n", 2},
        {"header without properties", "(object Tarvo)\n(object Design \"d\")\n", 0},
        {"reserved word as a key",
         "(object Tarvo version 40)\n(object Design \"d\"\n    category \"x\")\n", 2},
        {"non-keyword key inside a font",
         "(object Tarvo version 40)\n(object Design \"d\"\n    defaults (object defaults\n"
         "        defaultFont (object Font\n            glyphs 0)))\n",
         4},
        {"key the object kind does not list",
         "(object Tarvo version 40)\n(object Design \"d\"\n    operations (list Operations))\n", 2},
        {"tokens after the design object",
         "(object Tarvo version 40)\n(object Design \"d\")\n\n(object Design \"e\")\n", 3},
        {"end of input inside an object",
         "(object Tarvo version 40)\n(object Design \"d\"\n    root_category (object "
         "Class_Category \"Model\"\n",
         3},
        {"unterminated string", "(object Tarvo version 40)\n(object Design \"d", 1},
        {"string where a key belongs",
         "(object Tarvo version 40)\n(object Design \"d\"\n  \"x\")\n", 2},
        {"unfinished attribute value",
         "(object Tarvo version 40)\n(object Design \"d\"\n    colors (\"classic\"\n    |text\n",
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParseOutcome outcome = parseText(c.text);
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(outcome.parserMessages, syntaxErrorAt(c.line));
        EXPECT_EQ(outcome.diagnosticOutput, "");
    }
}

TEST(TarvoParser, AcceptsBothPointFormsAndUnknownKeysWithAnyAttributeValue) {
    // The first body uses keys that are no reserved words, with a tuple and with a text running to
    // the end of its line. The documentation after them shows that the parser finds its way back
    // to known keys. The second body gives one location as a plain pair and the other as a Point
    // object with wrapped coordinates.
    const char* const bodies[] = {
        "    foo (\"Scheme\" 3)\n    bar |text\n    documentation \"still the design\"\n",
        "    root_category (object Class_Category \"L\"\n"
        "        logical_presentations (list unit_reference_list\n"
        "            (object ClassDiagram \"Main\" items (list diagram_item_list\n"
        "                (object NoteView @ 1 location (10, 20))\n"
        "                (object NoteView @ 2 location (object Point\n"
        "                    x_coord (value Pixels 10) y_coord (value Pixels 20)))))))\n",
    };
    for (const char* body : bodies) {
        ParseOutcome outcome = parseText(inDesign(body));
        EXPECT_EQ(outcome.result, 0) << body;
        EXPECT_EQ(outcome.parserMessages, "");
    }
}

// ---- Stack limit -------------------------------------------------------------

class DepthProbe : public ParserProbe {
public:
    void ruleReduced(int) override {}
    // Keeps the maximum, because the stack shrinks again with each reduction and the last depth
    // reported says nothing about the limit.
    void stackDepth(int states) override { deepest = std::max(deepest, states); }
    int deepest = 0;
};

// Categories nested `levels` deep below the root category.
std::string nestedCategories(int levels) {
    std::string open;
    std::string close;
    // Each level opens two parentheses, the category and its list, so each adds two to the closing
    // text. The final pair closes the root category and its list; the design itself is closed by
    // inDesign.
    for (int level = 0; level < levels; ++level) {
        open += "(object Class_Category \"Level " + std::to_string(level) +
                "\"\n logical_models (list unit_reference_list\n";
        close += "))";
    }
    return inDesign(
        "    root_category (object Class_Category \"Model\"\n"
        "    logical_models (list unit_reference_list\n" +
        open + close + "))");
}

// The two counts lie on either side of the limit, so a change to the grammar or to the stack
// capacity that moves it by one level fails here.
TEST(TarvoParser, ElevenNestedCategoriesFitTheStackAndTwelveOverflowIt) {
    ParseOutcome fits = parseText(nestedCategories(11));
    EXPECT_EQ(fits.result, 0);
    EXPECT_EQ(fits.parserMessages, "");

    ParseOutcome overflows = parseText(nestedCategories(12));
    EXPECT_EQ(overflows.result, 1);
    EXPECT_EQ(overflows.parserMessages,
              "Parser cannot continue: Parser stack overflow near line #28\n");
}

// Every prefix of a deeply nested file ends either at the end of its input or
// at the stack limit: 151 states fit, the push of the 152nd one is refused.
TEST(TarvoParser, HoldsExactlyCapacityPlusOneStates) {
    // Without the trace the probe would never be called: its depth would stay 0, and the prefixes
    // that overflow would be checked as syntax errors.
    if (!TarvoParser::probesWork())
        GTEST_SKIP() << "a probe needs the parser's trace, which release builds leave out";
    const std::string file = nestedCategories(12);
    bool reachedLimit = false;
    // Cuts the file just before each line feed and once at its full length, which gives a steadily
    // growing nesting without parsing a prefix for each byte. No prefix is a complete file that
    // fits the stack, so each run must return 1.
    for (std::size_t length = 0; length <= file.size(); ++length) {
        if (length < file.size() && file[length] != '\n') continue;
        ParseRun run(file.substr(0, length));
        GrammarActions actions(run.diagnostics());
        DepthProbe probe;
        EXPECT_EQ(run.run(actions, &probe), 1);
        SCOPED_TRACE(std::to_string(length) + " bytes");
        if (probe.deepest <= TarvoParser::kStackCapacity + 1) {
            // The fixed text "Parser cannot continue: " is 24 characters long, so position 24
            // means that the reason follows it directly.
            EXPECT_EQ(run.parserMessages().find("Syntax error"), 24u) << run.parserMessages();
            reachedLimit = reachedLimit || probe.deepest == TarvoParser::kStackCapacity + 1;
        } else {
            // The probe is told of the push that is refused as well. With 151 states fitting, the
            // deepest value seen is 152 and no more, because the parse ends there.
            EXPECT_EQ(probe.deepest, TarvoParser::kStackCapacity + 2);
            EXPECT_EQ(run.parserMessages().find("Parser stack overflow"), 24u);
        }
    }
    // Guards the test itself: if no prefix reached the limit exactly, the checks above would pass
    // without having tried the boundary.
    EXPECT_TRUE(reachedLimit) << "no prefix filled the stack exactly";
}

// The two models of a run are parsed on two threads at once: each parse
// reports to its own probe, exactly what it reports when it runs alone.
class EventProbe : public ParserProbe {
public:
    void ruleReduced(int rule) override { events.push_back(rule); }
    // Depths are stored negated, so one vector holds both kinds of event in the order they came
    // and still tells them apart: rule 5 is 5, a depth of five states is -5.
    void stackDepth(int states) override { events.push_back(-states); }
    std::vector<int> events;
};

std::vector<int> probedEvents(const std::string& text) {
    ParseRun run(text);
    GrammarActions actions(run.diagnostics());
    EventProbe probe;
    run.run(actions, &probe);
    return probe.events;
}

TEST(TarvoParser, ParsesOnTwoThreadsReportOnlyToTheirOwnProbes) {
    if (!TarvoParser::probesWork())
        GTEST_SKIP() << "a probe needs the parser's trace, which release builds leave out";
    const std::string texts[] = {nestedCategories(4), inDesign("    documentation \"alone\"\n")};
    const std::vector<int> alone[] = {probedEvents(texts[0]), probedEvents(texts[1])};
    // If both texts gave the same events, a report that reached the wrong probe would go
    // unnoticed.
    ASSERT_NE(alone[0], alone[1]);
    // Each thread writes to its own row, so the threads share no result. Twenty parses on each
    // side give the two many chances to overlap.
    std::vector<int> side[2][20];
    {
        // The inner scope matters: a jthread joins when it is destroyed, so both threads have
        // finished before the results are compared below.
        std::vector<std::jthread> threads;
        for (int which = 0; which < 2; ++which) {
            // The index is captured by value because the loop changes it, and ends its life, while
            // the thread may still be running.
            threads.emplace_back([&, which] {
                for (auto& events : side[which]) events = probedEvents(texts[which]);
            });
        }
    }
    for (int which = 0; which < 2; ++which) {
        for (const auto& events : side[which]) EXPECT_EQ(events, alone[which]) << "model " << which;
    }
}

// ---- When actions run ----------------------------------------------------------

// Stops the parse at the first call of one chosen action.
class StopAt : public GrammarActions {
public:
    enum class Point { kCategoryBegin, kClassObject, kVersion, kClassTag };
    StopAt(ReaderDiagnostics& diagnostics, Point point)
        : GrammarActions(diagnostics), point_(point) {}

    void headerVersion(std::int32_t version) override {
        if (point_ == Point::kVersion) stop();
        GrammarActions::headerVersion(version);
    }
    ModelElement* categoryBegin(String name) override {
        // Reporting a fatal error does not leave the action: the call is still recorded and a
        // value returned. The action that stopped the parse is therefore the last entry in the
        // recorded calls.
        if (point_ == Point::kCategoryBegin) stop();
        calls.push_back("categoryBegin " + name.str());
        return placeholder();
    }
    void categoryObject(ModelElement*) override { calls.push_back("categoryObject"); }
    ModelElement* classBegin(String name, std::int32_t) override {
        calls.push_back("classBegin " + name.str());
        return placeholder();
    }
    void classObject(ModelElement*) override {
        if (point_ == Point::kClassObject) stop();
        calls.push_back("classObject");
    }
    void classViewTag(std::int32_t number) override {
        // The base action runs before the stop, so the parse is aborted with the tag already
        // handed on.
        GrammarActions::classViewTag(number);
        if (point_ == Point::kClassTag) stop();
    }
    void elementDocumentation(String text) override {
        calls.push_back("documentation " + text.str());
    }
    void tarvoFile(ModelElement* context) override {
        calls.push_back("tarvoFile");
        GrammarActions::tarvoFile(context);
    }

    std::vector<std::string> calls;

private:
    void stop() { diagnostics().reportFatal("Stopped here", std::nullopt); }
    Point point_;
};

std::string fatalAt(int line) {
    return "*** [1] ERROR: in Tarvo file near line " + std::to_string(line) +
           "\n*** Stopped here\n*** Cannot continue - aborting parse...\n";
}

// A begin action runs as soon as its name is read, an end action as soon as
// the closing parenthesis is read: neither waits for the next token, so the
// line quoted is that of the name or the parenthesis.
TEST(TarvoParser, RunsActionsWithoutReadingAheadAndStopsRightAfterAnAbort) {
    const std::string file = inDesign(
        "    root_category (object Class_Category \"Model\"\n"  // line 3
        "        logical_models (list unit_reference_list\n"
        "            (object Class_Category \"Fleet\"\n"  // line 5
        "\n"
        "                documentation \"aircraft\"\n"
        "                logical_models (list unit_reference_list\n"
        "                    (object Class \"Aircraft\")\n"  // line 9
        "\n"
        "                    (object Class \"Seat\"))))))\n");
    struct Case {
        StopAt::Point point;
        int line;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {StopAt::Point::kCategoryBegin, 5, {"categoryBegin Fleet"}},
        {StopAt::Point::kClassObject,
         9,
         {"categoryBegin Fleet", "documentation aircraft", "classBegin Aircraft", "classObject"}},
    };
    for (const auto& c : cases) {
        // The text added behind the finished design would be a syntax error. That the parser
        // messages stay empty shows it was not reached.
        ParseRun run(file + ")) syntax error never reached");
        StopAt actions(run.diagnostics(), c.point);
        EXPECT_EQ(run.run(actions), 1);
        EXPECT_EQ(run.diagnosticOutput(), fatalAt(c.line));
        EXPECT_EQ(run.parserMessages(), "");
        EXPECT_EQ(actions.calls, c.calls);
    }
}

TEST(TarvoParser, ReleasesTheIdMapWhenAnActionStopsTheParse) {
    // The note with tag 1 is read before the class view whose tag 2 stops the parse, so the abort
    // falls in the middle of a diagram.
    ParseRun run(
        inDesign("    root_category (object Class_Category \"L\"\n"
                 "        logical_presentations (list unit_reference_list\n"
                 "            (object ClassDiagram \"Main\" items (list diagram_item_list\n"
                 "                (object NoteView @ 1)\n"
                 "                (object ClassView \"Class\" \"L::A\" @ 2))))))\n"));
    StopAt actions(run.diagnostics(), StopAt::Point::kClassTag);
    EXPECT_EQ(run.run(actions), 1);
    EXPECT_EQ(actions.idMap().size(), 0u);
}

// A programming error, left to the program to end with: the parser says so
// and prints nothing.
TEST(TarvoParser, WithoutAScannerEndsAsAValueOfItsOwn) {
    ReaderDiagnostics diagnostics;
    GrammarActions actions(diagnostics);
    TarvoParser parser;
    EXPECT_EQ(parser.parse(nullptr, actions), kParseWithoutScanner);
    EXPECT_TRUE(diagnostics.list().empty());
}

// ---- Values handed to the actions ------------------------------------------------

class ValueRecorder : public GrammarActions {
public:
    using GrammarActions::GrammarActions;
    void relationshipSupplier(String name) override { record(name); }
    void hasRelationshipStatic(bool value) override { values.push_back(value ? "1" : "0"); }
    void hasRelationshipSupplierCardinality(String text) override { record(text); }
    std::vector<std::string> values;

private:
    void record(const String& text) {
        // The quotes keep a text that is set but empty, recorded as two quotes, apart from one
        // that is not set, recorded as null.
        values.push_back(text.isSet() ? "'" + text.str() + "'" : "null");
    }
};

struct ValueCase {
    const char* property;
    const char* value;
};

TEST(TarvoParser, HandsOverTheValueOfEachValueForm) {
    // A qualified name loses what stands before its first "::", so "Model::Fleet::Engine" becomes
    // "Fleet::Engine" and "::Engine" becomes "Engine"; without a "::" it stays whole. A Null value
    // gives an unset text whatever string it carries, also when wrapped in a name error. The text
    // after a bar needs its line feed, or it would take in the closing parentheses that follow.
    const ValueCase cases[] = {
        {"supplier \"Engine\"", "'Engine'"},
        {"supplier |Engine\n", "'Engine'"},
        {"supplier (value identifier \"Engine\")", "'Engine'"},
        {"supplier (value operator \"<\")", "'<'"},
        {"supplier (value Lx_Simple_Name_Error \"Eng ine\")", "'Eng ine'"},
        {"supplier (value Lx_Name_Error (value Null \"Engine\"))", "null"},
        {"supplier (value Null \"Engine\")", "null"},
        {"supplier (value qualified_name \"Model::Fleet::Engine\")", "'Fleet::Engine'"},
        {"supplier (value qualified_name \"::Engine\")", "'Engine'"},
        {"supplier (value qualified_name \"Engine\")", "'Engine'"},
        {"supplier (value qualified_name \"\")", "''"},
        {"supplier_cardinality (value cardinality \"0..n\")", "'0..n'"},
        {"supplier_cardinality (value Null \"\")", "null"},
        {"static TRUE", "1"},
        {"static true", "1"},
        {"static FALSE", "0"},
        {"static false", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        ParseRun run(inDesign(std::string("    root_category (object Class_Category \"L\"\n"
                                          "        logical_models (list unit_reference_list\n"
                                          "            (object Class \"Aircraft\"\n"
                                          "                fields (list has_relationship_list\n"
                                          "                    (object Has_Relationship\n") +
                              "                        " + c.property + ")))))\n"));
        ValueRecorder actions(run.diagnostics());
        EXPECT_EQ(run.run(actions), 0) << run.parserMessages();
        // Comparing the whole vector also checks that the property led to exactly one recorded
        // call.
        EXPECT_EQ(actions.values, std::vector<std::string>{c.value});
    }
}

}  // namespace
}  // namespace kelvane::testing
