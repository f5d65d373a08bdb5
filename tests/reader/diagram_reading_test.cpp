// Reading class, object and interaction diagrams into a Design: boxes, lines
// connected by their numbers, compartments, notes, message views, the
// mechanism a scenario diagram shows, and the diagnostics that stop a read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/diagram.h"
#include "diagram/relation_view.h"
#include "diagram/view.h"
#include "model/category.h"
#include "model/design.h"
#include "model/mechanism.h"
#include "read_test_support.h"
#include "scenario_fixtures.h"

namespace kelvane::testing {
namespace {

// Returns the first view with this name, in the order the diagram holds its views. A miss is
// recorded as a failure without ending the test, and the first view stands in because a reference
// has to refer to something; the diagram therefore needs at least one view.
const View& viewNamed(const Diagram& diagram, const char* name) {
    for (const View* view : diagram.views()) {
        if (view->getName() == String(name)) return *view;
    }
    ADD_FAILURE() << "no view " << name;
    return *diagram.views().itemAt(0);
}

TEST(DiagramReading, ClassDiagramsWithBoxesLinesAndNotes) {
    Design design;
    const ReadRun run = readText(design, scenarioFixture("class_diagrams.tarvo"));
    // An assertion that ends the test here, because the checks further down reach into the design
    // by fixed positions that a read cut short would not have filled.
    ASSERT_TRUE(run.ok) << run.errors << run.messages;
    EXPECT_EQ(run.messageCount, 0);
    // Tier diagrams and everything in them, notes, labels of boxes and lines
    // leave nothing; a line without client belongs to no box. The label of a
    // free label does not keep it from its diagram.
    EXPECT_EQ(contentsOf(design),
              "Category \"<Root>\" (Public) Modified\n"
              "   Class Diagram \"Desk use cases\" Added\n"
              "      Class Icon \"Usage::Return\" Added\n"
              "      Note  Added\n"
              "   Class Diagram \"Legacy\" Added\n"
              "   Class Diagram \"Main\" Added\n"
              "      Category Icon \"Catalogue\" Added\n"
              "      Class Icon \"Lending::Calendar\" Added\n"
              "      Class Icon \"Lending::Loan\" Added\n"
              "         Has-a Rel Icon \"copies\" to  Added\n"
              "         Inherit Rel Icon \"\" to (Lending::Calendar [Class Icon]) Added\n"
              "         Uses Rel Icon \"\" to (Catalogue [Category Icon]) Added\n"
              "      Class Icon \"Usage::Borrow\" Added\n"
              "         Assocation Icon \"lends\" to (Lending::Loan [Class Icon]) Added\n"
              "      Note  Added\n"
              "      Note  Added\n");

    // Position 2 is "Main", after "Desk use cases" and "Legacy" in the listing above. A diagram
    // added to the fixture ahead of it would shift this index.
    const Diagram& main = *design.rootCategory()->classDiagrams().itemAt(2);
    const auto& loan = *kindCast<ClassIcon>(&viewNamed(main, "Lending::Loan"));
    // The whole sequence is compared, so order and repeats count: "due : Date" is expected twice,
    // which means equal compartment lines are not merged.
    EXPECT_EQ(std::vector<String>(loan.items().begin(), loan.items().end()),
              (std::vector<String>{"copy : Copy", "due : Date", "due : Date", "start : Date"}));
    // The listing prints both boxes as "Class Icon", so the kind of class each one shows has to be
    // asked of the view itself.
    EXPECT_EQ(valueName(kindCast<ClassIcon>(&viewNamed(main, "Lending::Calendar"))->classType()),
              "ClassUtility");
    EXPECT_EQ(valueName(kindCast<ClassIcon>(&viewNamed(main, "Usage::Borrow"))->classType()),
              "Class");
    // Notes appear in the listing without their text, so the texts are gathered here. The cast
    // gives null for views of another kind, which leaves the boxes out.
    std::vector<String> notes;
    for (const View* view : main.views()) {
        if (const Note* note = kindCast<Note>(view)) notes.push_back(note->getText());
    }
    EXPECT_EQ(notes, (std::vector<String>{"Lending desk, release 2", "Loans last three weeks."}));
}

TEST(DiagramReading, ObjectAndInteractionDiagramsShowTheirMechanism) {
    Design design;
    const ReadRun run = readText(design, scenarioFixture("scenario_diagrams.tarvo"));
    ASSERT_TRUE(run.ok) << run.errors << run.messages;
    // A message view without object_arc belongs to nothing; an interaction
    // message is named by its label.
    EXPECT_EQ(contentsOf(design),
              "Category \"<Root>\" (Public) Modified\n"
              "   Interaction Diagram \"Checkout sequence\" Added\n"
              "      I-Object Icon \"cart\" Added\n"
              "         I-Message Icon \"pay()\" to (cashier [I-Object Icon]) Added\n"
              "      I-Object Icon \"cashier\" Added\n"
              "         I-Message Icon \"count()\" to (cashier [I-Object Icon]) Added\n"
              "   Mechanism \"Checkout sequence\" Added\n"
              "      Object \"cart\" Added\n"
              "      Object \"cashier\" Added\n"
              "   Object Diagram \"Checkout\" Added\n"
              "      Class Instance Icon \"Payment\" Added\n"
              "      Note  Added\n"
              "      Object Icon \"cart\" Added\n"
              "         Link Icon \"pays\" to (cashier [Object Icon]) Added\n"
              "            Message Icon \"receipt\" Added\n"
              "            Message Icon \"total\" Added\n"
              "      Object Icon \"cashier\" Added\n"
              "         Link Icon \"\" to (cashier [Object Icon]) Added\n"
              "         Link Icon \"\" to (Payment [Class Instance Icon]) Added\n"
              "            Message Icon \"charge\" Added\n"
              "            Message Icon \"refund\" Added\n");

    const Category& root = *design.rootCategory();
    // The listing holds one mechanism, named like the interaction diagram. Comparing pointers
    // below shows that both diagrams refer to that very object, including the object diagram
    // "Checkout", whose own name differs.
    const Mechanism* checkout = root.mechanisms().itemAt(0);
    // Both kinds of scenario diagram share one list, with "Checkout sequence" at 0 and "Checkout"
    // at 1. The casts give null if that order changes, which the assertions catch before the
    // pointers are used.
    const auto* objects = kindCast<ObjectDiagram>(root.scenarioDiagrams().itemAt(1));
    const auto* interaction = kindCast<InteractionDiagram>(root.scenarioDiagrams().itemAt(0));
    ASSERT_NE(objects, nullptr);
    ASSERT_NE(interaction, nullptr);
    EXPECT_EQ(objects->mechanism(), checkout);
    EXPECT_EQ(interaction->mechanism(), checkout);

    const auto& cart = *kindCast<ObjectIcon>(&viewNamed(*objects, "cart"));
    EXPECT_EQ(cart.subobjects(), 3);
    const LinkIcon& pays = *kindCast<LinkIcon>(cart.relationViews().itemAt(0));
    // Messages stand in the order of the listing, "receipt" before "total". Together with the link
    // to Payment below, four inputs are covered: 1 and a missing direction read as forward, 2 and
    // -1 do not.
    EXPECT_FALSE(pays.messages().itemAt(0)->isForward());  // receipt, dir 2
    EXPECT_TRUE(pays.messages().itemAt(1)->isForward());   // total, dir 1
    const auto& cashier = *kindCast<ObjectIcon>(&viewNamed(*objects, "cashier"));
    // Index 1, because the cashier's first link is the one to itself; the link to Payment comes
    // second.
    const LinkIcon& toPayment = *kindCast<LinkIcon>(cashier.relationViews().itemAt(1));
    EXPECT_TRUE(toPayment.messages().itemAt(0)->isForward());   // charge, no dir
    EXPECT_FALSE(toPayment.messages().itemAt(1)->isForward());  // refund, dir -1
}

TEST(DiagramReading, SkippedScenarioDiagramsLeaveNothing) {
    // The second fixture stops an ordinary read, as the table of errors in the next test shows.
    // With diagrams skipped the same file has to be accepted, so the check that refuses it must
    // not run on skipped content.
    for (const char* fixture : {"scenario_diagrams.tarvo", "errors/old_object_diagram.tarvo"}) {
        Design design;
        const ReadRun run =
            readText(design, scenarioFixture(fixture), ReadOptions{.skipDiagrams = true});
        ASSERT_TRUE(run.ok) << fixture << run.errors;
        EXPECT_EQ(design.rootCategory()->scenarioDiagrams().length(), 0u) << fixture;
        // A mechanism may remain after the skipped diagrams, but it must not have taken a name.
        // The loop also passes when there is no mechanism at all.
        for (const Mechanism* mechanism : design.rootCategory()->mechanisms()) {
            EXPECT_FALSE(mechanism->getName().isSet()) << fixture;
        }
    }
}

TEST(DiagramReading, DiagnosticsThatStopTheRead) {
    struct Case {
        const char* fixture;
        std::string errors;
    };
    auto unexpected = [](int line, int location, const char* expected, const char* got) {
        return "*** [1] ERROR: Unexpected object type (near Tarvo line " + std::to_string(line) +
               ")\n*** Occurred in tarvord2 at line #" + std::to_string(location) +
               " :  Expected a \"" + expected + "\", got a \"" + got +
               "\"\n*** Cannot continue - aborting parse...\n";
    };
    // Fixture names are relative to the errors folder, which the loop puts in front. The last case
    // is written out in full because its message has no expected and received kind and no second
    // line number.
    const std::vector<Case> cases = {
        {"arc_from_node.tarvo", unexpected(10, 1366, "ComponentView", "Token")},
        {"old_object_diagram.tarvo", unexpected(12, 1366, "ComponentView", "Token")},
        {"client_is_note.tarvo", unexpected(10, 1366, "ComponentView", "Token")},
        {"client_unknown.tarvo", unexpected(9, 1366, "ComponentView", "")},
        {"link_arc_on_class_diagram.tarvo", unexpected(8, 612, "Object Diagram", "Class Diagram")},
        {"mechanism_ref_to_view.tarvo", unexpected(9, 808, "Mechanism", "Object Icon")},
        {"message_on_box.tarvo", unexpected(10, 686, "Link Icon", "Object Icon")},
        {"class_view_kind.tarvo",
         "*** [1] ERROR: in Tarvo file near line 8\n"
         "*** Invalid class type\n"
         "*** Cannot continue - aborting parse...\n"},
    };
    for (const Case& c : cases) {
        // A fresh design for each case, so that what a stopped read leaves behind cannot reach the
        // next one.
        Design design;
        const ReadRun run = readText(design, scenarioFixture(std::string("errors/") + c.fixture));
        EXPECT_FALSE(run.ok) << c.fixture;
        // Compares the complete output, so a second diagnostic after the fatal one would fail the
        // case too.
        EXPECT_EQ(run.errors, c.errors) << c.fixture;
    }
}

}  // namespace
}  // namespace kelvane::testing
