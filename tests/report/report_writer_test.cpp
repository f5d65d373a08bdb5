/*
 * Pins down the exact report text for difference records, from single lines to nested trees. One
 * test has a pair of models compared and reported; the others build their records by hand, so the
 * writer is checked apart from the comparison. Single records go through written, while the scope
 * test hands a whole list to writeDifferences. Elements are filled, linked and ordered before they
 * are reported, and a child record is attached before its parent is moved into a list.
 */
#include "report/report_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "diagram/diagram.h"
#include "element/model_ordering.h"
#include "element/property_change.h"
#include "model/association.h"
#include "model/attribute.h"
#include "model/operation.h"
#include "model/parameter.h"
#include "support/test_elements.h"
#include "support/test_models.h"

namespace kelvane {
namespace {

using testing::FakeUsesRel;
using testing::ModelPair;

// Each call gets a fresh context, so no indentation carries over from an earlier record. The depth
// check catches a writer that goes a level down and does not come back up. It is an EXPECT because
// gtest's ASSERT macros do not compile in a function that returns a value.
std::string written(const Difference& record, ReportScope scope = ReportScope::Default) {
    std::ostringstream out;
    ReportContext context(out, scope);
    writeRecord(context, record);
    EXPECT_EQ(context.depth(), 0);
    return out.str();
}

// What the reference alone has is reported as Deleted and what the input alone has as Added, so
// swapping the sides would turn the words round. The root category and Order are Modified because
// something below them differs.
TEST(ReportWriter, OrderAndInvoiceExample) {
    ModelPair models;
    models.ref.cls("Invoice");
    models.ref.cls("Order").setDocumentation("Places and tracks orders.");
    models.in.cls("Order").addOperation(std::make_unique<Operation>("cancel"));
    ASSERT_FALSE(models.compare());
    EXPECT_EQ(models.report(),
              "Category \"<Root>\" (Public) Modified\n"
              "   Class \"Invoice\" (Public) Deleted\n"
              "   Class \"Order\" (Public) Modified\n"
              "      Attribute <Documentation> changed\n"
              "      Operation \"cancel\" Added\n");
}

TEST(ReportWriter, RecordLines) {
    Class tools("Tools", ClassType(ClassType::kClassUtility));
    Class actor("Actor", ClassType(ClassType::kUseCase));
    Class loose("Loose");
    Operation open("open");
    Attribute size("size");
    size.setType("int");
    Parameter p("p");
    p.setParameterType("char*");
    Association owns("owns");
    Category sales("Sales");
    sales.setExportControl(ExportControl(ExportControl::kImplementation));

    struct Case {
        // A factory rather than a ready record: a braced vector copies its elements, and a
        // unique_ptr cannot be copied.
        std::function<std::unique_ptr<Difference>()> make;
        std::string line;
    };
    // In a text change the new value comes first, so "1..n", "n" gives changed to "1..n".
    // Documentation is reported without its value, while an empty new value still gets its quotes.
    // Loose was never put into a category, so the relocated line has an empty kind and an empty
    // name after "from", which leaves two blanks there.
    const std::vector<Case> cases = {
        {[] { return makeTextChange("Documentation", "new", "old"); },
         "Attribute <Documentation> changed\n"},
        {[] { return makeTextChange("Cardinality", "1..n", "n"); },
         "Attribute <Cardinality> changed to \"1..n\"\n"},
        {[] { return makeTextChange("Module Name", "", String()); },
         "Attribute <Module Name> changed to \"\"\n"},
        {[] { return std::make_unique<PropertyItemAdded>("Compartment Item", "x"); },
         "Attribute <Compartment Item> \"x\" Added\n"},
        {[] { return std::make_unique<PropertyItemDeleted>("Compartment Item", "y"); },
         "Attribute <Compartment Item> \"y\" Deleted\n"},
        {[&] { return std::make_unique<ElementDeleted>(open); }, "Operation \"open\" Deleted\n"},
        {[&] { return std::make_unique<ElementAdded>(size); }, "Attribute \"size\" : int Added\n"},
        {[&] { return std::make_unique<ElementAdded>(p); }, "Parameter \"p\" : char* Added\n"},
        {[&] { return std::make_unique<ElementAdded>(owns); }, "Association \"owns\" Added\n"},
        {[&] { return std::make_unique<ElementDeleted>(sales); },
         "Category \"Sales\" (Implementation) Deleted\n"},
        {[&] { return std::make_unique<ElementDeleted>(tools); },
         "ClassUtility \"Tools\" (Public) Deleted\n"},
        {[&] { return std::make_unique<ElementChanged>(actor); },
         "Use Case \"Actor\" (Public) Modified\n"},
        {[&] { return std::make_unique<ElementMoved>(tools, loose); },
         "ClassUtility \"Tools\" relocated from  \"\"\n"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Difference> record = c.make();
        EXPECT_EQ(written(*record), c.line);
    }
}

// Contents of an added element, each group one level below its line; records
// below the added element follow them.
TEST(ReportWriter, AddedElementsListTheirContents) {
    Category sales("Sales");
    Class& customer = sales.addClass(std::make_unique<Class>("Customer"));
    Class& order = sales.addClass(std::make_unique<Class>("Order"));
    // A resolved relationship takes two steps: order owns it and customer records it as a
    // referrer. Its line then shows the supplier's full name and kind. The next one has just a
    // supplier name, which is shown as it stands, (Ghost).
    customer.addReferrer(order.addRelationship(std::make_unique<FakeUsesRel>()));
    auto unresolved = std::make_unique<FakeUsesRel>();
    unresolved->setSupplierName("Ghost");
    order.addRelationship(std::move(unresolved));
    order.addOperation(std::make_unique<Operation>("place"));
    order.addOperation(std::make_unique<Operation>("cancel"));
    order.addAttribute(std::make_unique<Attribute>("total")).setType("Money");
    order.addAttribute(std::make_unique<Attribute>("id")).setType("int");
    sales.addRelationship(std::make_unique<FakeUsesRel>("imports")).setSupplierName("Other");
    // The members were added as place, cancel and total, id, but are expected as cancel, place and
    // id, total. Order gets no ordering call of its own.
    ModelOrdering().order(sales);

    ElementAdded addedOrder(order);
    EXPECT_EQ(written(addedOrder),
              "Class \"Order\" (Public) Added\n"
              "   Uses Rel \"\" to (Sales::Customer [Class]) Added\n"
              "   Uses Rel \"\" to (Ghost) Added\n"
              "   Attribute \"id\" : int Added\n"
              "   Attribute \"total\" : Money Added\n"
              "   Operation \"cancel\" Added\n"
              "   Operation \"place\" Added\n");

    ElementAdded addedSales(sales);
    // Classes in an added category are listed from records below it, not from its contents:
    // Customer has such a record, while Order is in Sales too but has none here and stays absent.
    addDifference(addedSales, std::make_unique<ElementAdded>(customer));
    EXPECT_EQ(written(addedSales),
              "Category \"Sales\" (Public) Added\n"
              "   Uses Rel \"imports\" to (Other) Added\n"
              "   Class \"Customer\" (Public) Added\n");
}

// The scope decides whether a diagram's child line is written; its Modified line stays in each
// case. The operation is the control, as its detail appears under each scope.
TEST(ReportWriter, ScopeDecidesWhichDiagramChangesAreDetailed) {
    ClassDiagram classDiagram("CD");
    ObjectDiagram objectDiagram("OD");
    InteractionDiagram interactionDiagram("ID");
    Operation operation("op");
    DifferenceList list;
    for (const ModelElement* diagram :
         std::vector<const ModelElement*>{&classDiagram, &objectDiagram, &interactionDiagram}) {
        auto changed = std::make_unique<ElementChanged>(*diagram);
        // Attached while changed still owns the record; after the move below, the pointer is null.
        addDifference(*changed, std::make_unique<PropertyItemAdded>("Compartment Item", "x"));
        // The diagrams go in as class, object, interaction, yet interaction is expected before
        // object: lines do not follow the order of insertion.
        addDifference(list, std::move(changed));
    }
    auto changedOperation = std::make_unique<ElementChanged>(operation);
    addDifference(*changedOperation, makeTextChange("Return Result", "int", "void"));
    addDifference(list, std::move(changedOperation));

    const std::string detail = "   Attribute <Compartment Item> \"x\" Added\n";
    const std::string classLines = "Class Diagram \"CD\" Modified\n";
    const std::string interactionLines = "Interaction Diagram \"ID\" Modified\n";
    const std::string objectLines = "Object Diagram \"OD\" Modified\n";
    const std::string operationLines =
        "Operation \"op\" Modified\n"
        "   Attribute <Return Result> changed to \"int\"\n";
    struct Case {
        ReportScope scope;
        std::string report;
    };
    const std::vector<Case> cases = {
        {ReportScope::Default,
         classLines + detail + interactionLines + objectLines + operationLines},
        {ReportScope::ModelOnly, classLines + interactionLines + objectLines + operationLines},
        {ReportScope::All,
         classLines + detail + interactionLines + detail + objectLines + detail + operationLines},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        writeDifferences(out, list, c.scope);
        EXPECT_EQ(out.str(), c.report) << static_cast<int>(c.scope);
    }
}

}  // namespace
}  // namespace kelvane
