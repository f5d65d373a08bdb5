// Reading relationships, associations and roles into a Design: suppliers
// bound by name before and after their definition, the checks of client and
// supplier, and the statements refused with a warning or a fatal diagnostic.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/association.h"
#include "model/attribute.h"
#include "model/category.h"
#include "model/class.h"
#include "model/design.h"
#include "model/relationship_kinds.h"
#include "model/role.h"
#include "read_test_support.h"

namespace kelvane::testing {
namespace {

// "<class name> <name> -> <supplier label or name>" for each relationship.
std::vector<std::string> relationshipsOf(const RefObject& client) {
    std::vector<std::string> out;
    for (const Relationship* r : client.relationships()) {
        EXPECT_EQ(r->owner(), &client);
        const String target = r->supplier() != nullptr ? r->supplier()->qualifiedLabel()
                                                       : "unbound " + r->supplierName();
        out.push_back(std::string(r->className()) + " " + r->getName().str() + " -> " +
                      target.str());
    }
    return out;
}

TEST(RelationshipReading, EveryKindWithItsSupplier) {
    Design design;
    ReadRun run = readText(design, membersFixture("relationships.tarvo"));
    ASSERT_TRUE(run.ok) << run.errors << run.messages;
    // Friendship on has, association and instantiation relationships, the
    // refused containment and access texts, access on an association kind,
    // the metaclass relationship from a utility (its client and its supplier,
    // still a forward reference) and the instantiation of a class that is not
    // yet known to be parameterized.
    EXPECT_EQ(run.messageCount, 9);

    const Class* loan = design.lookupClass("Loan");
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(relationshipsOf(*loan), (std::vector<std::string>{
                                          "Association noted by -> Clerk [Class]",
                                          "Has-a Rel  -> <Root>::Member [Class]",
                                          "Has-a Rel copy -> Stock::Copy [Class]",
                                          "Inherit Rel is a -> <Root>::Record [Class]",
                                          "Uses Rel  -> Calendar [Class]",
                                      }));
    // Forward references became the defined classes; names never defined
    // stay placeholders.
    EXPECT_FALSE(design.lookupClass("Copy")->isPlaceholder());
    EXPECT_EQ(design.lookupClass("Calendar"), nullptr);
    EXPECT_TRUE(design.classReference("Calendar").isPlaceholder());

    const auto& noted = *kindCast<AssociationRel>(loan->relationships().itemAt(0));
    EXPECT_EQ(noted.clientCardinality().str(), "n");
    EXPECT_EQ(noted.supplierCardinality().str(), "1");
    const auto& member = *kindCast<HasRel>(loan->relationships().itemAt(1));
    EXPECT_EQ(valueName(member.containment()), "Unspecified");
    EXPECT_EQ(valueName(member.accessLevel()), "Public");
    const auto& copy = *kindCast<HasRel>(loan->relationships().itemAt(2));
    EXPECT_EQ(copy.clientCardinality().str(), "n");
    EXPECT_EQ(copy.supplierCardinality().str(), "1");
    EXPECT_EQ(valueName(copy.containment()), "By Reference");
    EXPECT_TRUE(copy.isStatic());
    EXPECT_EQ(valueName(copy.accessLevel()), "Private");
    const auto& record = *kindCast<InheritRel>(loan->relationships().itemAt(3));
    EXPECT_EQ(record.supplierName().str(), "Record");
    EXPECT_TRUE(record.isVirtual());
    EXPECT_TRUE(record.isFriend());
    EXPECT_EQ(valueName(record.accessLevel()), "Protected");
    const auto& calendar = *kindCast<UsesRel>(loan->relationships().itemAt(4));
    EXPECT_TRUE(calendar.isFriend());
    EXPECT_EQ(calendar.clientCardinality().str(), "1");
    EXPECT_EQ(calendar.supplierCardinality().str(), "0..1");
    EXPECT_EQ(valueName(calendar.accessLevel()), "Implementation");

    // Refused kinds stay in the model.
    EXPECT_EQ(relationshipsOf(*design.lookupClass("Dates")),
              std::vector<std::string>{"Meta Rel  -> Stock::DateKind [MetaClass]"});
    EXPECT_EQ(relationshipsOf(*design.lookupClass("CopyList")),
              std::vector<std::string>{"Instantiation Rel  -> Stock::List [ParameterizedClass]"});
}

// An import names a category, never a class of the same name.
TEST(RelationshipReading, ImportsResolveAmongCategories) {
    Design design;
    ASSERT_TRUE(readText(design, membersFixture("relationships.tarvo")).ok);
    const Category* desk = design.lookupCategory("Desk");
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(relationshipsOf(*desk), (std::vector<std::string>{
                                          "Import Rel  -> <Root>::Stock [Category]",
                                          "Import Rel rules -> Loan [Category]",
                                      }));
    EXPECT_EQ(desk->relationships().itemAt(0)->supplier(), design.lookupCategory("Stock"));
    EXPECT_TRUE(design.categoryReference("Loan").isPlaceholder());
    EXPECT_EQ(design.lookupClass("Loan")->referrers().size(), 0u);
}

TEST(RelationshipReading, AssociationsWithRolesInTheirCategory) {
    Design design;
    ReadRun run = readText(design, membersFixture("associations.tarvo"));
    ASSERT_TRUE(run.ok) << run.errors << run.messages;
    // The refused containment and access texts of the unnamed role.
    EXPECT_EQ(run.messageCount, 2);

    const Category* desk = design.lookupCategory("Desk");
    ASSERT_NE(desk, nullptr);
    ASSERT_EQ(desk->associations().length(), 1u);
    const Association& borrows = *desk->associations().itemAt(0);
    EXPECT_EQ(design.lookupAssociation("A1"), &borrows);
    EXPECT_EQ(borrows.owner(), desk);
    EXPECT_EQ(borrows.getName().str(), "borrows");
    EXPECT_EQ(borrows.getDocumentation().str(), "Who has which copy.");
    EXPECT_TRUE(borrows.isDerived());
    EXPECT_EQ(borrows.constraints().str(), "{one per copy}");
    // Named twice: the first class lets go of the link.
    const Class* loan = design.lookupClass("Loan");
    EXPECT_EQ(borrows.linkClass().supplier(), loan);
    EXPECT_EQ(loan->referrers().size(), 1u);
    EXPECT_TRUE(design.classReference("Draft").referrers().empty());

    // Ordered by their final names: the first one got its name from `label`.
    EXPECT_EQ(relationshipsOf(borrows), (std::vector<std::string>{
                                            "Role borrower -> <Root>::Member [Class]",
                                            "Role item -> Copy [Class]",
                                        }));
    const Role& borrower = *kindCast<Role>(borrows.relationships().itemAt(0));
    EXPECT_EQ(borrower.cardinality().str(), "1");
    EXPECT_FALSE(borrower.clientCardinality().isSet());
    EXPECT_EQ(valueName(borrower.containment()), "By Value");
    EXPECT_EQ(borrower.constraints().str(), "{in good standing}");
    EXPECT_TRUE(borrower.isNavigable());
    EXPECT_TRUE(borrower.isAggregate());
    EXPECT_TRUE(borrower.isPrincipal());
    EXPECT_TRUE(borrower.isStatic());
    EXPECT_TRUE(borrower.isFriend());
    EXPECT_EQ(valueName(borrower.accessLevel()), "Private");
    const Role& item = *kindCast<Role>(borrows.relationships().itemAt(1));
    EXPECT_EQ(item.cardinality().str(), "0..n");
    ASSERT_EQ(namesOf(item.keyAttributes()), std::vector<std::string>{"barcode"});
    EXPECT_EQ(item.keyAttributes().itemAt(0)->owner(), &item);

    const Association* unnamed = design.lookupAssociation("A0");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->owner(), design.rootCategory());
    EXPECT_EQ(unnamed->getName(), String(""));
    ASSERT_EQ(unnamed->relationships().length(), 1u);
    EXPECT_EQ(unnamed->relationships().itemAt(0)->getName(), String(""));
}

std::string fatal(int number, int line, int location, const char* expected, const char* actual) {
    return "*** [" + std::to_string(number) + "] ERROR: Unexpected object type (near Tarvo line " +
           std::to_string(line) + ")\n*** Occurred in tarvord3 at line #" +
           std::to_string(location) + " :  Expected a \"" + expected + "\", got a \"" + actual +
           "\"\n*** Cannot continue - aborting parse...\n";
}

TEST(RelationshipReading, RelationshipBegunOutsideAClassStopsTheRead) {
    const std::string text =
        "(object Tarvo version 40)\n"
        "(object Design \"D\" root_category (object Class_Category \"L\"\n"
        "  logical_models (list unit_reference_list\n"
        "    (object Class \"A\" fields (list has_relationship_list\n"
        "      (object Has_Relationship supplier \"B\" friend TRUE)))\n"
        "    (object Class_Category \"Desk\"\n"
        "      used_components (list uses_relationship_list\n"
        "        (object Uses_Relationship supplier \"B\"))))))\n";
    Design design;
    ReadRun run = readText(design, text);
    EXPECT_FALSE(run.ok);
    // The warning of the has relationship's friendship is counted first; the
    // line counter starts at 0.
    EXPECT_EQ(run.errors, fatal(2, 7, 1187, "Container", "Category"));
}

}  // namespace
}  // namespace kelvane::testing
