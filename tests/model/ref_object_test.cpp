#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "element/model_ordering.h"
#include "support/test_elements.h"

namespace kelvane {
namespace {

using testing::FakeAssociation;
using testing::FakeCategory;
using testing::FakeClass;
using testing::FakeUsesRel;

// A relationship declared by `client`, named `supplierName`, bound to
// `supplier` as a model file's reading binds it: a name that is the
// supplier's own is then answered from the supplier.
Relationship& declare(RefObject& client, RefObject& supplier, const char* supplierName,
                      String name = String()) {
    auto relationship = std::make_unique<FakeUsesRel>(std::move(name));
    relationship->setSupplierName(supplierName);
    supplier.addReferrer(*relationship);
    relationship->shareSupplierName();
    return client.addRelationship(std::move(relationship));
}

TEST(References, AddRelationshipAdoptsAndSortsByKindThenName) {
    FakeClass client("Client");
    FakeClass supplier("Supplier");
    auto& b = declare(client, supplier, "Supplier", "b");
    auto& a = declare(client, supplier, "Supplier", "a");
    auto& other = client.addRelationship(std::make_unique<testing::FakeAssociationRel>("z"));
    EXPECT_EQ(a.owner(), &client);
    EXPECT_EQ(a.client(), &client);
    ModelOrdering().order(client);
    ASSERT_EQ(client.relationships().length(), 3u);
    EXPECT_EQ(client.relationships().itemAt(0), &other);  // "Association" < "Uses Rel"
    EXPECT_EQ(client.relationships().itemAt(1), &a);
    EXPECT_EQ(client.relationships().itemAt(2), &b);
    EXPECT_EQ(supplier.referrers(), (std::vector<Relationship*>{&b, &a}));
}

// Three relationships bound to a category that is destroyed first keep their
// supplier names and a null supplier; destroying them afterwards is safe.
TEST(References, SupplierDestroyedFirst) {
    FakeCategory client("Client");
    auto supplier = std::make_unique<FakeCategory>("Banking");
    std::vector<Relationship*> bound;
    for (int i = 0; i < 3; ++i) bound.push_back(&declare(client, *supplier, "Banking"));
    EXPECT_EQ(supplier->referrers().size(), 3u);

    supplier.reset();
    for (Relationship* relationship : bound) {
        EXPECT_EQ(relationship->supplier(), nullptr);
        EXPECT_EQ(relationship->supplierName().str(), "Banking");
    }
}

TEST(References, RelationshipDestroyedFirst) {
    FakeClass supplier("Account");
    FakeClass keeper("Keeper");
    declare(keeper, supplier, "Account");
    {
        FakeClass client("Client");
        declare(client, supplier, "Account");
        EXPECT_EQ(supplier.referrers().size(), 2u);
    }
    ASSERT_EQ(supplier.referrers().size(), 1u);
    EXPECT_EQ(supplier.referrers().front()->owner(), &keeper);
}

TEST(References, SelfRelationshipAndMutualSuppliers) {
    auto self = std::make_unique<FakeClass>("Node");
    declare(*self, *self, "Node");
    self.reset();  // the relationship dies with its own supplier

    auto left = std::make_unique<FakeClass>("Left");
    auto right = std::make_unique<FakeClass>("Right");
    Relationship& toRight = declare(*left, *right, "Right");
    declare(*right, *left, "Left");
    right.reset();
    EXPECT_EQ(toRight.supplier(), nullptr);
    EXPECT_TRUE(left->referrers().empty());
    left.reset();
}

// Only category-level associations are plain RefObjects; one going first must
// not leave a relationship pointing at it either.
TEST(References, PlainRefObjectSupplierDestroyedFirst) {
    FakeClass client("Client");
    auto supplier = std::make_unique<FakeAssociation>("a");
    Relationship& relationship = declare(client, *supplier, "a");
    EXPECT_EQ(relationship.supplier(), supplier.get());
    supplier.reset();
    EXPECT_EQ(relationship.supplier(), nullptr);
}

TEST(References, RemoveReferrerRemovesThatVeryEntry) {
    FakeClass client("Client");
    FakeClass supplier("Account");
    Relationship& first = declare(client, supplier, "Account", "same");
    Relationship& second = declare(client, supplier, "Account", "same");

    supplier.removeReferrer(second);
    EXPECT_EQ(second.supplier(), nullptr);
    EXPECT_EQ(second.supplierName().str(), "Account");
    EXPECT_EQ(supplier.referrers(), (std::vector<Relationship*>{&first}));

    supplier.removeReferrer(second);  // not among the referrers any more
    EXPECT_EQ(second.supplier(), nullptr);
    EXPECT_EQ(supplier.referrers(), (std::vector<Relationship*>{&first}));

    Relationship& third = declare(client, supplier, "Account", "same");
    Relationship& fourth = declare(client, supplier, "Account", "same");
    supplier.removeReferrer(third);  // neither first nor last
    EXPECT_EQ(supplier.referrers(), (std::vector<Relationship*>{&first, &fourth}));
}

TEST(References, RebindingMovesTheRelationship) {
    FakeClass client("Client");
    FakeClass placeholder("Account", true);
    FakeClass other("Other");
    Relationship& relationship = declare(client, placeholder, "Account");

    other.addReferrer(relationship);  // a second supplier statement
    EXPECT_EQ(relationship.supplier(), &other);
    // The name written is the first supplier's, not the new supplier's.
    EXPECT_EQ(relationship.supplierName().str(), "Account");
    EXPECT_TRUE(placeholder.referrers().empty());
    other.addReferrer(relationship);  // the same binding again
    EXPECT_EQ(other.referrers().size(), 1u);

    // Unbinding through an element that is not the supplier still unbinds it
    // from its supplier, never only from the pointer's side.
    placeholder.removeReferrer(relationship);
    EXPECT_EQ(relationship.supplier(), nullptr);
    EXPECT_TRUE(other.referrers().empty());
}

// Only a name that is the supplier's own is shared: one written otherwise
// stays as written, and a later supplier statement sets its own.
TEST(References, SupplierNameSharedOnlyWhenTheSame) {
    FakeClass client("Client");
    FakeClass supplier("Account");
    Relationship& qualified = declare(client, supplier, "Bank::Account");
    EXPECT_EQ(qualified.supplierName().str(), "Bank::Account");

    Relationship& shared = declare(client, supplier, "Account");
    FakeClass ledger("Ledger");
    shared.setSupplierName("Ledger");
    ledger.addReferrer(shared);
    EXPECT_EQ(shared.supplierName().str(), "Ledger");
    ledger.removeReferrer(shared);
    EXPECT_EQ(shared.supplierName().str(), "Ledger");
}

// A model destroyed whole first lets go of its bindings supplier by supplier;
// the elements may then go in any order.
TEST(References, ReleasedReferrersOutliveTheirSupplier) {
    FakeClass client("Client");
    auto supplier = std::make_unique<FakeClass>("Account");
    Relationship& first = declare(client, *supplier, "Account");
    Relationship& second = declare(client, *supplier, "Account");
    supplier->releaseReferrers();
    EXPECT_TRUE(supplier->referrers().empty());
    EXPECT_EQ(first.supplier(), nullptr);
    EXPECT_EQ(second.supplier(), nullptr);
    supplier.reset();  // the relationships, destroyed after it, must not reach it
}

TEST(References, UnitPropertiesAndPlaceholderFlag) {
    FakeCategory placeholder("Later", true);
    FakeCategory defined("Now");
    EXPECT_TRUE(placeholder.isPlaceholder());
    EXPECT_FALSE(defined.isPlaceholder());
    EXPECT_FALSE(defined.isUnit());
    EXPECT_FALSE(defined.isLoaded());
    EXPECT_FALSE(defined.fileName().isSet());
    placeholder.setPlaceholder(false);
    EXPECT_FALSE(placeholder.isPlaceholder());
}

}  // namespace
}  // namespace kelvane
