/*
 * Checks the conversion between enumeration values and their texts in both directions. Each
 * enumeration is described by a table of its names in value order, plus the value that an absent
 * text yields, and the first two tests run the same checks over these tables. A further test lists
 * single spellings that are close to a valid name. Throughout, an unknown text gives 0, while an
 * absent one gives a value that depends on the enumeration.
 */
#include "element/enumerations.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace kelvane {
namespace {

// Hides the enumeration type behind functions on plain integers, so enumerations of different
// types fit in one vector and share the loops below.
struct Table {
    const char* enumeration;
    std::function<std::int32_t(const char*)> fromText;
    std::function<std::string(std::int32_t)> valueName;
    std::vector<std::string> names;
    // What a null text converts to. It is 0 for some enumerations and the index of the unspecified
    // entry for others, such as 3 for ExportControl.
    std::int32_t absentValue;
};

template <typename E>
Table tableOf(const char* name, std::vector<std::string> names, std::int32_t absentValue) {
    // The lambdas capture nothing; the enumeration type is fixed by the template argument. The
    // integer is cast without a check, so out-of-range values reach valueName as they are.
    return {name, [](const char* text) { return valueOf(fromText<E>(text)); },
            [](std::int32_t value) { return std::string(valueName(E(value))); }, std::move(names),
            absentValue};
}

// Built on the first call and then shared. A name's position in its list is its expected numeric
// value, so the lists must stay in value order.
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

// Matching is exact: changed case, an added blank at either end or a missing last letter all make
// a text unknown.
TEST(Enumerations, TextsOutsideTheTableAreInvalid) {
    for (const Table& t : tables()) {
        SCOPED_TRACE(t.enumeration);
        for (const std::string& name : t.names) {
            std::string lower = name;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // A name without capitals would equal its lower-case form and rightly map to its own
            // index, so it is left out.
            if (lower != name) {
                EXPECT_EQ(t.fromText(lower.c_str()), 0) << lower;
            }
            EXPECT_EQ(t.fromText((name + " ").c_str()), 0);
            EXPECT_EQ(t.fromText((" " + name).c_str()), 0);
            // For example "Clas" for "Class". This holds only while no name in a table equals
            // another one less its last character.
            EXPECT_EQ(t.fromText(name.substr(0, name.size() - 1).c_str()), 0);
        }
        // An empty text is present but unknown, so it gives 0 even where a null text gives the
        // unspecified value.
        EXPECT_EQ(t.fromText(""), 0);
        EXPECT_EQ(t.fromText(nullptr), t.absentValue);
        // A stray integer never reads outside the table.
        EXPECT_EQ(t.valueName(-1), "IllegalValue");
        // The first index past the end, the nearest value that a wrong bounds test would let
        // through.
        EXPECT_EQ(t.valueName(static_cast<std::int32_t>(t.names.size())), "IllegalValue");
    }
}

// Near misses across enumerations: a name that belongs to another table, a missing or doubled
// blank inside a name, and the wrong case. "Global" fails where "GLOBAL" succeeds.
TEST(Enumerations, SpellingsThatLookRight) {
    struct Case {
        std::int32_t got;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {valueOf(fromText<ExportControl>("Public")), valueOf(ExportControl::kPublic)},
        {valueOf(fromText<ExportControl>("public")), 0},
        {valueOf(fromText<ExportControl>("Protected")), 0},  // only access levels have it
        {valueOf(fromText<AccessLevel>("Unspecified")), 0},
        {valueOf(fromText<ContainmentType>("By Value")), valueOf(ContainmentType::kByValue)},
        {valueOf(fromText<ContainmentType>("ByValue")), 0},
        {valueOf(fromText<ContainmentType>("By  Value")), 0},
        {valueOf(fromText<ObjectVisibility>("Global")), 0},
        {valueOf(fromText<ObjectVisibility>("GLOBAL")), valueOf(ObjectVisibility::kGlobal)},
        {valueOf(fromText<ClassType>("UseCase")), 0},
        {valueOf(fromText<ClassType>("Use Case")), valueOf(ClassType::kUseCase)},
        {valueOf(fromText<Direction>("fromclienttosupplier")), 0},
        // Not set counts as absent; set and empty as an unknown text.
        {valueOf(fromText<ExportControl>(String())), valueOf(ExportControl::kUnspecified)},
        {valueOf(fromText<ExportControl>(String(""))), 0},
        {valueOf(fromText<ObjectVisibility>(String())), valueOf(ObjectVisibility::kUnspecified)},
        {valueOf(fromText<Frequency>(String())), 0},
    };
    // The conversions already ran while the list was built, so a failure here is traced by the
    // printed index.
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << i;
}

}  // namespace
}  // namespace kelvane
