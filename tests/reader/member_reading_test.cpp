// Reading class members into a Design: attributes, operations with their
// semantic descriptions, parameters of operations and of classes, and the
// warnings of refused statements.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/attribute.h"
#include "model/class.h"
#include "model/design.h"
#include "model/operation.h"
#include "model/parameter.h"
#include "read_test_support.h"

namespace kelvane::testing {
namespace {

TEST(MemberReading, AttributesWithTheirPropertiesAndRefusedTexts) {
    // The attributes and classes looked at below are reached through this design, so it has to
    // outlive the pointers and references taken from it.
    Design design;
    ReadRun run = readText(design, membersFixture("members.tarvo"));
    // A refused statement is only a warning: it raises messageCount, but the read still ends with
    // ok set. Both are therefore checked.
    ASSERT_TRUE(run.ok) << run.errors << run.messages;
    // "Reference", "Friendly", "Parallel", "Hidden", exportControl on an
    // operation, and a parameter in each of two classes that take none.
    EXPECT_EQ(run.messageCount, 7);

    const Class* loan = design.lookupClass("Loan");
    ASSERT_NE(loan, nullptr);
    // The order here is the one itemAt() uses below, 0 for count and 1 for due. An ASSERT is
    // needed because the next lines dereference both items, which a missing attribute would make
    // invalid.
    ASSERT_EQ(namesOf(loan->attributes()), (std::vector<std::string>{"count", "due"}));
    const Attribute& count = *loan->attributes().itemAt(0);
    const Attribute& due = *loan->attributes().itemAt(1);
    // Compares addresses, so the attribute must point back to the very class found in the design
    // and not to one that is merely equal.
    EXPECT_EQ(due.owner(), loan);
    EXPECT_EQ(due.getDocumentation().str(), "Day the copy must be back.");
    EXPECT_EQ(due.type().str(), "Date");
    EXPECT_EQ(due.initialValue().str(), "today() + 21");
    EXPECT_TRUE(due.isDerived());
    EXPECT_FALSE(due.isStatic());
    EXPECT_EQ(valueName(due.containment()), "By Reference");
    EXPECT_EQ(valueName(due.accessLevel()), "Protected");
    // Refused texts leave the defaults.
    EXPECT_TRUE(count.isStatic());
    EXPECT_EQ(valueName(count.containment()), "Unspecified");
    EXPECT_EQ(valueName(count.accessLevel()), "Public");
}

TEST(MemberReading, OperationsParametersAndDescriptions) {
    Design design;
    ASSERT_TRUE(readText(design, membersFixture("members.tarvo")).ok);
    const Class* loan = design.lookupClass("Loan");
    ASSERT_NE(loan, nullptr);
    // Stops the test unless both operations are there, as the references below are taken by
    // position: close is 0 and renew is 1.
    ASSERT_EQ(namesOf(loan->operations()), (std::vector<std::string>{"close", "renew"}));
    const Operation& close = *loan->operations().itemAt(0);
    const Operation& renew = *loan->operations().itemAt(1);

    EXPECT_EQ(renew.owner(), loan);
    EXPECT_EQ(renew.getDocumentation().str(), "Lends the copy for another period.");
    EXPECT_EQ(renew.identifier(), 7);
    EXPECT_EQ(renew.returnResult().str(), "bool");
    EXPECT_EQ(renew.exceptions().str(), "NotRenewable");
    EXPECT_EQ(renew.qualifications().str(), "noexcept");
    EXPECT_EQ(renew.protocol().str(), "desk");
    EXPECT_EQ(valueName(renew.concurrency()), "Guarded");
    EXPECT_EQ(renew.timeComplexity().str(), "O(1)");
    EXPECT_EQ(renew.spaceComplexity().str(), "O(1)");
    EXPECT_EQ(valueName(renew.accessLevel()), "Protected");
    EXPECT_TRUE(renew.isVirtual());
    EXPECT_TRUE(renew.isAbstract());
    EXPECT_FALSE(renew.isConst());

    // Each description is named after its operation; `action` after
    // `semantics` fills the same one and wins.
    EXPECT_EQ(renew.preConditions().getName().str(), "renew");
    EXPECT_EQ(renew.preConditions().getDocumentation().str(), "Not overdue.");
    EXPECT_EQ(renew.preConditions().pdl().str(), "due >= today()");
    EXPECT_EQ(renew.postConditions().pdl().str(), "due = due + 21");
    EXPECT_EQ(renew.postConditions().diagramReference().str(), "Renewal");
    EXPECT_EQ(renew.semantics().pdl().str(), "second");
    // The post conditions of the same operation carry the reference "Renewal", and the semantics
    // must not pick it up.
    EXPECT_FALSE(renew.semantics().diagramReference().isSet());

    // Sorted by name, not in file order; the initial value is not kept.
    ASSERT_EQ(namesOf(renew.parameters()), (std::vector<std::string>{"by", "until"}));
    // A parameter's owner is the operation it belongs to, not the class around that operation.
    EXPECT_EQ(renew.parameters().itemAt(0)->owner(), &renew);
    EXPECT_TRUE(renew.parameters().itemAt(0)->isConst());
    EXPECT_EQ(renew.parameters().itemAt(1)->parameterType().str(), "Date");
    EXPECT_EQ(renew.parameters().itemAt(1)->getDocumentation().str(), "Last day.");

    // The neighbouring operation must keep values of its own: renew is Guarded and Protected,
    // while close is Sequential and Public.
    EXPECT_EQ(valueName(close.concurrency()), "Sequential");
    EXPECT_EQ(valueName(close.accessLevel()), "Public");
    // A filled description takes its operation's name, so an unset name shows that close has no
    // pre conditions.
    EXPECT_FALSE(close.preConditions().getName().isSet());
}

TEST(MemberReading, FormalParametersOnlyWhereTheClassTypeTakesThem) {
    Design design;
    ASSERT_TRUE(readText(design, membersFixture("members.tarvo")).ok);
    struct Case {
        const char* cls;
        // Names in the order of the collection; an empty list means the class must end up with no
        // formal parameters.
        std::vector<std::string> parameters;
    };
    const std::vector<Case> cases = {
        {"Shelf", {"Item"}}, {"BookShelfTools", {"Book"}}, {"Member", {}}, {"Dates", {}},
        {"Loan", {}},
    };
    for (const Case& c : cases) {
        const Class* cls = design.lookupClass(c.cls);
        // Leaves the test at a missing class, since the next line dereferences it. The message
        // names the class, as the loop sets no trace.
        ASSERT_NE(cls, nullptr) << c.cls;
        EXPECT_EQ(namesOf(cls->formalParameters()), c.parameters) << c.cls;
    }
    // The loop has already ended the test if Shelf is missing, so the result of lookupClass is
    // dereferenced here without a check.
    EXPECT_EQ(design.lookupClass("Shelf")->formalParameters().itemAt(0)->parameterType().str(),
              "class");
}

}  // namespace
}  // namespace kelvane::testing
