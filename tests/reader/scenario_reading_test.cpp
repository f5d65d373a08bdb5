// Reading mechanisms into a Design: objects found or created by name, links
// bound to objects of their own mechanism, messages, and the statements
// refused with a warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/category.h"
#include "model/design.h"
#include "model/link.h"
#include "model/mechanism.h"
#include "model/message.h"
#include "model/object.h"
#include "read_test_support.h"
#include "scenario_fixtures.h"

namespace kelvane::testing {
namespace {

const Link& onlyLink(const Object& object) {
    EXPECT_EQ(object.relationships().length(), 1u) << object.getName();
    return *kindCast<Link>(object.relationships().itemAt(0));
}

TEST(ScenarioReading, ObjectsLinksAndMessages) {
    Design design;
    const ReadRun run = readText(design, scenarioFixture("lending_scenario.tarvo"));
    ASSERT_TRUE(run.ok) << run.errors << run.messages;
    // Visibility "Field", bidirectional, an object's visibility, a direction
    // in lower case.
    EXPECT_EQ(run.messageCount, 4);

    const auto& mechanisms = design.rootCategory()->mechanisms();
    ASSERT_EQ(mechanisms.length(), 2u);
    const Mechanism& lending = *mechanisms.itemAt(0);
    EXPECT_FALSE(lending.getName().isSet());
    // "$UNNAMED$" is the empty name, and every unnamed object is one.
    EXPECT_EQ(namesOf(lending.objects()), (std::vector<std::string>{"", "catalogue", "desk"}));
    const Object& unnamed = *lending.objects().itemAt(0);
    const Object& catalogue = *lending.objects().itemAt(1);
    const Object& desk = *lending.objects().itemAt(2);
    EXPECT_EQ(unnamed.objectClass(), String("Lending::Member"));

    // Read twice: each statement keeps the value read last.
    EXPECT_EQ(desk.objectClass(), String("Lending::Desk"));
    EXPECT_EQ(valueName(desk.persistence()), "Transient");
    EXPECT_TRUE(desk.isMultiple());
    // Named by a link before it was read, and the same object afterwards.
    const Link& asks = onlyLink(desk);
    EXPECT_EQ(asks.getName(), String("asks"));
    EXPECT_EQ(asks.owner(), &desk);
    EXPECT_EQ(asks.supplier(), &catalogue);
    EXPECT_EQ(valueName(catalogue.persistence()), "Static");
    EXPECT_EQ(catalogue.getDocumentation(), String("Every title the library holds."));
    EXPECT_EQ(onlyLink(catalogue).supplier(), &desk);

    EXPECT_EQ(valueName(asks.clientVisibility()), "LOCAL");
    EXPECT_EQ(valueName(asks.clientContainment()), "By Reference");
    EXPECT_EQ(valueName(asks.supplierContainment()), "By Value");
    EXPECT_EQ(valueName(asks.supplierVisibility()), "UNSPECIFIED");
    ASSERT_EQ(namesOf(asks.messages()), (std::vector<std::string>{"find", "hold"}));
    const Message& find = *asks.messages().itemAt(0);
    EXPECT_EQ(find.sequenceNumber(), 3);
    EXPECT_EQ(valueName(find.direction()), "ToClientFromSupplier");
    EXPECT_EQ(valueName(find.frequency()), "Periodic");
    EXPECT_EQ(valueName(find.synchronization()), "Balking");
    const Message& hold = *asks.messages().itemAt(1);
    EXPECT_EQ(valueName(hold.direction()), "FromClientToSupplier");
    EXPECT_EQ(valueName(hold.synchronization()), "Timeout");

    // Another mechanism, another desk.
    const Mechanism& other = *mechanisms.itemAt(1);
    ASSERT_EQ(other.objects().length(), 1u);
    EXPECT_NE(other.objects().itemAt(0), &desk);
}

}  // namespace
}  // namespace kelvane::testing
