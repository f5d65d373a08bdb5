// The building actions taken one at a time on a chosen element: the access
// and export-control dispatch, the kind checks with their locations, and the
// unique identifier of associations.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "actions_support.h"
#include "builder/access_dispatch.h"
#include "builder/model_actions.h"
#include "model/association.h"
#include "model/category.h"
#include "model/class.h"
#include "model/design.h"
#include "model/operation.h"
#include "model/relationship_kinds.h"
#include "reader/reader_diagnostics.h"

namespace kelvane {
namespace {

using testing::Actions;
using testing::unexpected;

// Applies one text to a fresh element per row, then checks the warning and, for classes and
// categories, the export control that is left.
TEST(AccessDispatch, EachKindOfElementTakesItsOwnEnumerationOrWarns) {
    struct Case {
        const char* title;
        std::function<std::unique_ptr<ModelElement>()> make;
        const char* text;
        // Export control afterwards, for categories and classes.
        const char* exportControl;
        // Message and detail of the expected warning; nullopt means that there must be none.
        std::optional<std::pair<std::string, std::string>> warning;
    };
    auto cls = [] { return std::make_unique<Class>(String("Loan")); };
    auto category = [] { return std::make_unique<Category>(String("Loans")); };
    // After a refused text the export control reads Public. Matching is case-sensitive: the text
    // public is refused although Public is a value name, and as the control reads Public either
    // way, only the warning shows the difference. Classes are refused with the category wording.
    // The last two rows never reach an export control: one gets the relationship message, the
    // other a detail built from the operation's name and class name.
    const Case cases[] = {
        {"class, valid", cls, "Implementation", "Implementation", std::nullopt},
        {"class, no such export control", cls, "Protected", "Public",
         std::pair{"Invalid category export declaration", "Protected"}},
        {"class, wrong case", cls, "public", "Public",
         std::pair{"Invalid category export declaration", "public"}},
        {"category, valid", category, "Unspecified", "Unspecified", std::nullopt},
        {"category, invalid", category, "Private", "Public",
         std::pair{"Invalid category export declaration", "Private"}},
        {"relationship without access", [] { return std::make_unique<MetaRel>(); }, "Public",
         nullptr,
         std::pair{"Invalid or unsupported relationship property",
                   "Access decl not supported by relationship type"}},
        {"operation", [] { return std::make_unique<Operation>(String("open")); }, "Public", nullptr,
         std::pair{"Bad context for statement usage", "Export Control for open [Operation]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<ModelElement> element = c.make();
        std::optional<AccessWarning> warning = applyAccess(*element, String(c.text));
        if (c.warning) {
            // ASSERT leaves the test here, before the lines below would dereference an empty
            // optional.
            ASSERT_TRUE(warning.has_value());
            EXPECT_EQ(warning->message, c.warning->first);
            EXPECT_EQ(warning->detail, String(c.warning->second));
        } else {
            EXPECT_FALSE(warning.has_value());
        }
        // A null expectation marks elements that have no export control to read. Classes go
        // through the same cast as categories, so a Class has to count as a kind of Category.
        if (c.exportControl != nullptr) {
            EXPECT_EQ(valueName(kindCast<Category>(element.get())->exportControl()),
                      c.exportControl);
        }
    }
}

TEST(ModelActions, AnElementOfTheWrongKindStopsTheActionAtItsLocation) {
    struct Case {
        const char* title;
        std::function<std::unique_ptr<ModelElement>()> make;
        std::function<void(ModelActions&)> act;
        std::string errors;
    };
    auto operation = [] { return std::make_unique<Operation>(String("open")); };
    auto category = [] { return std::make_unique<Category>(String("Loans")); };
    const Case cases[] = {
        {"category in an operation", operation, [](ModelActions& a) { a.categoryBegin("Fees"); },
         unexpected(282, "Category", "Operation")},
        {"use-case package in an operation", operation,
         [](ModelActions& a) { a.useCasePackageBegin("Use Cases"); },
         unexpected(304, "Category", "Operation")},
        {"root category in an operation", operation,
         [](ModelActions& a) { a.rootCategoryBegin("Logical View"); },
         unexpected(240, "Category", "Operation")},
        {"class in an operation", operation, [](ModelActions& a) { a.classBegin("Fee", 0); },
         unexpected(432, "Class", "Operation")},
        {"global of an operation", operation, [](ModelActions& a) { a.categoryGlobal(true); },
         unexpected(335, "Category", "Operation")},
        {"subsystem of an operation", operation,
         [](ModelActions& a) { a.categorySubsystem("Core"); },
         unexpected(345, "Category", "Operation")},
        {"abstract of a category", category, [](ModelActions& a) { a.classAbstract(true); },
         unexpected(462, "Class", "Category")},
        {"persistence of a category", category,
         [](ModelActions& a) { a.classPersistence("Persistent"); },
         unexpected(500, "Class", "Category")},
        {"module of a category", category, [](ModelActions& a) { a.classModule("loans.hh"); },
         unexpected(536, "Class", "Category")},
        {"kind code beyond the use case", category, [](ModelActions& a) { a.classBegin("Fee", 8); },
         "*** [1] ERROR: in Tarvo file near line 0\n*** Invalid class type\n"
         "*** Cannot continue - aborting parse...\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each row starts a run of its own, so the aborted flag and the error text come from this
        // action alone.
        Actions run;
        std::unique_ptr<ModelElement> element = c.make();
        // The push has to come before the action, which judges the element it finds as the current
        // context.
        run.actions.pushContext(element.get());
        c.act(run.actions);
        EXPECT_EQ(run.errors(), c.errors);
        EXPECT_TRUE(run.actions.aborted());
    }
}

// Beginning a class is an exception to the placeholder's silence shown in the next test: it is an
// error, and the text names the placeholder by its class name, Token.
TEST(ModelActions, ClassesInsideThePlaceholderAreRefused) {
    Actions run;
    run.actions.pushContext(run.actions.placeholder());
    // The caller still gets an element back, the placeholder, and not a null pointer.
    EXPECT_EQ(run.actions.classBegin("Fee", 0), run.actions.placeholder());
    EXPECT_EQ(run.errors(), unexpected(432, "Class", "Token"));
    // A refused class must leave no trace in the design, or later lookups would find it.
    EXPECT_EQ(run.design.lookupClass("Fee"), nullptr);
}

TEST(ModelActions, ThePlaceholderTakesEveryStatementSilently) {
    Actions run;
    run.actions.pushContext(run.actions.placeholder());
    run.actions.elementDocumentation("Ignored.");
    // Nonsense names no access level, so the silence shows that the word is not judged on the
    // placeholder.
    run.actions.elementAccess("Nonsense");
    run.actions.genericQuid("3F00");
    run.actions.categoryGlobal(true);
    run.actions.classPersistence("Nonsense");
    // The ending statements take the placeholder as their object too, which is what a refused
    // classBegin hands back.
    run.actions.classObject(run.actions.placeholder());
    run.actions.categoryObject(run.actions.placeholder());
    EXPECT_EQ(run.errors(), "");
    // The count covers warnings as well, which the error text alone would not show.
    EXPECT_EQ(run.diagnostics.messageCount(), 0);
    EXPECT_FALSE(run.actions.aborted());
}

TEST(ModelActions, QuidIdentifiesOnlyCategoryLevelAssociations) {
    Actions run;
    Association association(String("Lends"));
    run.actions.pushContext(&association);
    // genericQuid is given no target; it acts on the element pushed last.
    run.actions.genericQuid("3F0000000007");
    EXPECT_EQ(association.uniqueId(), String("3F0000000007"));

    // Same class name, but a relationship: nothing to identify.
    AssociationRel relationship;
    // The association stays in the contexts below the relationship. The second identifier ends in
    // 8 instead of 7, so writing it to the element underneath would show in the next check.
    run.actions.pushContext(&relationship);
    run.actions.genericQuid("3F0000000008");
    EXPECT_EQ(association.uniqueId(), String("3F0000000007"));
    // Having nothing to identify is no error; the statement is passed over.
    EXPECT_EQ(run.errors(), "");
}

}  // namespace
}  // namespace kelvane
