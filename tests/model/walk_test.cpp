/*
 * Builds pairs of models, an input and a reference, compares them, and checks the records filed
 * and the report printed from them. A table of small cases states the whole expected report for
 * each pair of models, and later tests look at the records themselves. Further tests use no fixed
 * text: they take a walk on a single thread, or a comparison run alone, as the expectation for
 * walks shared with a worker and for two comparisons running at once. The last tests build chains
 * of up to 200000 categories to check depth and indentation. Collections must be put in order
 * before a comparison starts at the root categories or on a Design directly, and the tests that do
 * so call putInOrder first.
 */
#include "element/walk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "diagram/diagram.h"
#include "model/attribute.h"
#include "model/mechanism.h"
#include "model/operation.h"
#include "support/test_elements.h"
#include "support/test_models.h"

namespace kelvane {
namespace {

using testing::FakeUsesRel;
using testing::ModelPair;

// The relationship gets no name, so the report shows it with empty quotes and its supplier is what
// tells it from the others, as in: Uses Rel "" to (t3). The client takes ownership.
void addUses(Class& client, const char* supplierName) {
    auto uses = std::make_unique<FakeUsesRel>();
    uses->setSupplierName(supplierName);
    client.addRelationship(std::move(uses));
}

struct WalkCase {
    const char* what;
    // Receives a fresh pair. What it builds through m.ref can be looked up in m.reference, and
    // what it builds through m.in in m.input.
    std::function<void(ModelPair&)> build;
    // The exact text, three blanks per level. An empty report also means that the comparison must
    // answer true.
    std::string report;
    // The default lets a case leave out its fourth value and compare with the usual options.
    CompareOptions options = {};
};

// Each case builds both models and expects the whole report of their comparison.
const std::vector<WalkCase>& walkCases() {
    static const std::vector<WalkCase> cases = {
        {"a renamed class is deleted under its old name and added under its new one",
         [](ModelPair& m) {
             // The two classes share nothing but their place, and that is not enough to pair them.
             m.ref.cls("Customer");
             m.in.cls("Client");
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Class \"Customer\" (Public) Deleted\n"
         "   Class \"Client\" (Public) Added\n"},

        {"a moved class is reported where the input has it, with its own changes below",
         [](ModelPair& m) {
             // Both models have A and B, so the categories pair up and only the place of Order
             // differs. B alone is reported: A lost the class, but a move is told once, at its new
             // place, and A has no change of its own.
             m.ref.category("B");
             m.ref.cls(m.ref.category("A"), "Order").setDocumentation("old");
             m.in.category("A");
             Class& order = m.in.cls(m.in.category("B"), "Order");
             order.setDocumentation("new");
             // The report gives the new value for this property, while changed documentation is
             // named without its text.
             order.setAbstract(true);
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Category \"B\" (Public) Modified\n"
         "      Class \"Order\" relocated from Category \"A\"\n"
         "         Attribute <Documentation> changed\n"
         "         Attribute <Abstract> changed to \"TRUE\"\n"},

        {"an added category lists its contents, a class that existed elsewhere as moved",
         [](ModelPair& m) {
             // In the reference Order lies directly in the root, so the root must not report it as
             // deleted once it turns up inside New.
             m.ref.cls("Order");
             Category& added = m.in.category("New");
             m.in.cls(m.in.category(added, "Inner"), "Deep");
             // Order is added before Fresh and the mechanism before the diagram, yet the report
             // lists Fresh first and the diagram ahead of the classes. Its order therefore does
             // not follow the order of insertion.
             m.in.cls(added, "Order");
             m.in.cls(added, "Fresh");
             added.addMechanism(std::make_unique<Mechanism>("Scenario"));
             added.addClassDiagram(std::make_unique<ClassDiagram>("Main"));
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Category \"New\" (Public) Added\n"
         "      Category \"Inner\" (Public) Added\n"
         "         Class \"Deep\" (Public) Added\n"
         "      Class Diagram \"Main\" Added\n"
         "      Class \"Fresh\" (Public) Added\n"
         "      Class \"Order\" relocated from Category \"<Root>\"\n"
         "      Mechanism \"Scenario\" Added\n"},

        {"skipping diagrams does not shorten the contents of an added category",
         [](ModelPair& m) {
             // New has no counterpart in the reference, so its contents are listed rather than
             // compared, and the option does not apply to that listing.
             m.in.category("New").addClassDiagram(std::make_unique<ClassDiagram>("Main"));
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Category \"New\" (Public) Added\n"
         "      Class Diagram \"Main\" Added\n",
         {.skipDiagrams = true}},

        {"property changes first in rule order, then deleted, added and changed elements",
         [](ModelPair& m) {
             // Kept and Sub must exist on both sides to be reported as changed instead of added or
             // deleted.
             for (testing::ModelBuilder* b : {&m.ref, &m.in}) {
                 b->cls("Kept");
                 b->category("Sub");
             }
             m.ref.root().setDocumentation("a");
             m.in.root().setDocumentation("b");
             m.in.root().setGlobal(true);
             m.ref.cls("Gone");
             // Kept was built first but comes last among the classes: Gone is deleted, New is
             // added, and changed elements follow those two.
             m.in.cls("New");
             m.reference.lookupClass("Kept")->setDocumentation("x");
             m.input.lookupClass("Kept")->setDocumentation("y");
             // The input's Sub is given no documentation, so a text on one side alone counts as a
             // change as well.
             m.reference.lookupCategory("Sub")->setDocumentation("x");
             m.ref.root().addClassDiagram(std::make_unique<ClassDiagram>("D"));
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Attribute <Documentation> changed\n"
         "   Attribute <Global Status> changed to \"TRUE\"\n"
         "   Category \"Sub\" (Public) Modified\n"
         "      Attribute <Documentation> changed\n"
         "   Class Diagram \"D\" Deleted\n"
         "   Class \"Gone\" (Public) Deleted\n"
         "   Class \"New\" (Public) Added\n"
         "   Class \"Kept\" (Public) Modified\n"
         "      Attribute <Documentation> changed\n"},

        {"a changed element's line shows the reference model's values",
         [](ModelPair& m) {
             // The two sides differ in export control and in class type. The element's line keeps
             // the reference's Implementation, while the attribute lines below it give the input's
             // values, Public and ClassUtility.
             m.ref.cls("C").setExportControl(ExportControl(ExportControl::kImplementation));
             m.in.cls("C", ClassType::kClassUtility);
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Class \"C\" (Implementation) Modified\n"
         "      Attribute <Class Type> changed to \"ClassUtility\"\n"
         "      Attribute <Export Control> changed to \"Public\"\n"},

        {"mechanisms and diagrams of paired categories are compared",
         [](ModelPair& m) {
             // M exists only in the reference and is deleted; X and S exist only in the input and
             // are added. In the report the mechanism comes after both kinds of diagram.
             m.ref.category("Sub").addMechanism(std::make_unique<Mechanism>("M"));
             Category& sub = m.in.category("Sub");
             sub.addClassDiagram(std::make_unique<ClassDiagram>("X"));
             sub.addScenarioDiagram(std::make_unique<InteractionDiagram>("S"));
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Category \"Sub\" (Public) Modified\n"
         "      Class Diagram \"X\" Added\n"
         "      Interaction Diagram \"S\" Added\n"
         "      Mechanism \"M\" Deleted\n"},

        {"... and skipped on request",
         [](ModelPair& m) {
             // The same difference as in the case before. With the option set nothing is left of
             // it, so Sub and the root drop out too and the comparison must answer true.
             m.ref.category("Sub").addMechanism(std::make_unique<Mechanism>("M"));
             Category& sub = m.in.category("Sub");
             sub.addClassDiagram(std::make_unique<ClassDiagram>("X"));
             sub.addScenarioDiagram(std::make_unique<InteractionDiagram>("S"));
         },
         "",
         {.skipDiagrams = true}},

        {"a diagram is never moved: it has no identity outside its category",
         [](ModelPair& m) {
             // Both diagrams are called Main. A class in their place would be reported once as
             // relocated; the diagram is added in A and deleted in B.
             m.in.category("A").addClassDiagram(std::make_unique<ClassDiagram>("Main"));
             m.in.category("B");
             m.ref.category("A");
             m.ref.category("B").addClassDiagram(std::make_unique<ClassDiagram>("Main"));
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Category \"A\" (Public) Modified\n"
         "      Class Diagram \"Main\" Added\n"
         "   Category \"B\" (Public) Modified\n"
         "      Class Diagram \"Main\" Deleted\n"},

        {"relationships with equal keys are paired in order, the surplus one added",
         [](ModelPair& m) {
             // The first two relationships on each side have the same suppliers in the same order,
             // so pairing them by position finds no change. That leaves t3 without a partner.
             Class& ref = m.ref.cls("C");
             addUses(ref, "t1");
             addUses(ref, "t2");
             Class& in = m.in.cls("C");
             addUses(in, "t1");
             addUses(in, "t2");
             addUses(in, "t3");
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Class \"C\" (Public) Modified\n"
         "      Uses Rel \"\" to (t3) Added\n"},

        {"a nested class found under another owner is moved, by its full name",
         [](ModelPair& m) {
             // In the reference Inner is nested in Outer, which makes its full name Outer::Inner.
             // The input has a class in the root that simply bears that text as its name, and the
             // two must be matched. Outer is not reported for having lost it.
             m.ref.nested(m.ref.cls("Outer"), "Inner");
             m.in.cls("Outer");
             m.in.cls("Outer::Inner");
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Class \"Outer::Inner\" relocated from Class \"Outer\"\n"},

        {"unchanged categories drop out at every level, also below a moved one",
         [](ModelPair& m) {
             for (testing::ModelBuilder* b : {&m.ref, &m.in}) {
                 // Both models start from the same two branches, A with A1 and A2, and B with B1,
                 // which holds Quiet and B2. Whatever the report shows comes from the lines after
                 // this loop.
                 b->category(b->category(b->category("A"), "A1"), "A2");
                 Category& b1 = b->category(b->category("B"), "B1");
                 b->category(b1, "Quiet");
                 b->category(b1, "B2");
             }
             // Only the innermost category B2 differs. B and B1 must still appear, because they
             // lead to it, while Quiet beside it must not.
             m.ref.cls(*m.reference.lookupCategory("B2"), "Old");
             m.in.cls(*m.input.lookupCategory("B2"), "New");
             // Mv moves from A1 to the root of the input. Neither A nor A1 is reported for losing
             // it.
             Category& moved = m.ref.category(*m.reference.lookupCategory("A1"), "Mv");
             m.ref.category(m.ref.category(moved, "Still"), "Deeper");
             m.ref.category(moved, "Kid");
             Category& movedIn = m.in.category("Mv");
             // Still and Deeper are alike on both sides, so nothing under the moved category
             // mentions them. Kid appears because of K, which only the input has.
             m.in.category(m.in.category(movedIn, "Still"), "Deeper");
             m.in.cls(m.in.category(movedIn, "Kid"), "K");
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Category \"Mv\" relocated from Category \"A1\"\n"
         "      Category \"Kid\" (Public) Modified\n"
         "         Class \"K\" (Public) Added\n"
         "   Category \"B\" (Public) Modified\n"
         "      Category \"B1\" (Public) Modified\n"
         "         Category \"B2\" (Public) Modified\n"
         "            Class \"Old\" (Public) Deleted\n"
         "            Class \"New\" (Public) Added\n"},

        {"root categories are paired whatever their names",
         [](ModelPair& m) {
             // The input's root keeps its own name, and the difference must not show up as a
             // change of the root.
             m.ref.root().setName("Logical View");
             m.in.cls("Added");
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Class \"Added\" (Public) Added\n"},
    };
    return cases;
}

TEST(Walk, ReportsWhatDiffers) {
    for (const WalkCase& c : walkCases()) {
        SCOPED_TRACE(c.what);
        ModelPair models;
        c.build(models);
        // The answer and the report must agree: true goes with an empty report and false with any
        // text.
        EXPECT_EQ(models.compare(c.options), c.report.empty());
        EXPECT_EQ(models.report(), c.report);
    }
}

// Gives the walk many kinds of element to pair: a parameterized class with documentation, an
// operation, a relationship and a nested class, a category inside a category, and a diagram.
// Calling it for both models yields equal contents in separate objects.
void buildRichModel(testing::ModelBuilder& b) {
    Category& sales = b.category("Sales");
    Class& order = b.cls(sales, "Order", ClassType::kParameterizedClass);
    order.setDocumentation("An order.");
    order.addOperation(std::make_unique<Operation>("cancel"));
    addUses(order, "Customer");
    b.nested(order, "Line");
    b.cls(b.category(sales, "Billing"), "Invoice");
    sales.addClassDiagram(std::make_unique<ClassDiagram>("Main"));
}

TEST(Walk, IdenticalModelsGiveNothing) {
    ModelPair models;
    buildRichModel(models.in);
    buildRichModel(models.ref);
    // Even the one thing that does differ, the root's name, must not count.
    models.in.root().setName("Logical View");
    EXPECT_TRUE(models.compare());
    // Checks the records themselves, since an answer of true alone would not show that nothing was
    // filed.
    EXPECT_TRUE(models.differences.empty());
}

// Changed and deleted records are about the reference element, added and moved
// ones about the input element; a moved one also points to where it was.
TEST(Walk, RecordsPointIntoTheRightModel) {
    ModelPair models;
    Class& oldOrder = models.ref.cls(models.ref.category("A"), "Order");
    // B has to exist on both sides so that it gets a changed record, under which the moved class
    // can be found.
    models.ref.category("B");
    models.in.category("A");
    Class& newOrder = models.in.cls(models.in.category("B"), "Order");
    ASSERT_FALSE(models.compare());

    // An assertion rather than an expectation, because the next line takes the first record.
    ASSERT_EQ(models.differences.records().length(), 1u);
    // The cast to a reference throws if the record is of another kind, which fails the test, so
    // each of these casts also checks the kind.
    const auto& root = dynamic_cast<const ElementChanged&>(*models.differences.records().itemAt(0));
    // The root's record is about the input's root, unlike the changed records below it, which are
    // about the reference's elements.
    EXPECT_EQ(root.subject(), models.input.rootCategory());
    ASSERT_EQ(childCount(root), 1u);
    const auto& b = dynamic_cast<const ElementChanged&>(*root.children().itemAt(0));
    EXPECT_EQ(b.subject(), models.reference.lookupCategory("B"));
    ASSERT_EQ(childCount(b), 1u);
    const auto& moved = dynamic_cast<const ElementMoved&>(*b.children().itemAt(0));
    // The classes have equal names in both models, so it takes the addresses to tell which model a
    // record points into.
    EXPECT_EQ(moved.subject(), &newOrder);
    EXPECT_EQ(&moved.counterpart(), &oldOrder);
}

// Long walks hand their second half to a worker thread; the records, their
// order and what the walk answers must be those of the walk on one thread.
struct SharedWalkCase {
    const char* what;
    // There is no expected report here: the walk without a worker supplies it.
    std::function<void(ModelPair&)> build;
};

// Turns a list into text, so that two lists holding different record objects can be compared by
// content and order.
std::string reportOf(const DifferenceList& list) {
    std::ostringstream out;
    writeDifferences(out, list, ReportScope::All);
    return out.str();
}

// Padding to four digits makes alphabetical order follow the numbers up to 9999: name("C", 7)
// gives C0007. Larger numbers get a fifth digit and still fit the buffer.
std::string name(const char* prefix, int i) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%04d", prefix, i);
    return text;
}

// Each pair of models is walked three times: without a worker, with a free worker and with one
// that is busy throughout. The first walk is the measure for the other two.
TEST(Walk, AWalkSharedWithTheWorkerFilesWhatOneThreadFiles) {
    const std::vector<SharedWalkCase> cases = {
        {"a wide category: classes added, deleted, changed and moved all along it",
         [](ModelPair& m) {
             // Away exists in both models, so it pairs up, and a class that lies in it on the
             // reference side alone counts as moved to the root.
             Category& away = m.ref.category("Away");
             for (int i = 0; i < 3000; ++i) {
                 const std::string n = name("C", i);
                 // The remainders spread the kinds of difference over the whole range. For example
                 // 7 is missing from the reference and so added, 11 is missing from the input and
                 // so deleted, 13 moves out of Away and 5 has changed documentation; 77 is in
                 // neither model.
                 if (i % 7 != 0) {
                     Class& ref = i % 13 == 0 ? m.ref.cls(away, n.c_str()) : m.ref.cls(n.c_str());
                     ref.setDocumentation(i % 5 == 0 ? "old" : "same");
                 }
                 if (i % 11 != 0) m.in.cls(n.c_str()).setDocumentation("same");
             }
             m.in.category("Away");
         }},
        {"a class whose equal relationships run across the middle of the walk",
         [](ModelPair& m) {
             Class& ref = m.ref.cls("C");
             Class& in = m.in.cls("C");
             const auto add = [](Class& owner, const std::string& named,
                                 const std::string& supplier) {
                 auto uses = std::make_unique<FakeUsesRel>();
                 uses->setName(named);
                 uses->setSupplierName(supplier);
                 owner.addRelationship(std::move(uses));
             };
             // Each of these names exists on one side only, so the walk has differences to file
             // both before and after the run called m, which lies between a and z in the alphabet.
             for (int i = 0; i < 400; ++i) {
                 add(i % 3 == 0 ? in : ref, name("a", i), "t");
                 add(i % 4 == 0 ? ref : in, name("z", i), "t");
             }
             // The long run shares the one name m. The reference has 1000 of them, the input 1100
             // with suppliers that start over after 900: i = 900 gives s0000 again. The input
             // therefore has repeated suppliers as well as a surplus of 100.
             for (int i = 0; i < 1000; ++i) add(ref, "m", name("s", i));
             for (int i = 0; i < 1100; ++i) add(in, "m", name("s", i % 900));
         }},
        {"a class of many relationships first in a wide category: met while the worker walks "
         "the category's second half, it is shared once the worker is free",
         [](ModelPair& m) {
             for (int i = 0; i < 2000; ++i) {
                 const std::string n = name("C", i);
                 m.ref.cls(n.c_str()).setDocumentation(i % 9 == 0 ? "old" : "same");
                 m.in.cls(n.c_str()).setDocumentation("same");
             }
             // The name A sorts before C0000, which puts this class at the front of the category.
             Class& ref = m.ref.cls("A");
             Class& in = m.in.cls("A");
             // Number 17 is missing from the reference and 19 from the input, so additions and
             // deletions both occur all along the 20000 relationships.
             for (int i = 0; i < 20000; ++i) {
                 if (i % 17 != 0) addUses(ref, name("s", i).c_str());
                 if (i % 19 != 0) addUses(in, name("s", i).c_str());
             }
         }},
    };
    for (const SharedWalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        ModelPair m;
        c.build(m);
        // The walks below start at the root categories, so the test itself has to put both models
        // in order first.
        m.input.putInOrder();
        m.reference.putInOrder();
        // Runs one walk over the same two models and files its result in the given list. A null
        // worker keeps the walk on the calling thread.
        const auto compareRoots = [&m](ComparisonWorker* worker, DifferenceList& into) {
            const ComparisonContext context(m.input, m.reference, {}, worker);
            auto record = std::make_unique<ElementChanged>(*m.input.rootCategory());
            const bool unchanged =
                m.reference.rootCategory()->compare(*m.input.rootCategory(), *record, context);
            // The walk gathers its findings in the root's record, which is filed only if there was
            // a difference and is otherwise dropped.
            if (!unchanged) addDifference(into, std::move(record));
            return unchanged;
        };
        DifferenceList alone;
        DifferenceList shared;
        ComparisonWorker worker;
        EXPECT_FALSE(compareRoots(nullptr, alone));
        EXPECT_FALSE(compareRoots(&worker, shared));
        // Without this check the test would also pass if the walk never handed anything to the
        // worker.
        EXPECT_GT(worker.started(), 0u);
        EXPECT_EQ(reportOf(shared), reportOf(alone));

        // A worker busy throughout: the walk goes its steps alone.
        DifferenceList stepped;
        ComparisonWorker busy;
        std::promise<void> release;
        // The job waits on the promise, so the worker stays occupied until the release below. A
        // shared_future, unlike a plain future, leaves the lambda copyable.
        ASSERT_TRUE(busy.start([done = release.get_future().share()] { done.wait(); }));
        EXPECT_FALSE(compareRoots(&busy, stepped));
        // Has to come before the wait, which could otherwise not return: the job ends only after
        // the release.
        release.set_value();
        busy.wait();
        // The one start is the blocking job, so the walk handed nothing over.
        EXPECT_EQ(busy.started(), 1u);
        EXPECT_EQ(reportOf(stepped), reportOf(alone));
    }
}

// Reading a model changes nothing in it, so one reference model may be
// compared with two inputs on two threads at once (each comparison with its
// worker), as a merge compares its base with both sides. The collections are
// filled out of order and put in order once; both comparisons must give what
// each gives alone.
TEST(Walk, OneModelIsComparedWithTwoInputsOnTwoThreadsAtOnce) {
    Design reference;
    Design inputs[2];
    testing::ModelBuilder ref(reference);
    testing::ModelBuilder in[2] = {testing::ModelBuilder(inputs[0]),
                                   testing::ModelBuilder(inputs[1])};
    const auto fill = [](Class& cls, int i, const char* documentation) {
        cls.setDocumentation(documentation);
        // Counts k down through 2, 1 and 0, so the members of a class are added in descending
        // order as well.
        for (int k = 3; k-- > 0;) {
            Attribute& attribute = cls.addAttribute(std::make_unique<Attribute>(name("a", k)));
            // One attribute in three takes the documentation text as its type. A class filled with
            // "first" therefore differs from its reference in its documentation and in one
            // attribute: for i = 4 that is a0001.
            attribute.setType(k == i % 3 ? documentation : "int");
            addUses(cls, name("s", (i + k) % 5).c_str());
        }
    };
    // Descending, so that no collection is in order before the step that orders it.
    for (int i = 2999; i >= 0; --i) {
        const std::string n = name("C", i);
        fill(ref.cls(n.c_str()), i, "same");
        // The two inputs leave out and change different classes, so the two comparisons find
        // different things in the shared reference.
        if (i % 7 != 0) fill(in[0].cls(n.c_str()), i, i % 5 == 0 ? "first" : "same");
        if (i % 11 != 0) fill(in[1].cls(n.c_str()), i, i % 3 == 0 ? "second" : "same");
    }
    // Ordering changes the models, so it has to be finished before the threads start; from then on
    // they are only read.
    reference.putInOrder();
    for (Design& input : inputs) input.putInOrder();

    // One list per thread, so the threads share no list they write to.
    DifferenceList together[2];
    {
        std::thread first([&] { reference.compare(inputs[0], together[0]); });
        std::thread second([&] { reference.compare(inputs[1], together[1]); });
        // Both threads must have ended before their lists are read below.
        first.join();
        second.join();
    }
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        DifferenceList alone;
        // Runs after the threads are gone and serves as the expectation for the list filled while
        // both were at work.
        EXPECT_FALSE(reference.compare(inputs[side], alone));
        EXPECT_EQ(reportOf(together[side]), reportOf(alone));
    }
}

// Far deeper than the stack: comparing, writing and freeing the models and
// their records must not take a frame per level.
TEST(Walk, ChainsDeeperThanTheStackAreComparedWrittenAndFreed) {
    constexpr int kLevels = 200000;
    // These two live outside the block, because the models and their records are freed at its end
    // and the checks below run only after that has succeeded.
    std::size_t lines = 0;
    std::string last;
    {
        ModelPair models;
        for (testing::ModelBuilder* b : {&models.ref, &models.in}) {
            Category* parent = &b->root();
            for (int level = 1; level <= kLevels; ++level)
                parent = &parent->addChildCategory(
                    std::make_unique<Category>(String("C" + std::to_string(level))));
            // The only difference sits in the deepest category, so every level above it has to
            // appear as modified.
            if (b == &models.in) parent->setGlobal(true);
        }
        ASSERT_FALSE(models.compare());
        std::istringstream report(models.report());
        // Keeps the number of lines and the latest line instead of all the text.
        for (std::string line; std::getline(report, line); ++lines) last = line;
    }
    // The root, one line for each of the 200000 categories, and the attribute line under the
    // deepest one.
    EXPECT_EQ(lines, kLevels + 2u);
    // Uncapped, the indentation here would be three times 200001 blanks.
    EXPECT_EQ(last, std::string(255, ' ') + "Attribute <Global Status> changed to \"TRUE\"");
}

// Every level is written; indentation stops growing at 255 blanks.
TEST(Walk, DeepNestingIsWrittenWithCappedIndentation) {
    // Three blanks per level reach 255 at depth 85, so the last five levels show the cap.
    constexpr int kLevels = 90;
    ModelPair models;
    // Only the input has the chain, so C1 and everything below it is reported as added.
    Category* parent = &models.in.root();
    for (int level = 1; level <= kLevels; ++level)
        parent = &models.in.category(*parent, ("C" + std::to_string(level)).c_str());
    ASSERT_FALSE(models.compare());

    std::istringstream report(models.report());
    std::string line;
    int depth = 0;
    while (std::getline(report, line)) {
        SCOPED_TRACE(depth);
        const std::size_t blanks = line.find_first_not_of(' ');
        // Depth 84 gives 252 blanks and 85 gives 255; from 86 on the number stays at 255.
        EXPECT_EQ(blanks, static_cast<std::size_t>(std::min(3 * depth, 255)));
        const std::string name = depth == 0 ? "<Root>" : "C" + std::to_string(depth);
        const std::string verb = depth == 0 ? "Modified" : "Added";
        EXPECT_EQ(line.substr(blanks), "Category \"" + name + "\" (Public) " + verb);
        ++depth;
    }
    // Counts the lines read, the root and 90 categories. Without it a report that broke off early
    // would pass.
    EXPECT_EQ(depth, kLevels + 1);
}

}  // namespace
}  // namespace kelvane
