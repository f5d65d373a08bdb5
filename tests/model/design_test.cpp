#include "model/design.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/association.h"
#include "support/test_elements.h"
#include "support/test_models.h"

namespace kelvane {
namespace {

using testing::FakeUsesRel;
using testing::ModelPair;

TEST(Design, StartsEmptyAndResetsToEmpty) {
    Design design;
    EXPECT_EQ(design.name(), String("<UNNAMED>"));
    EXPECT_TRUE(design.isValid());
    EXPECT_EQ(design.rootCategory(), nullptr);

    testing::ModelBuilder build(design);
    build.cls(build.category("Sub"), "C");
    design.classReference("Ghost");
    auto association = std::make_unique<Association>("a");
    association->setUniqueId("id-1");
    design.registerAssociation(build.root().addAssociation(std::move(association)));
    design.setValid(false);

    design.reset();
    EXPECT_EQ(design.name(), String(""));
    EXPECT_TRUE(design.isValid());
    EXPECT_EQ(design.rootCategory(), nullptr);
    EXPECT_EQ(design.lookupCategory("Sub"), nullptr);
    EXPECT_EQ(design.lookupClass("C"), nullptr);
    EXPECT_EQ(design.lookupAssociation("id-1"), nullptr);
    // A reference after the reset makes a new placeholder, not the old one.
    EXPECT_TRUE(design.classReference("Ghost").isPlaceholder());
}

// A forward reference becomes the defined element itself, so whatever was
// bound to it stays bound.
TEST(Design, ForwardReferenceIsTakenOverByTheDefinition) {
    Design design;
    testing::ModelBuilder build(design);

    Class& early = design.classReference("Customer");
    EXPECT_TRUE(early.isPlaceholder());
    EXPECT_EQ(&design.classReference("Customer"), &early);
    EXPECT_EQ(design.lookupClass("Customer"), nullptr);
    Relationship& uses = build.cls("Order").addRelationship(std::make_unique<FakeUsesRel>());
    early.addReferrer(uses);

    Class& defined = design.defineClass("Customer", ClassType(ClassType::kClassUtility));
    EXPECT_EQ(&defined, &early);
    EXPECT_FALSE(defined.isPlaceholder());
    EXPECT_EQ(defined.classType(), ClassType::kClassUtility);
    EXPECT_EQ(design.lookupClass("Customer"), &defined);
    EXPECT_EQ(&design.classReference("Customer"), &defined);
    EXPECT_EQ(uses.supplier(), &defined);

    Category& category = design.categoryReference("Customer");  // another kind, another element
    EXPECT_NE(static_cast<ModelElement*>(&category), static_cast<ModelElement*>(&defined));
    EXPECT_EQ(&design.defineCategory("Customer"), &category);
    EXPECT_FALSE(category.isPlaceholder());
    EXPECT_EQ(design.lookupCategory("Customer"), &category);
}

TEST(Design, ASecondDefinitionReturnsTheFirst) {
    Design design;
    Class& first = design.defineClass("Tools", ClassType(ClassType::kClassUtility));
    Class& second = design.defineClass("Tools", ClassType(ClassType::kClass));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.classType(), ClassType::kClassUtility);
    EXPECT_EQ(&design.defineCategory("Sub"), &design.defineCategory("Sub"));
}

// A placeholder never defined belongs to no category: it is not compared, and
// the Design frees it.
TEST(Design, UndefinedPlaceholderIsNeitherComparedNorLeaked) {
    ModelPair models;
    Class& order = models.in.cls("Order");
    Class& ghost = models.input.classReference("Ghost");
    ghost.addReferrer(order.addRelationship(std::make_unique<FakeUsesRel>()));
    models.ref.cls("Order").addRelationship(std::make_unique<FakeUsesRel>());
    models.reference.categoryReference("Ghost");
    EXPECT_TRUE(models.compare());
}

TEST(Design, RegistersAssociationsByUniqueIdentifier) {
    Design design;
    Association first("first");
    first.setUniqueId("37A1");
    Association second("second");
    second.setUniqueId("37A1");
    EXPECT_TRUE(design.registerAssociation(first));
    EXPECT_FALSE(design.registerAssociation(second));
    EXPECT_EQ(design.lookupAssociation("37A1"), &first);
    EXPECT_EQ(design.lookupAssociation("37A2"), nullptr);
}

// The start of a file makes a context category the root; the root category of
// the file replaces it and adopts the use-case package the context holds. The
// context stays alive with whatever else it holds, and the package ends with
// exactly one owner.
TEST(Design, ReplacedRootStaysAliveAndGivesUpTheUseCasePackage) {
    Design design;
    Category& context = design.replaceRootCategory(std::make_unique<Category>("<Context>"));
    Category& package = design.defineCategory("ROOT_USE_CASE_PACKAGE");
    ASSERT_TRUE(design.adoptChildCategory(context, package));
    Category& stray = design.defineCategory("Stray");
    ASSERT_TRUE(design.adoptChildCategory(context, stray));
    Class& strayClass = design.defineClass("StrayClass", ClassType(ClassType::kClass));
    ASSERT_TRUE(design.adoptClass(stray, strayClass));

    Category& root = design.replaceRootCategory(std::make_unique<Category>("<Root>"));
    EXPECT_EQ(design.rootCategory(), &root);
    ASSERT_TRUE(design.adoptChildCategory(root, *design.lookupCategory("ROOT_USE_CASE_PACKAGE")));
    EXPECT_EQ(package.owner(), &root);
    ASSERT_EQ(root.childCategories().length(), 1u);
    EXPECT_EQ(root.childCategories().itemAt(0), &package);
    ASSERT_EQ(context.childCategories().length(), 1u);
    EXPECT_EQ(context.childCategories().itemAt(0), &stray);

    // Still reachable through the registry, still owned by the old root.
    EXPECT_EQ(design.lookupClass("StrayClass"), &strayClass);
    EXPECT_EQ(strayClass.owner(), &stray);
    EXPECT_EQ(stray.owner(), &context);

    // A second root in one file retires the first the same way.
    design.replaceRootCategory(std::make_unique<Category>("<Root>"));
    EXPECT_EQ(package.owner(), &root);
    EXPECT_EQ(root.getName(), String("<Root>"));
}

TEST(Design, AdoptionNeverGivesAnElementTwoOwnersOrACycle) {
    Design design;
    testing::ModelBuilder build(design);
    Category& outer = build.category("Outer");
    Category& inner = build.category(outer, "Inner");
    Class& cls = build.cls(inner, "C");

    EXPECT_FALSE(design.adoptChildCategory(inner, outer));  // its own ancestor
    EXPECT_FALSE(design.adoptChildCategory(inner, inner));
    EXPECT_EQ(outer.owner(), &build.root());
    EXPECT_FALSE(design.adoptClass(outer, cls));  // owned already
    EXPECT_EQ(cls.owner(), &inner);
    EXPECT_FALSE(design.adoptNestedClass(cls, cls));
    EXPECT_TRUE(cls.nestedClasses().empty());
}

// An element not yet adopted can still own the category it is to be adopted
// by, through a class or a nested class alone: each way of owning counts.
TEST(Design, AdoptionBelowItselfIsRefusedWhateverTheElementOwnsItThrough) {
    Design design;
    const ClassType kClass(ClassType::kClass);
    Category& holder = design.defineCategory("Holder");
    Class& held = design.defineClass("Held", kClass);
    ASSERT_TRUE(design.adoptClass(holder, held));
    EXPECT_FALSE(design.adoptChildCategory(held, holder));
    EXPECT_EQ(holder.owner(), nullptr);

    Class& outer = design.defineClass("Outer", kClass);
    Class& inner = design.defineClass("Outer::Inner", kClass);
    ASSERT_TRUE(design.adoptNestedClass(outer, inner));
    EXPECT_FALSE(design.adoptNestedClass(inner, outer));
    EXPECT_FALSE(design.adoptChildCategory(inner, outer));
    EXPECT_EQ(outer.owner(), nullptr);
    EXPECT_TRUE(inner.nestedClasses().empty());
}

}  // namespace
}  // namespace kelvane
