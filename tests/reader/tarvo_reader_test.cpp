// Reading model files into a Design: the context and root categories, the
// use-case package, categories and classes of every kind with their
// properties, and the diagnostics that stop a read.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "loader/tarvo_reader.h"
#include "model/category.h"
#include "model/class.h"
#include "model/design.h"
#include "read_test_support.h"

namespace kelvane::testing {
namespace {

// Reads fixture model files into a Design and checks what comes out: the tree of categories and
// classes, reached through name lookups, owners and child lists, and the exact text and count of
// the diagnostics. Most tests make a Design, pass it to readFixture or readText and then query it,
// asserting success first because the queries mean nothing after a stopped read. The last test
// instead calls readDesign twice on one Design to see what a second read keeps. The helper at the
// top builds the full expected text of a fatal error from its running number, line and message.
std::string fatal(int number, int line, const std::string& message) {
    return "*** [" + std::to_string(number) + "] ERROR: in Tarvo file near line " +
           std::to_string(line) + "\n*** " + message +
           "\n*** Cannot continue - aborting parse...\n";
}

TEST(TarvoReader, RootCategoryIsCalledRootAndAdoptsThePackageReadBeforeIt) {
    Design design;
    ReadRun run = readFixture(design, "design_root.tarvo");
    ASSERT_TRUE(run.ok) << run.errors << run.messages;
    EXPECT_EQ(design.name(), String("Library"));

    Category* root = design.rootCategory();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), String("<Root>"));
    EXPECT_EQ(root->owner(), nullptr);
    EXPECT_TRUE(root->isGlobal());
    EXPECT_EQ(root->subsystemName(), String("Core"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // the one-name lists below need none.
    EXPECT_EQ(namesOf(root->childCategories()),
              (std::vector<std::string>{"Catalogue", "ROOT_USE_CASE_PACKAGE"}));
    EXPECT_EQ(namesOf(root->classes()), std::vector<std::string>{"Member"});

    Category* package = design.lookupCategory("ROOT_USE_CASE_PACKAGE");
    ASSERT_NE(package, nullptr);
    // The package was read while there was no root yet, so this owner shows that it was attached
    // to the root later.
    EXPECT_EQ(package->owner(), root);
    Class* useCase = design.lookupClass("Borrow a book");
    ASSERT_NE(useCase, nullptr);
    EXPECT_EQ(useCase->owner(), package);
    // className() gives the kind of class, not its name: the class is found as "Borrow a book" and
    // its kind is "Use Case".
    EXPECT_EQ(useCase->className(), "Use Case");
    EXPECT_EQ(useCase->getDocumentation(), String("A member takes a copy home."));

    Category* catalogue = design.lookupCategory("Catalogue");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(valueName(catalogue->exportControl()), "Implementation");
    EXPECT_EQ(namesOf(catalogue->classes()), std::vector<std::string>{"Book"});
    // The root itself is never registered by name.
    EXPECT_EQ(design.lookupCategory("<Root>"), nullptr);
    EXPECT_EQ(design.lookupCategory("Logical View"), nullptr);
}

// The reverse order of the test above must end in the same tree, with the use case staying inside
// the package and not among the root's own classes.
TEST(TarvoReader, PackageReadAfterTheRootJoinsTheRoot) {
    Design design;
    ASSERT_TRUE(readFixture(design, "package_after_root.tarvo").ok);
    Category* root = design.rootCategory();
    Category* package = design.lookupCategory("ROOT_USE_CASE_PACKAGE");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->owner(), root);
    EXPECT_EQ(namesOf(root->childCategories()), std::vector<std::string>{"ROOT_USE_CASE_PACKAGE"});
    EXPECT_EQ(namesOf(root->classes()), std::vector<std::string>{"Member"});
    EXPECT_EQ(namesOf(package->classes()), std::vector<std::string>{"Borrow a book"});
}

TEST(TarvoReader, ObjectsAtTheTopLevelGoToTheContextCategory) {
    Design design;
    ASSERT_TRUE(readFixture(design, "top_level_units.tarvo").ok);
    Category* root = design.rootCategory();
    // rootCategory() returns a category here too, but one named "<Context>" instead of "<Root>";
    // the name is what tells the two situations apart.
    EXPECT_EQ(root->getName(), String("<Context>"));
    EXPECT_EQ(namesOf(root->childCategories()), std::vector<std::string>{"Catalogue"});
    EXPECT_EQ(namesOf(root->classes()), std::vector<std::string>{"Member"});
}

TEST(TarvoReader, ASecondRootReplacesTheFirstWhichStaysAlive) {
    Design design;
    ASSERT_TRUE(readFixture(design, "two_roots.tarvo").ok);
    Category* root = design.rootCategory();
    EXPECT_EQ(namesOf(root->classes()), std::vector<std::string>{"Book"});
    // The lookup covers the whole design, so Member is still found although the current root lists
    // only Book.
    Class* member = design.lookupClass("Member");
    ASSERT_NE(member, nullptr);
    ASSERT_NE(member->owner(), nullptr);
    // Both roots are named "<Root>", so only comparing pointers shows that Member still belongs to
    // the first one. That root has to outlive its replacement, or this owner pointer would dangle.
    EXPECT_NE(member->owner(), root);
    EXPECT_EQ(member->owner()->getName(), String("<Root>"));
}

TEST(TarvoReader, FatalDiagnosticsStopTheRead) {
    // A fixture and the complete error text it must give. The text is compared whole, so an
    // additional notice or a shifted line number fails the case.
    struct Case {
        const char* fixture;
        std::string errors;
    };
    const Case cases[] = {
        {"category_twice.tarvo",
         fatal(1, 9, "Cannot create - object already exists elsewhere : \"Loans [Category]\"")},
        // Two phase statements were counted before.
        {"warnings_then_fatal.tarvo",
         fatal(3, 12, "Cannot create - object already exists elsewhere : \"Loans [Category]\"")},
        {"nested_class_twice.tarvo",
         fatal(1, 14,
               "Cannot create - object already exists elsewhere : \"Loan::Period [Class]\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Each case gets its own Design, which keeps them independent: the first two both concern
        // a category called Loans.
        Design design;
        ReadRun run = readFixture(design, c.fixture);
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.errors, c.errors);
        // A fatal error appears in the errors alone and leaves the messages empty.
        EXPECT_EQ(run.messages, "");
    }
}

TEST(TarvoReader, NestedClassesAreNamedWithThePathOfTheirOwners) {
    Design design;
    ASSERT_TRUE(readFixture(design, "nested_classes.tarvo").ok);
    Class* loan = design.lookupClass("Loan");
    ASSERT_NE(loan, nullptr);
    // Nested classes carry their full path as their name, even in the list of the class that holds
    // them.
    EXPECT_EQ(namesOf(loan->nestedClasses()),
              (std::vector<std::string>{"Loan::Fine", "Loan::Period"}));
    Class* period = design.lookupClass("Loan::Period");
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->owner(), loan);
    // The path grows by one owner per level: Calendar in Period in Loan becomes
    // "Loan::Period::Calendar".
    Class* calendar = design.lookupClass("Loan::Period::Calendar");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->owner(), period);
    EXPECT_EQ(calendar->className(), "ClassUtility");
    // The short name is not registered, so a lookup has to give the whole path.
    EXPECT_EQ(design.lookupClass("Period"), nullptr);
    // A nested class belongs to its class only; the category lists just the outermost one.
    EXPECT_EQ(namesOf(design.rootCategory()->classes()), std::vector<std::string>{"Loan"});
}

TEST(TarvoReader, EachClassKeywordGivesItsClassTypeAndTheFirstDefinitionWins) {
    Design design;
    ASSERT_TRUE(readFixture(design, "class_kinds.tarvo").ok);
    // Pairs of a class name and the kind that className() must return for it.
    const std::pair<const char*, const char*> cases[] = {
        {"Plain", "Class"},
        {"Utility", "ClassUtility"},
        {"Parameterized", "ParameterizedClass"},
        {"ParameterizedUtility", "ParameterizedClassUtility"},
        {"Instantiated", "InstantiatedClass"},
        {"InstantiatedUtility", "InstantiatedClassUtility"},
        {"Meta", "MetaClass"},
        {"Use", "Use Case"},
    };
    for (const auto& [name, type] : cases) {
        SCOPED_TRACE(name);
        Class* cls = design.lookupClass(name);
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->className(), type);
        EXPECT_EQ(cls->owner(), design.rootCategory());
    }
    // The category exists but owns no class, which together with the owner check above shows that
    // a class stays where it was first defined.
    EXPECT_TRUE(design.lookupCategory("Elsewhere")->classes().empty());
}

TEST(TarvoReader, ClassPropertiesAreReadAndRefusedTextsKeepTheDefaults) {
    const std::string text = readDataText("class_properties.tarvo");
    std::string crlf;
    // Builds the CR LF variant by putting a carriage return before each line feed, so "a\nb"
    // becomes "a\r\nb". The data file must hold bare line feeds, since a carriage return already
    // there would be doubled.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& variant : {text, crlf}) {
        SCOPED_TRACE(variant == text ? "LF" : "CR LF");
        Design design;
        ReadRun run = readText(design, variant);
        ASSERT_TRUE(run.ok) << run.errors << run.messages;
        // Export control, concurrency and persistence of Reservation.
        EXPECT_EQ(run.messageCount, 3);

        Class* loan = design.lookupClass("Loan");
        ASSERT_NE(loan, nullptr);
        // The lines are joined by a single line feed in both variants; a carriage return kept from
        // the CR LF text would fail here.
        EXPECT_EQ(loan->getDocumentation(),
                  String("One copy lent to one member.\nEnds when the copy is back."));
        EXPECT_EQ(valueName(loan->exportControl()), "Implementation");
        EXPECT_EQ(valueName(loan->concurrency()), "Guarded");
        EXPECT_EQ(valueName(loan->persistence()), "Persistent");
        EXPECT_TRUE(loan->isAbstract());
        EXPECT_TRUE(loan->isNonClass());
        EXPECT_EQ(loan->nonClassName(), String("loan_t"));
        EXPECT_EQ(loan->cardinality(), String("0..n"));
        EXPECT_EQ(loan->spaceComplexity(), String("O(1)"));
        EXPECT_EQ(loan->moduleName(), String("loan.hh"));

        Class* reservation = design.lookupClass("Reservation");
        ASSERT_NE(reservation, nullptr);
        // Public, Sequential and Transient are the defaults that remain when the three texts are
        // refused, one message for each.
        EXPECT_EQ(valueName(reservation->exportControl()), "Public");
        EXPECT_EQ(valueName(reservation->concurrency()), "Sequential");
        EXPECT_EQ(valueName(reservation->persistence()), "Transient");
        EXPECT_FALSE(reservation->cardinality().isSet());
        EXPECT_FALSE(reservation->getDocumentation().isSet());
    }
}

TEST(TarvoReader, PhysicalModelAndFriendsLeaveNoTrace) {
    Design design;
    ReadOptions options;
    // Unit loading is switched on so that the empty errors below prove something: a loaded unit
    // would have left its notice there.
    options.loadUnits = true;
    ReadRun run = readFixture(design, "physical_model.tarvo", options);
    ASSERT_TRUE(run.ok) << run.errors << run.messages;
    EXPECT_EQ(run.errors, "");
    // The friend declaration; its own statements fall on the placeholder.
    EXPECT_EQ(run.messageCount, 1);
    Category* root = design.rootCategory();
    EXPECT_TRUE(root->childCategories().empty());
    EXPECT_EQ(namesOf(root->classes()), std::vector<std::string>{"Member"});
    EXPECT_EQ(design.lookupCategory("Lending"), nullptr);
    // Member keeps its default export control, so the statements of the friend declaration did not
    // reach it.
    EXPECT_EQ(valueName(design.lookupClass("Member")->exportControl()), "Public");
}

TEST(TarvoReader, DefinitionTakesOverAForwardReference) {
    Design design;
    // Asking for a class not yet defined creates a placeholder. The reference is held across the
    // read, so the definition must fill this same object instead of making another.
    Class& referenced = design.classReference("Member");
    ASSERT_TRUE(referenced.isPlaceholder());
    // readFixture reads into the design as it stands; clearing it first, as readDesign does in the
    // next test, would destroy the placeholder.
    ASSERT_TRUE(readFixture(design, "forward_definition.tarvo").ok);
    EXPECT_EQ(design.lookupClass("Member"), &referenced);
    EXPECT_FALSE(referenced.isPlaceholder());
    EXPECT_EQ(referenced.className(), "ClassUtility");
    EXPECT_EQ(referenced.owner(), design.lookupCategory("Members"));
}

TEST(TarvoReader, DesignReadStartsAfreshAndKeepsTheOutcome) {
    Design design;
    ReadOptions options;
    std::istringstream broken(readDataText("category_twice.tarvo"));
    EXPECT_FALSE(readDesign(design, broken, options).valid);
    EXPECT_FALSE(design.isValid());
    // A failed read is not rolled back: what was read before the error stays in the design until
    // the next read.
    EXPECT_NE(design.lookupCategory("Loans"), nullptr);

    std::istringstream whole(readDataText("design_root.tarvo"));
    EXPECT_TRUE(readDesign(design, whole, options).valid);
    EXPECT_TRUE(design.isValid());
    // Loans came from the failed read, so its absence shows that the second one cleared the design
    // before filling it.
    EXPECT_EQ(design.lookupCategory("Loans"), nullptr);
    EXPECT_NE(design.lookupCategory("Catalogue"), nullptr);
}

}  // namespace
}  // namespace kelvane::testing
