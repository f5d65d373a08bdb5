/*
 * Compares one pair of models repeatedly and checks how the report shrinks or grows with the scope
 * and with diagrams skipped. `buildModels` fills a fresh pair for each row, the comparison records
 * the differences, and the report is then written for the row's scope. The scope only limits which
 * lines are printed, while skipping diagrams is an option of the comparison itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "diagram/diagram.h"
#include "diagram/view.h"
#include "model/mechanism.h"
#include "support/test_models.h"

namespace kelvane {
namespace {

using testing::ModelPair;

// The reference model has a scenario with its object diagram; the input model
// changed both, added a class diagram and documented a class.
void buildModels(ModelPair& models) {
    // One loop builds both sides so that they match except where `input` is set.
    for (Category* root : {&models.ref.root(), &models.in.root()}) {
        const bool input = root == &models.in.root();
        Mechanism& flow = root->addMechanism(std::make_unique<Mechanism>());
        root->renameMechanism(flow, "Flow");
        Object& a = flow.findOrCreateObject("a");
        if (input) a.setPersistence(Persistence(Persistence::kPersistent));
        auto diagram = std::make_unique<ObjectDiagram>("Flow");
        diagram->setMechanism(&flow);
        // The count goes from 0 to 2, which the report prints as the multiple objects status
        // changed to "2".
        diagram->addView(std::make_unique<ObjectIcon>("a")).setSubobjects(input ? 2 : 0);
        root->addScenarioDiagram(std::move(diagram));
    }
    models.in.root()
        .addClassDiagram(std::make_unique<ClassDiagram>("Main"))
        .addView(std::make_unique<ClassIcon>("Order", ClassType(ClassType::kClass)));
    models.ref.cls("Order");
    models.in.cls("Order").setDocumentation("Now documented.");
}

TEST(ScenarioReport, ScopesAndSkippedDiagrams) {
    const std::string root = "Category \"<Root>\" (Public) Modified\n";
    const std::string addedDiagram = "   Class Diagram \"Main\" Added\n";
    const std::string addedBox = "      Class Icon \"Order\" Added\n";
    const std::string cls =
        "   Class \"Order\" (Public) Modified\n"
        "      Attribute <Documentation> changed\n";
    const std::string mechanism =
        "   Mechanism \"Flow\" Modified\n"
        "      Object \"a\" Modified\n"
        "         Attribute <Persistence> changed to \"Persistent\"\n";
    const std::string objectDiagram = "   Object Diagram \"Flow\" Modified\n";
    const std::string objectDiagramChanges =
        "      Object Icon \"a\" Modified\n"
        "         Attribute <Multiple Objects Status> changed to \"2\"\n";
    struct Case {
        ReportScope scope;
        bool skipDiagrams;
        std::string report;
    };
    // Default lists the icon of the added diagram but not the changes inside the object diagram;
    // ModelOnly drops both and All prints both. Skipping diagrams also removes the mechanism
    // lines, even under All, and leaves only the class.
    const std::vector<Case> cases = {
        {ReportScope::Default, false,
         root + addedDiagram + addedBox + cls + mechanism + objectDiagram},
        {ReportScope::ModelOnly, false, root + addedDiagram + cls + mechanism + objectDiagram},
        {ReportScope::All, false,
         root + addedDiagram + addedBox + cls + mechanism + objectDiagram + objectDiagramChanges},
        {ReportScope::All, true, root + cls},
    };
    for (const Case& c : cases) {
        ModelPair models;
        buildModels(models);
        // The documented class differs in every row, so the comparison answers false even with
        // diagrams skipped.
        ASSERT_FALSE(models.compare({.skipDiagrams = c.skipDiagrams}));
        EXPECT_EQ(models.report(c.scope), c.report)
            << static_cast<int>(c.scope) << (c.skipDiagrams ? " -n" : "");
    }
}

}  // namespace
}  // namespace kelvane
