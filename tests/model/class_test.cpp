/*
 * Checks a class of the model on its own: its defaults, the records a comparison leaves, its type
 * names and kind casts, and the search for its counterpart. The comparison tests build a reference
 * and an input class, change one or both, and pass them to a shared helper that returns the record
 * tree. The records point into the compared classes, so these must outlive the result. The last
 * test needs a whole Design, as counterparts are found through one.
 */
#include "model/class.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "element/difference.h"
#include "element/model_ordering.h"
#include "element/walk.h"
#include "model/design.h"
#include "model/operation.h"

namespace kelvane {
namespace {

// Compares `reference` with `input` outside of any model, both put in order
// first.
std::unique_ptr<ElementChanged> compareClasses(Class& reference, Class& input,
                                               bool* unchanged = nullptr) {
    ModelOrdering ordering;
    ordering.order(reference);
    ordering.order(input);
    // Both models stay empty, so the comparison can find no counterpart elsewhere. The context
    // takes the input model first, although the call is made on the reference class.
    Design inputModel;
    Design referenceModel;
    auto into = std::make_unique<ElementChanged>(reference);
    const bool result =
        reference.compare(input, *into, ComparisonContext(inputModel, referenceModel));
    // The flag is true when nothing differs. Callers that need just the records leave the pointer
    // null.
    if (unchanged != nullptr) *unchanged = result;
    return into;
}

TEST(Class, DefaultsCompareEqual) {
    Class reference("C");
    Class input("C");
    EXPECT_EQ(input.cardinality(), String("n"));
    EXPECT_EQ(valueName(input.exportControl()), "Public");
    EXPECT_EQ(valueName(input.concurrency()), "Sequential");
    EXPECT_EQ(valueName(input.persistence()), "Transient");
    EXPECT_EQ(valueName(input.classType()), "Class");
    EXPECT_FALSE(input.nonClassName().isSet());
    // Starts as the opposite of what is expected, so the check below fails if the helper does not
    // set it.
    bool unchanged = false;
    EXPECT_EQ(childCount(*compareClasses(reference, input, &unchanged)), 0u);
    EXPECT_TRUE(unchanged);
}

// Each property, changed on the input class alone, gives one record with its
// display name and both values.
TEST(Class, EachPropertyChangeIsReportedByItsDisplayName) {
    struct Case {
        std::function<void(Class&)> change;
        // The input value stands before the reference value here, the reverse of the helper's
        // parameter order.
        std::string name, input, reference;
    };
    // The first row sets an empty documentation: both texts are empty, yet a record is expected,
    // because a text that was set differs from one that never was. The other rows move a value
    // away from its default, which therefore appears as the reference text.
    const std::vector<Case> cases = {
        {[](Class& c) { c.setDocumentation(""); }, "Documentation", "", ""},
        {[](Class& c) { c.setClassType(ClassType(ClassType::kClassUtility)); }, "Class Type",
         "ClassUtility", "Class"},
        {[](Class& c) { c.setExportControl(ExportControl(ExportControl::kImplementation)); },
         "Export Control", "Implementation", "Public"},
        {[](Class& c) { c.setNonClass(true); }, "Non-Class Status", "TRUE", "FALSE"},
        {[](Class& c) { c.setNonClassName("int"); }, "Non-Class Name", "int", ""},
        {[](Class& c) { c.setConcurrency(Concurrency(Concurrency::kActive)); }, "Concurrency",
         "Active", "Sequential"},
        {[](Class& c) { c.setPersistence(Persistence(Persistence::kPersistent)); }, "Persistence",
         "Persistent", "Transient"},
        {[](Class& c) { c.setAbstract(true); }, "Abstract", "TRUE", "FALSE"},
        {[](Class& c) { c.setCardinality("0..1"); }, "Cardinality", "0..1", "n"},
        {[](Class& c) { c.setSpaceComplexity("O(n)"); }, "Space Complexity", "O(n)", ""},
        {[](Class& c) { c.setModuleName("orders"); }, "Module Name", "orders", ""},
        // Through the category interface a class still sets its own export control.
        {[](Class& c) {
             static_cast<Category&>(c).setExportControl(ExportControl(ExportControl::kUnspecified));
         },
         "Export Control", "Unspecified", "Public"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh pair for each row keeps earlier changes out, so exactly one record can be
        // demanded.
        Class reference("C");
        Class input("C");
        c.change(input);
        bool unchanged = true;
        auto into = compareClasses(reference, input, &unchanged);
        EXPECT_FALSE(unchanged);
        // An assertion that ends the test, because the next line reads the first record and needs
        // one to be there.
        ASSERT_EQ(childCount(*into), 1u);
        // A cast to a reference throws if the record is of another type, where a pointer cast
        // would give null.
        const auto& change = dynamic_cast<const PropertyChange&>(*into->children().itemAt(0));
        EXPECT_EQ(std::string(change.propertyName()), c.name);
        EXPECT_EQ(change.inputText().str(), c.input);
        EXPECT_EQ(change.referenceText().str(), c.reference);
    }
}

// Property changes in rule order, then the members: an unchanged operation
// leaves nothing, an input-only one is added, a reference-only one deleted.
TEST(Class, PropertiesComeBeforeMembers) {
    Class reference("C");
    Class input("C");
    for (Class* c : {&reference, &input}) c->addOperation(std::make_unique<Operation>("Open"));
    reference.addOperation(std::make_unique<Operation>("Close"));
    input.addOperation(std::make_unique<Operation>("Lock"));
    // Set in the reverse of the expected order, to show that the order of the calls has no
    // influence on the records.
    input.setModuleName("m");
    input.setAbstract(true);

    auto into = compareClasses(reference, input);
    std::vector<std::string> seen;
    for (const Difference* record : into->children()) {
        // Flattens both sorts of record into one list of strings: a property change gives its
        // property name, a member record its kind and element name, such as "Delete Close".
        if (const auto* change = dynamic_cast<const PropertyChange*>(record))
            seen.push_back(std::string(change->propertyName()));
        else
            seen.push_back(std::string(record->kindText()) + " " +
                           record->subject()->getName().str());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Abstract", "Module Name", "Delete Close", "Add Lock"}));
    // The fourth record is "Add Lock". Its subject is the input's own operation and not a copy,
    // which its owner proves.
    const auto* added = into->children().itemAt(3)->subject();
    EXPECT_EQ(added->owner(), &input);
}

TEST(Class, ReportsItsClassTypeAsClassName) {
    Class tools("Tools", ClassType(ClassType::kClassUtility));
    Class actor("Actor", ClassType(ClassType::kUseCase));
    EXPECT_EQ(tools.className(), "ClassUtility");
    // The label carries the display name of the class type, so kUseCase reads "Use Case", while
    // the head class name stays "Class".
    EXPECT_EQ(tools.label(), String("Tools [ClassUtility]"));
    EXPECT_EQ(actor.label(), String("Actor [Use Case]"));
    EXPECT_EQ(actor.headClassName(), "Class");
    // A class also counts as a category, so casts work towards either type; a plain category cast
    // to a class gives null.
    EXPECT_TRUE(actor.isKind(Category::kKind));
    EXPECT_EQ(kindCast<Category>(&actor), &actor);
    EXPECT_EQ(kindCast<Class>(static_cast<ModelElement*>(&actor)), &actor);
    Category plain("P");
    EXPECT_EQ(kindCast<Class>(&plain), nullptr);
}

TEST(Class, FindsItsCounterpartByFullName) {
    Design other;
    Class& outer = other.defineClass("Outer", ClassType(ClassType::kClass));
    Class& inner = other.defineClass("Outer::Inner", ClassType(ClassType::kClass));
    other.adoptNestedClass(outer, inner);
    // Shares its name with the last part of the nested class. A class named just "Inner" must find
    // neither of them: the full name has to match, and so does the kind.
    other.defineCategory("Inner");
    EXPECT_EQ(Class("Outer::Inner").findCounterpart(other), &inner);
    EXPECT_EQ(Class("Inner").findCounterpart(other), nullptr);
    EXPECT_EQ(Category("Inner").findCounterpart(other), other.lookupCategory("Inner"));
}

}  // namespace
}  // namespace kelvane
