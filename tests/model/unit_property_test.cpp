/*
 * Applies the is_unit, is_loaded and file_name statements to different kinds of model element and
 * checks that each is carried out, silently ignored or refused with an UnexpectedKind. One table
 * holds the statements with the location their failure must carry and a predicate that reads the
 * effect back, and the first three tests loop over it. The last test calls the functions directly
 * for the false and empty values that the table leaves out.
 */
#include "model/unit_property.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/category.h"
#include "model/class.h"
#include "support/test_elements.h"

namespace kelvane {
namespace {

using testing::FakeAssociation;
using testing::FakeOperation;
using testing::FakeUsesRel;

using Statement = std::function<std::optional<UnexpectedKind>(ModelElement&)>;

struct StatementCase {
    const char* name;
    Statement apply;
    // Differs from row to row, so a failure carrying another statement's location does not pass.
    int location;
    // What the statement leaves on a category or class.
    std::function<bool(const RefObject&)> applied;
};

const std::vector<StatementCase>& statements() {
    static const std::vector<StatementCase> cases = {
        {"is_unit", [](ModelElement& e) { return applyIsUnit(e, true); }, 420,
         [](const RefObject& r) { return r.isUnit(); }},
        {"is_loaded", [](ModelElement& e) { return applyIsLoaded(e, true); }, 451,
         [](const RefObject& r) { return r.isLoaded(); }},
        {"file_name", [](ModelElement& e) { return applyFileName(e, String("unit.unit")); }, 434,
         [](const RefObject& r) { return r.fileName() == String("unit.unit"); }},
    };
    return cases;
}

TEST(UnitProperty, ActsOnCategoriesAndClasses) {
    for (const StatementCase& s : statements()) {
        // New objects for each statement, so that an effect cannot be left over from the previous
        // row.
        Category category("c");
        Class cls("k");
        EXPECT_FALSE(s.apply(category).has_value()) << s.name;
        EXPECT_FALSE(s.apply(cls).has_value()) << s.name;
        EXPECT_TRUE(s.applied(category)) << s.name;
        EXPECT_TRUE(s.applied(cls)) << s.name;
    }
}

TEST(UnitProperty, IgnoredOnThePlaceholderAndOnAssociations) {
    for (const StatementCase& s : statements()) {
        Token placeholder;
        FakeAssociation association("a");
        EXPECT_FALSE(s.apply(placeholder).has_value()) << s.name;
        EXPECT_FALSE(s.apply(association).has_value()) << s.name;
        // An empty result alone would also come from a statement that took effect; this shows that
        // the association stayed as it was.
        EXPECT_FALSE(s.applied(association)) << s.name;
    }
}

TEST(UnitProperty, OtherKindsFailWithTheirLocation) {
    for (const StatementCase& s : statements()) {
        FakeOperation operation("op");
        FakeUsesRel relationship;
        ModelElement bare;
        const std::vector<std::pair<ModelElement*, std::string>> objects = {
            {&operation, "Operation"}, {&relationship, "Uses Rel"}, {&bare, "ModelElement"}};
        for (const auto& [object, actual] : objects) {
            auto failure = s.apply(*object);
            // Must stop the test here, as the lines below dereference the optional.
            ASSERT_TRUE(failure.has_value()) << s.name << " on " << actual;
            EXPECT_EQ(failure->sourceUnit, "tarvord");
            EXPECT_EQ(failure->location, s.location);
            EXPECT_EQ(failure->expectedClass, "RefObject");
            EXPECT_EQ(failure->actualClass, actual);
        }
    }
}

TEST(UnitProperty, FlagsFollowTheValue) {
    Category category("c");
    applyIsUnit(category, true);
    applyIsLoaded(category, true);
    // The flags were raised first, so false afterwards proves that they were cleared and not just
    // left at a default.
    applyIsUnit(category, false);
    applyIsLoaded(category, false);
    EXPECT_FALSE(category.isUnit());
    EXPECT_FALSE(category.isLoaded());
    applyFileName(category, String(""));
    // An empty name still counts as set, which keeps it distinct from a name that was not given.
    EXPECT_TRUE(category.fileName().isSet());
}

}  // namespace
}  // namespace kelvane
