/*
 * Builds small diagrams in memory and checks the exact report text of their differences or of a
 * whole added diagram, and which box lists a line. Views, lines and messages are handed to a
 * diagram as unique_ptr, and the tests go on working with the references it returns, so those
 * references must not outlive the diagram. The comparison cases run one build function on two
 * fresh diagrams, once per side, and compare the pair. Expected texts are matched whole, so the
 * order of lines, the indentation and even doubled blanks matter.
 */
#include "diagram/view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "diagram/diagram.h"
#include "diagram/relation_view.h"
#include "element/model_ordering.h"
#include "support/element_report.h"

namespace kelvane {
namespace {

using testing::added;
using testing::changes;

// The box goes into the diagram at once; the reference returned lets a case add items to it or use
// it as an end of a line.
ClassIcon& classBox(Diagram& diagram, const char* name, ClassType type = ClassType::kClass) {
    return diagram.addView(std::make_unique<ClassIcon>(name, type));
}

// A line of kind V from `client` to `supplier` (either may be absent), kept by
// `diagram` the way the reader keeps it.
template <typename V>
V& line(Diagram& diagram, ComponentView* client, const ComponentView* supplier,
        const char* name = "") {
    // Storage comes first: the diagram takes the object, and the client box then lists that same
    // object. A line with a null client is therefore still kept, though no box lists it.
    V& view = diagram.keepItem(std::make_unique<V>(name));
    if (client != nullptr) client->addRelationView(view);
    view.setSupplier(supplier);
    return view;
}

TEST(ViewComparison, BoxesLinesAndNotes) {
    struct Case {
        const char* what;
        // Called once per side, with `input` false for the reference. Boxes are made anew in each
        // call, so a line points to boxes of its own diagram.
        std::function<void(Diagram& diagram, bool input)> build;
        // The complete expected text; empty when the two sides must count as equal.
        std::string report;
    };
    const std::vector<Case> cases = {
        {"compartment items walked in text order",
         [](Diagram& d, bool input) {
             ClassIcon& box = classBox(d, "Box");
             // Sorted, the reference holds one, three and the input one, two. The two "one" items
             // pair up, then "three" comes before "two", so the deletion is reported ahead of the
             // addition.
             for (const char* item :
                  input ? std::vector{"two", "one"} : std::vector{"one", "three"})
                 box.addItem(item);
         },
         "Class Diagram \"Main\" Modified\n"
         "   Class Icon \"Box\" Modified\n"
         "      Attribute <Compartment Item> \"three\" Deleted\n"
         "      Attribute <Compartment Item> \"two\" Added\n"},
        {"an item listed twice against once",
         [](Diagram& d, bool input) {
             ClassIcon& box = classBox(d, "Box");
             box.addItem("x");
             // Repeats count: the first "x" pairs with the reference's single "x" and the second
             // is left over as added.
             if (input) box.addItem("x");
         },
         "Class Diagram \"Main\" Modified\n"
         "   Class Icon \"Box\" Modified\n"
         "      Attribute <Compartment Item> \"x\" Added\n"},
        {"boxes differing only in class type",
         [](Diagram& d, bool input) {
             classBox(d, "Box", input ? ClassType::kClassUtility : ClassType::kClass);
         },
         ""},
        {"subobject count of an object box",
         [](Diagram& d, bool input) {
             d.addView(std::make_unique<ObjectIcon>("bob")).setSubobjects(input ? 2 : 0);
         },
         "Class Diagram \"Main\" Modified\n"
         "   Object Icon \"bob\" Modified\n"
         "      Attribute <Multiple Objects Status> changed to \"2\"\n"},
        {"a note's text",
         [](Diagram& d, bool input) {
             // A note is created without a name, which is why the expected line has two blanks
             // between "Note" and "Modified".
             d.addView(std::make_unique<Note>()).setText(input ? "new" : "old");
         },
         "Class Diagram \"Main\" Modified\n"
         "   Note  Modified\n"
         "      Attribute <Text> changed to \"new\"\n"},
        {"a line whose supplier box changed, labelled by the supplier",
         [](Diagram& d, bool input) {
             ClassIcon& order = classBox(d, "Order");
             ClassIcon& customer = classBox(d, "Customer");
             // Both boxes exist on both sides, so the line's target is the sole difference. The
             // heading takes its label from the reference's supplier, Order, and the attribute
             // shows the input's, Customer.
             line<InheritRelIcon>(d, &classBox(d, "Box"), input ? &customer : &order);
         },
         "Class Diagram \"Main\" Modified\n"
         "   Class Icon \"Box\" Modified\n"
         "      Inherit Rel Icon \"\" to (Order [Class Icon]) Modified\n"
         "         Attribute <Relationship Target> changed to \"Customer [Class Icon]\"\n"},
        {"a line without supplier on one side compares nothing",
         [](Diagram& d, bool input) {
             ClassIcon& other = classBox(d, "Other");
             // The reference's line has a null supplier and the input's points to Other, yet no
             // change of target is expected: that needs a supplier on both sides.
             line<UsesRelIcon>(d, &classBox(d, "Box"), input ? &other : nullptr);
         },
         ""},
        {"a line without client belongs to no box and is never compared",
         [](Diagram& d, bool input) {
             ClassIcon& order = classBox(d, "Order");
             ClassIcon& customer = classBox(d, "Customer");
             line<HasRelIcon>(d, nullptr, input ? &order : &customer);
         },
         ""},
        {"lines of one kind and name pair up in their order",
         [](Diagram& d, bool input) {
             ClassIcon& box = classBox(d, "Box");
             ClassIcon& a = classBox(d, "A");
             ClassIcon& b = classBox(d, "B");
             // The reference's lines go to A, B and the input's to B, B. The first pair gives A
             // changed to B and the second is equal; pairing by supplier instead would match the
             // reference's second line with the input's first.
             line<HasRelIcon>(d, &box, input ? &b : &a);
             line<HasRelIcon>(d, &box, &b);
         },
         "Class Diagram \"Main\" Modified\n"
         "   Class Icon \"Box\" Modified\n"
         "      Has-a Rel Icon \"\" to (A [Class Icon]) Modified\n"
         "         Attribute <Relationship Target> changed to \"B [Class Icon]\"\n"},
        {"message views on a link view: direction, and one added",
         [](Diagram& d, bool input) {
             LinkIcon& link =
                 line<LinkIcon>(d, &d.addView(std::make_unique<ObjectIcon>("a")), nullptr, "calls");
             MessageIcon& ping = d.keepItem(std::make_unique<MessageIcon>("ping"));
             // False in the reference and true in the input, which the report words as
             // "FromClientToSupplier".
             ping.setForward(input);
             link.addMessage(ping);
             // The added "pong" is expected ahead of the modified "ping", although "ping" comes
             // first both by name and by insertion.
             if (input) link.addMessage(d.keepItem(std::make_unique<MessageIcon>("pong")));
         },
         "Class Diagram \"Main\" Modified\n"
         "   Object Icon \"a\" Modified\n"
         "      Link Icon \"calls\" to  Modified\n"
         "         Message Icon \"pong\" Added\n"
         "         Message Icon \"ping\" Modified\n"
         "            Attribute <Direction> changed to \"FromClientToSupplier\"\n"},
        {"a box only the input has",
         [](Diagram& d, bool input) {
             classBox(d, "B");
             // A sorts before B but is added after it. B must still pair with B, so that A alone
             // is reported and the unchanged B stays out of the text.
             if (input) classBox(d, "A");
         },
         "Class Diagram \"Main\" Modified\n"
         "   Class Icon \"A\" Added\n"},
    };
    for (const Case& c : cases) {
        ClassDiagram reference("Main");
        // Set on the reference alone, so comparing documentation would add a change to every case,
        // including those that expect an empty report.
        reference.setDocumentation("Neither documentation nor name is compared.");
        ClassDiagram input("Main");
        c.build(reference, false);
        c.build(input, true);
        // The reference goes first: "Added" means present in the input alone, and changed values
        // are the input's.
        EXPECT_EQ(changes(reference, input), c.report) << c.what;
    }
}

TEST(ViewComparison, LinesFollowTheirClientBoxAndTheirName) {
    ClassDiagram diagram("Main");
    ClassIcon& first = classBox(diagram, "First");
    ClassIcon& second = classBox(diagram, "Second");
    IMessageIcon& b = line<IMessageIcon>(diagram, &first, nullptr, "b");
    IMessageIcon& c = line<IMessageIcon>(diagram, &first, nullptr, "c");

    // A label read after the client names the line anew; its place follows.
    first.renameRelationView(c, "a");
    // Once renamed to "a", the line added second must stand before "b", at index 0.
    ModelOrdering().order(diagram);
    ASSERT_EQ(first.relationViews().length(), 2u);
    EXPECT_EQ(first.relationViews().itemAt(0), &c);

    // A second client statement moves the line; no box lists it twice.
    second.addRelationView(b);
    // The owner here is the box that lists the line, not the diagram that stores it. Moving "b"
    // must also take it off First's list, which drops from two entries to one.
    EXPECT_EQ(b.owner(), &second);
    ASSERT_EQ(first.relationViews().length(), 1u);
    EXPECT_EQ(second.relationViews().length(), 1u);
}

// Checks the text of wholly added diagrams under three scopes. The views are created out of report
// order on purpose of the expected texts: Order is made before Base but listed after it.
TEST(ViewReport, AddedDiagramsListTheirViewsWhereTheScopeDetailsThem) {
    ClassDiagram classes("Main");
    ClassIcon& order = classBox(classes, "Order");
    line<InheritRelIcon>(classes, &order, &classBox(classes, "Base"));
    // Without a supplier the label ends after "to ", hence the two blanks before "Added" in the
    // expected line.
    line<UsesRelIcon>(classes, &order, nullptr);
    // The item's text appears in no expected report: an added category box gives its own line
    // without its compartment items.
    classes.addView(std::make_unique<CategoryIcon>("Sales")).addItem("not listed");
    classes.addView(std::make_unique<Note>());

    ObjectDiagram objects("Flow");
    ObjectIcon& a = objects.addView(std::make_unique<ObjectIcon>("a"));
    ObjectIcon& b = objects.addView(std::make_unique<ObjectIcon>("b"));
    LinkIcon& link = line<LinkIcon>(objects, &a, &b, "calls");
    // The message is nested below the link, and the link below its client "a"; the supplier "b"
    // shows up just in the link's label.
    link.addMessage(objects.keepItem(std::make_unique<MessageIcon>("ping")));

    InteractionDiagram interaction("Talk");
    IObjectIcon& c = interaction.addView(std::make_unique<IObjectIcon>("c"));
    line<IMessageIcon>(interaction, &c, &interaction.addView(std::make_unique<IObjectIcon>("d")),
                       "hello");

    const std::string classLines =
        "Class Diagram \"Main\" Added\n"
        "   Category Icon \"Sales\" Added\n"
        "   Class Icon \"Base\" Added\n"
        "   Class Icon \"Order\" Added\n"
        "      Inherit Rel Icon \"\" to (Base [Class Icon]) Added\n"
        "      Uses Rel Icon \"\" to  Added\n"
        "   Note  Added\n";
    const std::string objectLines =
        "Object Diagram \"Flow\" Added\n"
        "   Object Icon \"a\" Added\n"
        "      Link Icon \"calls\" to (b [Object Icon]) Added\n"
        "         Message Icon \"ping\" Added\n"
        "   Object Icon \"b\" Added\n";
    const std::string interactionLines =
        "Interaction Diagram \"Talk\" Added\n"
        "   I-Object Icon \"c\" Added\n"
        "      I-Message Icon \"hello\" to (d [I-Object Icon]) Added\n"
        "   I-Object Icon \"d\" Added\n";
    struct Case {
        ReportScope scope;
        std::string classes;
        std::string objects;
        std::string interaction;
    };
    // Default details the class diagram alone, ModelOnly none of the three, and All every one. The
    // heading line of a diagram appears whatever the scope.
    const std::vector<Case> cases = {
        {ReportScope::Default, classLines, "Object Diagram \"Flow\" Added\n",
         "Interaction Diagram \"Talk\" Added\n"},
        {ReportScope::ModelOnly, "Class Diagram \"Main\" Added\n",
         "Object Diagram \"Flow\" Added\n", "Interaction Diagram \"Talk\" Added\n"},
        {ReportScope::All, classLines, objectLines, interactionLines},
    };
    for (const Case& c : cases) {
        // The same three diagrams serve every scope, so producing one report must leave them fit
        // for the next. The number printed on failure tells which scope was in use.
        EXPECT_EQ(added(classes, c.scope), c.classes) << static_cast<int>(c.scope);
        EXPECT_EQ(added(objects, c.scope), c.objects) << static_cast<int>(c.scope);
        EXPECT_EQ(added(interaction, c.scope), c.interaction) << static_cast<int>(c.scope);
    }
}

}  // namespace
}  // namespace kelvane
