/*
 * Drives ComparisonRule, which compares one property per call and files a record in an
 * ElementChanged group when the values differ. Several rules may work on the same group in turn,
 * and each answers for its own findings only. Simple values are compared directly, while
 * references are compared by qualified label when both sides are bound and by stored name
 * otherwise. Results are read back through the group's children.
 */
#include "element/comparison_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "element/difference.h"
#include "element/display_names.h"
#include "support/test_elements.h"

namespace kelvane {
namespace {

using testing::FakeCategory;
using testing::FakeClass;

// Renders property changes as "name=input<reference" and skips other records, such as the deletion
// filed by hand below.
std::vector<std::string> changes(const DifferenceGroup& group) {
    std::vector<std::string> out;
    for (const Difference* record : group.children()) {
        const auto* change = dynamic_cast<const PropertyChange*>(record);
        if (change == nullptr) continue;
        out.push_back(std::string(change->propertyName()) + "=" + change->inputText().str() + "<" +
                      change->referenceText().str());
    }
    return out;
}

TEST(ComparisonRule, FilesChangesInRuleOrderAndTellsWhetherAnyWasFound) {
    FakeCategory subject("s");
    ElementChanged into(subject);
    // Makes the group non-empty before any rule exists, so a rule that merely asked whether the
    // group has records would wrongly report a change.
    addDifference(into, std::make_unique<ElementDeleted>(subject));  // found by an earlier rule

    // Four equal pairs file nothing, and unchanged() must be true despite the deletion already
    // there.
    ComparisonRule same(into);
    same.text(display_name::kDocumentation, "doc", "doc");
    same.enumeration(display_name::kExportControl, ExportControl(1), ExportControl(1));
    same.boolean(display_name::kAbstract, false, false);
    same.integer(display_name::kSequenceNumber, 3, 3);
    EXPECT_TRUE(same.unchanged());

    // A second rule on the same group; each of its four calls finds a difference and files one
    // record.
    ComparisonRule changed(into);
    changed.text(display_name::kDocumentation, "new", "old");
    changed.enumeration(display_name::kPersistence, Persistence(Persistence::kPersistent),
                        Persistence(Persistence::kTransient));
    changed.boolean(display_name::kAbstract, true, false);
    changed.integer(display_name::kSequenceNumber, -2, 7);
    EXPECT_FALSE(changed.unchanged());
    EXPECT_EQ(changes(into),
              (std::vector<std::string>{"Documentation=new<old", "Persistence=Persistent<Transient",
                                        "Abstract=TRUE<FALSE", "Sequence Number=-2<7"}));
    // The property records come before the record filed earlier.
    EXPECT_EQ(into.children().itemAt(4)->kind(), ChangeKind::Delete);
}

TEST(ComparisonRule, ReferencesCompareQualifiedLabelsOnlyWhenBothAreBound) {
    // Two classes of the same name under different owners: only the qualified label tells them
    // apart.
    FakeCategory banking("Banking");
    FakeCategory core("Core");
    FakeClass oldAccount("Account");
    oldAccount.setOwner(&banking);
    FakeClass newAccount("Account");
    newAccount.setOwner(&core);
    FakeCategory subject("s");

    ElementChanged bound(subject);
    // The stored names passed are equal, so the change reported can only come from the labels.
    ComparisonRule(bound).reference(display_name::kRelationshipTarget, &newAccount, &oldAccount,
                                    display_name::kSupplierName, "Account", "Account");
    EXPECT_EQ(changes(bound),
              (std::vector<std::string>{
                  "Relationship Target=Core::Account [Class]<Banking::Account [Class]"}));

    ElementChanged unbound(subject);
    // One null side is enough to fall back to the stored names, and the record is then filed under
    // the supplier name's title instead.
    ComparisonRule(unbound).reference(display_name::kRelationshipTarget, &newAccount, nullptr,
                                      display_name::kSupplierName, "Core::Account", "Account");
    EXPECT_EQ(changes(unbound), (std::vector<std::string>{"Supplier Name=Core::Account<Account"}));
}

// The labels decide, not their parts: owner "A::B" with "C" and owner "A" with
// "B::C" are both labelled "A::B::C [Class]"; equal parts, equal lengths and
// different lengths are the three ways to an answer.
TEST(ComparisonRule, ReferencesAreEqualWhenTheirLabelsAre) {
    struct Case {
        const char* inputOwner;
        const char* inputName;
        const char* referenceOwner;
        const char* referenceName;
        bool changed;
    };
    // "A" with "BC" and "AB" with "C" give A::BC and AB::C, equal in length but different in the
    // second character. "A" with "CD" gives a longer label than "A" with "C". The last row has no
    // reference owner, and the bare name "A::C" must equal owner "A" with "C".
    const std::vector<Case> cases = {
        {"A", "C", "A", "C", false},        {"A::B", "C", "A", "B::C", false},
        {"A", "BC", "AB", "C", true},       {"A", "C", "A", "CD", true},
        {"A", "C", nullptr, "A::C", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inputName) + " / " + c.referenceName);
        FakeCategory inputOwner(c.inputOwner);
        // A null owner cannot name a category, so an empty name stands in, and this category is
        // then never set as owner.
        FakeCategory referenceOwner(c.referenceOwner != nullptr ? c.referenceOwner : "");
        FakeClass input(c.inputName);
        input.setOwner(&inputOwner);
        FakeClass reference(c.referenceName);
        if (c.referenceOwner != nullptr) reference.setOwner(&referenceOwner);
        FakeCategory subject("s");
        ElementChanged into(subject);
        // Both stored names are empty, so a comparison by name would find no change and the rows
        // expecting one would fail.
        ComparisonRule(into).reference(display_name::kRelationshipTarget, &input, &reference,
                                       display_name::kSupplierName, "", "");
        EXPECT_EQ(childCount(into), c.changed ? 1u : 0u);
    }
}

}  // namespace
}  // namespace kelvane
