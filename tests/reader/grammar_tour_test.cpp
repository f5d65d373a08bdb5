// Every production of the grammar, reached by a handful of realistic files.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "parser_test_support.h"

namespace kelvane::testing {
namespace {

class RuleRecorder : public ParserProbe {
public:
    void ruleReduced(int rule) override { reduced.insert(rule); }
    void stackDepth(int) override {}
    std::set<int> reduced;
};

const char* const kTourFiles[] = {
    "tour_design.tarvo",
    "tour_project.tarvo",
    "tour_units.tarvo",
    "tour_tool_properties.tarvo",
    "tour_classes.tarvo",
    "tour_relationships.tarvo",
    "tour_state_machines.tarvo",
    "tour_associations.tarvo",
    "tour_mechanisms.tarvo",
    "tour_physical.tarvo",
    "tour_class_diagrams.tarvo",
    "tour_old_diagrams.tarvo",
    "tour_scenario_diagrams.tarvo",
};

TEST(GrammarTour, EveryFileIsAcceptedAndTogetherTheyReduceEveryRule) {
    if (!TarvoParser::probesWork())
        GTEST_SKIP() << "a probe needs the parser's trace, which release builds leave out";
    RuleRecorder recorder;
    for (const char* name : kTourFiles) {
        SCOPED_TRACE(name);
        ParseRun run(readGrammarFixture(name));
        GrammarActions actions(run.diagnostics());
        EXPECT_EQ(run.run(actions, &recorder), 0);
        EXPECT_EQ(run.parserMessages(), "");
        EXPECT_EQ(run.diagnosticOutput(), "");
        EXPECT_EQ(actions.contextDepth(), 0u);
    }
    // Rule numbers as in the report of `bison -v` on the grammar the build writes
    // (generated/reader/tarvo_grammar.y in the build folder).
    std::string missing;
    for (int rule = 1; rule <= TarvoParser::ruleCount(); ++rule) {
        if (recorder.reduced.count(rule) == 0) missing += " " + std::to_string(rule);
    }
    EXPECT_EQ(missing, "") << "rules never reduced";
}

}  // namespace
}  // namespace kelvane::testing
