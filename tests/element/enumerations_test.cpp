#include "element/enumerations.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace kelvane {
namespace {

struct Table {
    const char* enumeration;
    std::function<std::int32_t(const char*)> fromText;
    std::function<std::string(std::int32_t)> valueName;
    std::vector<std::string> names;
    std::int32_t absentValue;
};

template <typename E>
Table tableOf(const char* name, std::vector<std::string> names, std::int32_t absentValue) {
    return {name, [](const char* text) { return E::fromText(text); },
            [](std::int32_t value) { return std::string(E(value).valueName()); }, std::move(names),
            absentValue};
}

const std::vector<Table>& tables() {
    static const std::vector<Table> all = {
        tableOf<ClassType>(
            "ClassType",
            {"IllegalValue", "Class", "ParameterizedClass", "InstantiatedClass", "MetaClass",
             "ClassUtility", "ParameterizedClassUtility", "InstantiatedClassUtility", "Use Case"},
            0),
        tableOf<ExportControl>("ExportControl",
                               {"IllegalValue", "Public", "Implementation", "Unspecified"}, 3),
        tableOf<ContainmentType>("ContainmentType",
                                 {"IllegalValue", "By Value", "By Reference", "Unspecified"}, 3),
        tableOf<AccessLevel>(
            "AccessLevel", {"IllegalValue", "Public", "Protected", "Private", "Implementation"}, 0),
        tableOf<Persistence>("Persistence", {"IllegalValue", "Persistent", "Static", "Transient"},
                             0),
        tableOf<Concurrency>("Concurrency",
                             {"IllegalValue", "Sequential", "Guarded", "Synchronous", "Active"}, 0),
        tableOf<ObjectVisibility>(
            "ObjectVisibility",
            {"IllegalValue", "GLOBAL", "LOCAL", "PARAMETER", "FIELD", "UNSPECIFIED"}, 5),
        tableOf<Synchronization>(
            "Synchronization",
            {"IllegalValue", "Simple", "Synchronous", "Balking", "Timeout", "Asynchronous"}, 0),
        tableOf<Frequency>("Frequency", {"IllegalValue", "Aperiodic", "Periodic"}, 0),
        tableOf<Direction>("Direction",
                           {"IllegalValue", "FromClientToSupplier", "ToClientFromSupplier"}, 0),
    };
    return all;
}

TEST(Enumerations, EveryNameMapsToItsIndexAndBack) {
    for (const Table& t : tables()) {
        SCOPED_TRACE(t.enumeration);
        for (std::size_t i = 0; i < t.names.size(); ++i) {
            const auto value = static_cast<std::int32_t>(i);
            EXPECT_EQ(t.valueName(value), t.names[i]);
            // "IllegalValue" is entry 0 and so maps to the invalid value like any unknown text.
            EXPECT_EQ(t.fromText(t.names[i].c_str()), value);
        }
    }
}

TEST(Enumerations, TextsOutsideTheTableAreInvalid) {
    for (const Table& t : tables()) {
        SCOPED_TRACE(t.enumeration);
        for (const std::string& name : t.names) {
            std::string lower = name;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower != name) {
                EXPECT_EQ(t.fromText(lower.c_str()), 0) << lower;
            }
            EXPECT_EQ(t.fromText((name + " ").c_str()), 0);
            EXPECT_EQ(t.fromText((" " + name).c_str()), 0);
            EXPECT_EQ(t.fromText(name.substr(0, name.size() - 1).c_str()), 0);
        }
        EXPECT_EQ(t.fromText(""), 0);
        EXPECT_EQ(t.fromText(nullptr), t.absentValue);
        // A stray integer never reads outside the table.
        EXPECT_EQ(t.valueName(-1), "IllegalValue");
        EXPECT_EQ(t.valueName(static_cast<std::int32_t>(t.names.size())), "IllegalValue");
    }
}

TEST(Enumerations, SpellingsThatLookRight) {
    struct Case {
        std::int32_t got;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {ExportControl::fromText("Public"), ExportControl::kPublic},
        {ExportControl::fromText("public"), 0},
        {ExportControl::fromText("Protected"), 0},  // only access levels have it
        {AccessLevel::fromText("Unspecified"), 0},
        {ContainmentType::fromText("By Value"), ContainmentType::kByValue},
        {ContainmentType::fromText("ByValue"), 0},
        {ContainmentType::fromText("By  Value"), 0},
        {ObjectVisibility::fromText("Global"), 0},
        {ObjectVisibility::fromText("GLOBAL"), ObjectVisibility::kGlobal},
        {ClassType::fromText("UseCase"), 0},
        {ClassType::fromText("Use Case"), ClassType::kUseCase},
        {Direction::fromText("fromclienttosupplier"), 0},
        // Not set counts as absent; set and empty as an unknown text.
        {ExportControl::fromText(String()), ExportControl::kUnspecified},
        {ExportControl::fromText(String("")), 0},
        {ObjectVisibility::fromText(String()), ObjectVisibility::kUnspecified},
        {Frequency::fromText(String()), 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << i;
}

TEST(Enumerations, ValuesCopyAndCompareByNumber) {
    Concurrency a(Concurrency::kGuarded);
    Concurrency b(Concurrency::kActive);
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_TRUE(a == b);
    const EnumerationValue& generic = b;
    EXPECT_EQ(generic.valueName(), "Guarded");
    EXPECT_EQ(generic.value(), 2);
}

}  // namespace
}  // namespace kelvane
