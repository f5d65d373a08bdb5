// Loading the separately stored units a model names: only on request, in name
// order and depth first, through the path map, and stopping at the first
// failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "compare/category.h"
#include "compare/design.h"
#include "model/class.h"
#include "read_test_support.h"

namespace kelvane::testing {
namespace {

ReadOptions loadingUnits() {
    ReadOptions options;
    options.loadUnits = true;
    return options;
}

std::string notice(const std::string& unit) { return "[Unit: " + unitsFolder() + "/" + unit + "]\n"; }

std::string cannotOpen(int number, int line, const std::string& path) {
    return "*** [" + std::to_string(number) + "] ERROR: in Tarvo file near line " +
           std::to_string(line) + "\n*** Could not open file : \"" + path +
           "\"\n*** Cannot continue - aborting parse...\n";
}

// The scanner of the main file has counted all its line feeds when loading starts.
int linesOf(const std::string& fixture) {
    const std::string text = readDataText(fixture);
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::vector<std::string> classesOf(const Design& design, const char* category) {
    return namesOf(design.lookupCategory(category)->classes());
}

TEST(UnitLoading, WithoutTheSettingOnlyTheMainFileIsRead) {
    Design design(unitsPathMap());
    ReadRun run = readFixture(design, "units/library.tarvo");
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.errors, "");
    for (const char* unit : {"Acquisitions", "Loans", "Shelves"}) {
        EXPECT_TRUE(classesOf(design, unit).empty()) << unit;
    }
}

TEST(UnitLoading, UnitsLoadInNameOrderEachBeforeItsOwnUnits) {
    Design design(unitsPathMap());
    ReadRun run = readFixture(design, "units/library.tarvo", loadingUnits());
    ASSERT_TRUE(run.ok) << run.errors << run.messages;
    // Catalogue's content is in the main file, so only its nested unit is
    // read; the unit inside the plain category Reports is never looked at.
    EXPECT_EQ(run.errors, notice("acquisitions.unit") + notice("suppliers.unit") +
                              notice("shelves.unit") + notice("loans.unit"));
    EXPECT_EQ(classesOf(design, "Acquisitions"), std::vector<std::string>{"Order"});
    EXPECT_EQ(classesOf(design, "Suppliers"), std::vector<std::string>{"Supplier"});
    EXPECT_EQ(classesOf(design, "Shelves"), std::vector<std::string>{"Shelf"});
    EXPECT_EQ(classesOf(design, "Statistics"), std::vector<std::string>{});
    // A unit file defines a category the model has already: it is filled in place.
    Category* loans = design.lookupCategory("Loans");
    EXPECT_EQ(classesOf(design, "Loans"), std::vector<std::string>{"Loan"});
    EXPECT_EQ(loans->owner(), design.rootCategory());
    EXPECT_EQ(namesOf(design.rootCategory()->childCategories()),
              (std::vector<std::string>{"Acquisitions", "Catalogue", "Loans", "Reports"}));
}

TEST(UnitLoading, AUnitThatCannotBeOpenedStopsAllLoading) {
    struct Case {
        const char* fixture;
        const char* mapping;
        std::string path;
    };
    const std::string longFolder(600, 'a');
    const Case cases[] = {
        {"units/missing_unit.tarvo", nullptr, unitsFolder() + "/absent.unit"},
        // Never opened, not even cut to a shorter name.
        {"units/long_path.tarvo", "LONG", longFolder + "/loans.unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        PathMap map = unitsPathMap();
        if (c.mapping != nullptr) map.addMapping(std::string(c.mapping) + "=" + longFolder);
        Design design(map);
        ReadRun run = readFixture(design, c.fixture, loadingUnits());
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.errors, cannotOpen(1, linesOf(c.fixture), c.path));
        EXPECT_TRUE(classesOf(design, "Loans").empty());
    }
}

TEST(UnitLoading, ASyntaxErrorInAUnitFailsTheWholeRead) {
    Design design(unitsPathMap());
    ReadRun run = readFixture(design, "units/broken_unit.tarvo", loadingUnits());
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.errors, notice("broken.unit"));
    EXPECT_EQ(run.messages, "Parser cannot continue: Syntax error near line #5\n");
}

TEST(UnitLoading, UnitsNamingTheirOwnFileOrTheMainFileEnd) {
    Design design(unitsPathMap());
    ReadRun run = readFixture(design, "units/self_main.tarvo", loadingUnits());
    ASSERT_TRUE(run.ok) << run.errors << run.messages;
    EXPECT_EQ(run.errors,
              notice("recursion.unit") + notice("self_main.tarvo") + notice("recursion.unit"));
    // Reading the main file again as a unit adds to the model, never replaces it.
    Category* root = design.rootCategory();
    EXPECT_EQ(namesOf(root->childCategories()), std::vector<std::string>{"Recursion"});
    EXPECT_EQ(classesOf(design, "Recursion"), std::vector<std::string>{"Turtle"});
    EXPECT_EQ(namesOf(design.lookupCategory("Recursion")->childCategories()),
              (std::vector<std::string>{"Again", "Loop"}));
}

}  // namespace
}  // namespace kelvane::testing
