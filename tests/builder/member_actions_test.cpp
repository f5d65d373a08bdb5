// The building actions of members and relationships taken one at a time: the
// access levels of the dispatch, the kind checks with their locations, and
// the details of the validity warnings.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "actions_support.h"
#include "builder/access_dispatch.h"
#include "builder/model_actions.h"
#include "builder/relationship_checks.h"
#include "model/association.h"
#include "model/attribute.h"
#include "model/category.h"
#include "model/class.h"
#include "model/design.h"
#include "model/operation.h"
#include "model/relationship_kinds.h"
#include "model/role.h"
#include "reader/reader_diagnostics.h"

namespace kelvane {
namespace {

using testing::Actions;
using testing::unexpected;

// Reads an element's access level as text through its concrete type T. The result of the cast is
// used without a null test, so T must be the kind the element really has. All instances share one
// signature, which lets the table below hold them as plain function pointers.
template <typename T>
std::string_view accessOf(const ModelElement& element) {
    return valueName(kindCast<T>(&element)->accessLevel());
}

// Access levels read through the access keywords, and what refuses them.
TEST(MemberAccess, AttributesRolesAndThreeRelationshipKindsTakeAccessLevels) {
    // Each row pairs a factory with the reader for the same type; level must be called only on an
    // element that its own make built.
    struct Case {
        std::function<std::unique_ptr<ModelElement>()> make;
        std::string_view (*level)(const ModelElement&);
        const char* refusal;
    };
    // Attributes and roles expect the message of the has relationship; only the inherit and uses
    // rows have a wording of their own.
    const Case cases[] = {
        {[] { return std::make_unique<Attribute>(String("a")); }, &accessOf<Attribute>,
         "Invalid access declaration for Has relationship"},
        {[] { return std::make_unique<Role>(); }, &accessOf<Role>,
         "Invalid access declaration for Has relationship"},
        {[] { return std::make_unique<HasRel>(); }, &accessOf<HasRel>,
         "Invalid access declaration for Has relationship"},
        {[] { return std::make_unique<InheritRel>(); }, &accessOf<InheritRel>,
         "Invalid access declaration for Inherit relationship"},
        {[] { return std::make_unique<UsesRel>(); }, &accessOf<UsesRel>,
         "Invalid access declaration for Uses relationship"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ModelElement> element = c.make();
        SCOPED_TRACE(element->className());
        // A valid level is set first, so that the refused word afterwards has something to leave
        // unchanged.
        EXPECT_FALSE(applyAccess(*element, "Protected").has_value());
        EXPECT_EQ(c.level(*element), "Protected");
        std::optional<AccessWarning> warning = applyAccess(*element, "Friendly");
        ASSERT_TRUE(warning.has_value());
        EXPECT_EQ(warning->message, c.refusal);
        EXPECT_EQ(warning->detail, String("Friendly"));
        // The refused word comes back in the detail and must not touch the stored level, which
        // still reads Protected.
        EXPECT_EQ(c.level(*element), "Protected");
    }
    // The association kind takes none, although it reports the class name
    // "Association" like the category-level association.
    AssociationRel associationRel;
    // Here the detail is a fixed sentence, not the refused word as in the loop above.
    EXPECT_EQ(applyAccess(associationRel, "Public")->detail,
              String("Access decl not supported by relationship type"));
    // The category-level association gets a different message, so the dispatch has to tell the two
    // apart by kind and not by class name.
    Association association("a");
    EXPECT_EQ(applyAccess(association, "Public")->message, "Bad context for statement usage");
}

TEST(MemberActions, AnElementOfTheWrongKindStopsTheActionAtItsLocation) {
    struct Case {
        const char* title;
        std::function<std::unique_ptr<ModelElement>()> make;
        std::function<void(ModelActions&)> act;
        std::string errors;
    };
    // The factories return their concrete pointer type; std::function converts it to the base
    // pointer that make promises.
    auto operation = [] { return std::make_unique<Operation>(String("open")); };
    auto category = [] { return std::make_unique<Category>(String("Desk")); };
    auto cls = [] { return std::make_unique<Class>(String("Loan")); };
    auto has = [] { return std::make_unique<HasRel>(); };
    // The arguments of unexpected are the location, the kind the action asks for and the class
    // name it found: an attribute begun in a Category gives 570, Role, Category. Has and
    // visibility relationships share location 1187. Where a begin is nested in another call, the
    // begin succeeds on the class and the outer call refuses its result. That is why the last row
    // reads Association twice: an AssociationRel reports this name without being the association
    // asked for.
    const Case cases[] = {
        {"attribute in a category", category, [](ModelActions& a) { a.classAttributeBegin("due"); },
         unexpected(570, "Role", "Category")},
        {"containment of an operation", operation,
         [](ModelActions& a) { a.classAttributeContainment("By Value"); },
         unexpected(626, "Attribute", "Operation")},
        {"operation in a category", category, [](ModelActions& a) { a.operationBegin("open"); },
         unexpected(669, "Class", "Category")},
        {"parameter in a category", category, [](ModelActions& a) { a.parameterBegin("p"); },
         unexpected(900, "Class", "Category")},
        {"semantic info in a class", cls, [](ModelActions& a) { a.semanticInfoBegin(); },
         unexpected(952, "Operation", "Class")},
        {"a pre-condition that is not a semantic info", operation,
         [](ModelActions& a) { a.operationPreCondition(a.topContext()); },
         unexpected(778, "Semantic Info", "Operation")},
        {"semantics of a class", cls,
         [](ModelActions& a) { a.operationSemantics(a.placeholder()); },
         unexpected(800, "Operation", "Class")},
        {"has relationship in a category", category,
         [](ModelActions& a) { a.hasRelationshipBegin(); },
         unexpected(1187, "Container", "Category")},
        {"import in an operation", operation,
         [](ModelActions& a) { a.visibilityRelationshipBegin(); },
         unexpected(1187, "Container", "Operation")},
        {"a has relationship ended as a uses relationship", cls,
         [](ModelActions& a) { a.usesRelationshipObject(a.hasRelationshipBegin()); },
         unexpected(1211, "Relationship", "Has-a Rel")},
        {"label of a class", cls, [](ModelActions& a) { a.relationshipLabel("x"); },
         unexpected(2180, "Relationship", "Class")},
        {"containment of a role on a has relationship", has,
         [](ModelActions& a) { a.roleContainment("By Value"); },
         unexpected(1364, "Role", "Has-a Rel")},
        {"cardinality of the association kind on a has relationship", has,
         [](ModelActions& a) { a.associationRelationshipClientCardinality("1"); },
         unexpected(1485, "Association", "Has-a Rel")},
        {"association in an operation", operation, [](ModelActions& a) { a.associationBegin("a"); },
         unexpected(1243, "Category", "Operation")},
        {"role in a category", category, [](ModelActions& a) { a.roleBegin("r"); },
         unexpected(1322, "Association", "Category")},
        {"end of an association kind of relationship as an association", cls,
         [](ModelActions& a) { a.associationObject(a.associationRelationshipBegin()); },
         unexpected(1260, "Association", "Association")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each row gets a new run, because the one before it ended aborted and holds its own error
        // text.
        Actions run;
        std::unique_ptr<ModelElement> element = c.make();
        // The context is a raw pointer; the unique_ptr keeps the element alive through the action
        // and the checks.
        run.actions.pushContext(element.get());
        c.act(run.actions);
        // The whole error text is compared, so a second message or a changed location fails the
        // row.
        EXPECT_EQ(run.errors(), c.errors);
        EXPECT_TRUE(run.actions.aborted());
    }
}

// Friendship is refused on three kinds whatever the element, the placeholder
// included; every other statement on the placeholder is silent.
TEST(MemberActions, FriendshipWarningsEvenOnThePlaceholder) {
    Actions run;
    run.actions.pushContext(run.actions.placeholder());
    // Four friendship statements run for three expected messages, since friendship is refused on
    // three kinds and the fourth takes it quietly.
    run.actions.hasRelationshipFriend(true);
    run.actions.associationRelationshipFriend(true);
    run.actions.instantiationRelationshipFriend(false);
    run.actions.usesRelationshipFriend(true);
    run.actions.relationshipSupplier("Copy");
    run.actions.roleContainment("Nonsense");
    run.actions.operationConcurrency("Nonsense");
    run.actions.hasRelationshipObject(run.actions.placeholder());
    // Warnings raise the message count without adding to the error text, so both are checked.
    EXPECT_EQ(run.diagnostics.messageCount(), 3);
    EXPECT_EQ(run.errors(), "");
    // A supplier named on the placeholder must not leave a class behind in the design.
    EXPECT_EQ(run.design.lookupClass("Copy"), nullptr);
}

// The details name kinds, not elements: the class type decides the text, so Dates appears as
// ClassUtility and CopyList as InstantiatedClass.
TEST(MemberActions, ValidityWarningDetails) {
    Class utility("Dates", ClassType(ClassType::kClassUtility));
    Class instantiated("CopyList", ClassType(ClassType::kInstantiatedClass));
    Class plain("List");
    MetaRel meta;
    InstantiationRel instantiation;
    // invalidSupplierDetail is given no client and can only find it as the owner of the
    // relationship, so the owner has to be set first.
    instantiation.setOwner(&instantiated);
    EXPECT_EQ(invalidClientDetail(utility, meta), "Owner: ClassUtility, Relation: Meta Rel");
    EXPECT_EQ(invalidSupplierDetail(instantiation, plain),
              "Client: InstantiatedClass, Supplier: Class, Relation: Instantiation Rel");
}

}  // namespace
}  // namespace kelvane
