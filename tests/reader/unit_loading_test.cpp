// Loading the separately stored units a model names: only on request, in name
// order and depth first, through the path map, and stopping at the first
// failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "loader/tarvo_reader.h"
#include "model/category.h"
#include "model/class.h"
#include "model/design.h"
#include "read_test_support.h"
#include "support/printed_diagnostics.h"
#include "support/test_platform.h"

namespace kelvane::testing {
namespace {

ReadOptions loadingUnits(PathMap pathMap = unitsPathMap()) {
    ReadOptions options;
    options.loadUnits = true;
    options.pathMap = std::move(pathMap);
    return options;
}

std::string notice(const std::string& unit) {
    return "[Unit: " + unitsFolder() + "/" + unit + "]\n";
}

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

// A private folder for unit files that a test writes, removed with it.
class UnitFolder {
public:
    UnitFolder() : dir_(test::makeTemporaryFolder("kelvane-units")) {}
    ~UnitFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    UnitFolder(const UnitFolder&) = delete;
    UnitFolder& operator=(const UnitFolder&) = delete;

    // With slashes, as a model's unit path comes out of expansion on every platform.
    std::string path(const std::string& name) const { return (dir_ / name).generic_string(); }
    // Writes the file and returns its path.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return path(name);
    }

private:
    std::filesystem::path dir_;
};

std::string unitCategory(const std::string& name, const std::string& properties) {
    return "(object Class_Category \"" + name + "\" " + properties + ")\n";
}

std::string storedIn(const std::string& path) { return "is_unit TRUE file_name \"" + path + "\""; }

std::string logicalModels(const std::string& categories) {
    return "logical_models (list unit_reference_list\n" + categories + ")";
}

// A model whose root category holds `categories`.
std::string modelWith(const std::string& categories) {
    return "(object Tarvo version 40)\n(object Design \"D\" root_category " +
           unitCategory("Logical View", logicalModels(categories)) + ")\n";
}

std::string unitFile(const std::string& categories) {
    return "(object Tarvo version 40)\n" + categories;
}

// The unit file of a chain `depth` categories deep, Level0 to Level<depth - 1>:
// each category is filled where it stands with the next as a unit already
// loaded, so that one parse builds the whole chain.
std::string chainUnit(int depth) {
    std::string text = "(object Tarvo version 40)\n";
    for (int level = 0; level + 1 < depth; ++level) {
        text += unitCategory("Level" + std::to_string(level),
                             logicalModels(unitCategory("Level" + std::to_string(level + 1),
                                                        "is_unit TRUE is_loaded TRUE")));
    }
    return text;
}

TEST(UnitLoading, AChainOfUnitsAHundredThousandDeepIsRead) {
    constexpr int kDepth = 100000;
    UnitFolder folder;
    const std::string unit = folder.write("chain.unit", chainUnit(kDepth));
    std::istringstream model(modelWith(unitCategory("Level0", storedIn(unit))));
    Design design;
    const ReadResult read = readDesign(design, model, loadingUnits());
    const std::string shown = kelvane::testing::printedTogether(read.diagnostics);
    ASSERT_TRUE(read.valid) << shown;
    EXPECT_EQ(shown, "[Unit: " + unit + "]\n");
    int depth = 0;
    const Category* level = design.lookupCategory("Level0");
    for (; level->childCategories().length() == 1; ++depth)
        level = level->childCategories().itemAt(0);
    EXPECT_EQ(depth, kDepth - 1);
    EXPECT_EQ(level->getName(), String("Level" + std::to_string(kDepth - 1)));
}

// The walk takes the children of a category as they are when it reaches it:
// a unit category that a unit file adds beside itself is not loaded, one it
// adds below itself is.
TEST(UnitLoading, UnitsAddedBesideTheUnitBeingLoadedAreNotWalked) {
    UnitFolder folder;
    const std::string a = folder.path("a.unit");
    const std::string below = folder.write("below.unit", unitFile(unitCategory("Below", "")));
    const std::string beside = folder.write("beside.unit", unitFile(unitCategory("Beside", "")));
    const std::string c = folder.write("c.unit", unitFile(unitCategory("C", "")));
    folder.write("a.unit",
                 unitFile(unitCategory("A", logicalModels(unitCategory("Below", storedIn(below)))) +
                          unitCategory("Beside", storedIn(beside))));
    Design design;
    ReadRun run =
        readText(design, modelWith(unitCategory("A", storedIn(a)) + unitCategory("C", storedIn(c))),
                 loadingUnits());
    ASSERT_TRUE(run.ok) << run.errors << run.messages;
    EXPECT_EQ(run.errors, "[Unit: " + a + "]\n[Unit: " + below + "]\n[Unit: " + c + "]\n");
    EXPECT_EQ(namesOf(design.rootCategory()->childCategories()),
              (std::vector<std::string>{"A", "Beside", "C"}));
}

TEST(UnitLoading, WithoutTheSettingOnlyTheMainFileIsRead) {
    Design design;
    ReadRun run = readFixture(design, "units/library.tarvo");
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.errors, "");
    for (const char* unit : {"Acquisitions", "Loans", "Shelves"}) {
        EXPECT_TRUE(classesOf(design, unit).empty()) << unit;
    }
}

TEST(UnitLoading, UnitsLoadInNameOrderEachBeforeItsOwnUnits) {
    Design design;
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
        Design design;
        ReadRun run = readFixture(design, c.fixture, loadingUnits(map));
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.errors, cannotOpen(1, linesOf(c.fixture), c.path));
        EXPECT_TRUE(classesOf(design, "Loans").empty());
    }
}

TEST(UnitLoading, ASyntaxErrorInAUnitFailsTheWholeRead) {
    Design design;
    ReadRun run = readFixture(design, "units/broken_unit.tarvo", loadingUnits());
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.errors, notice("broken.unit"));
    EXPECT_EQ(run.messages, "Parser cannot continue: Syntax error near line #5\n");
}

// A unit file's NUL bytes reach the scanner as the file holds them, however
// long their runs: outside a string each is a token of its own (one may stand
// as a property's name, two may not), they count towards the length of a
// comment or text line, and a string or text keeps only what comes before its
// first NUL. Each body reads alike as a unit file and inside the model file,
// its lines numbered alike.
TEST(UnitLoading, NulRunsInAUnitFileReadAsInAModelFile) {
    const auto nuls = [](std::size_t count) { return std::string(count, '\0'); };
    const std::size_t kTooLong = TarvoLexer::kMaxLineLength + 1;
    // Lines are counted from 0, the body's first line being line 1.
    const auto syntaxError = [](int line) {
        return "Parser cannot continue: Syntax error near line #" + std::to_string(line) + "\n";
    };
    struct Case {
        const char* title;
        std::string body;
        // The parser's message; none when the file reads.
        std::string message;
        std::string documentation;
    };
    const Case cases[] = {
        {"one NUL as a property's name", nuls(1) + " \"value\"", "", ""},
        {"a run of them", nuls(1000) + " \"value\"", syntaxError(1), ""},
        {"a run in a string", "documentation \"kept" + nuls(1000) + "dropped\n\n\"\n", "", "kept"},
        {"a run across the scanner's chunks in a string, a syntax error after it",
         "documentation \"kept\n" + nuls(3 * ByteSource::kDefaultChunkSize + 5) + "\n\"\n\n(",
         syntaxError(5), ""},
        {"a comment of NULs", "\n#" + nuls(1000) + "\ndocumentation \"doc\"", "", "doc"},
        {"a comment of NULs too long for a line", "\n#" + nuls(kTooLong) + "\n", syntaxError(2),
         ""},
        {"a text line with NULs", "documentation\n|kept" + nuls(1000) + "dropped\n|more\n", "",
         "kept"},
        {"a text line of NULs too long for a line", "documentation\n|" + nuls(kTooLong) + "\n",
         syntaxError(2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The body begins on the file's second line either way.
        const std::string header = "(object Tarvo version 40)\n";
        Design inModel;
        const ReadRun model = readText(
            inModel,
            header +
                "(object Design \"D\" root_category (object Class_Category \"Logical View\" "
                "logical_models (list unit_reference_list (object Class_Category \"Loans\" " +
                c.body + "))))\n");
        UnitFolder folder;
        const std::string unit = folder.write(
            "loans.unit", header + "(object Class_Category \"Loans\" " + c.body + ")\n");
        const std::string notice = "[Unit: " + unit + "]\n";
        Design inUnit;
        const ReadRun loaded =
            readText(inUnit, modelWith(unitCategory("Loans", storedIn(unit))), loadingUnits());
        EXPECT_EQ(loaded.messages, c.message);
        EXPECT_EQ(loaded.ok, c.message.empty()) << loaded.errors;
        EXPECT_EQ(loaded.messages, model.messages);
        EXPECT_EQ(loaded.errors, notice + model.errors);
        EXPECT_EQ(loaded.ok, model.ok);
        if (!loaded.ok) continue;
        EXPECT_EQ(inUnit.lookupCategory("Loans")->getDocumentation().str(), c.documentation);
        EXPECT_EQ(inModel.lookupCategory("Loans")->getDocumentation().str(), c.documentation);
    }
}

TEST(UnitLoading, UnitsNamingTheirOwnFileOrTheMainFileEnd) {
    Design design;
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

// Each diagnostic of a read names the file it belongs to and its place there:
// a unit's notice belongs to the model file that names the unit, what is found
// while a unit is parsed belongs to the unit, and so does a next unit that
// cannot be opened, since its line is the unit's.
TEST(UnitLoading, EachDiagnosticNamesItsFileAndPlace) {
    UnitFolder folder;
    const std::string good = folder.write("a.unit", unitFile(unitCategory("A", "")) + "\n");
    const std::string broken =
        folder.write("b.unit", unitFile("  (object Class_Category \"B\" ))\n"));
    const std::string absent = folder.path("c.unit");
    struct Expected {
        DiagnosticKind kind;
        std::string file;
        std::int64_t line;
        int column;
    };
    struct Case {
        const char* title;
        std::string units;
        std::vector<Expected> diagnostics;
    };
    const Case cases[] = {
        {"a unit that reads, then one that cannot be opened",
         unitCategory("A", storedIn(good)) + unitCategory("C", storedIn(absent)),
         {{DiagnosticKind::kUnitNotice, "", 0, 0}, {DiagnosticKind::kFatal, good, 4, 1}}},
        {"a unit with a syntax error at its second line's end",
         unitCategory("B", storedIn(broken)),
         {{DiagnosticKind::kUnitNotice, "", 0, 0}, {DiagnosticKind::kParserStop, broken, 2, 32}}},
        {"a unit that cannot be opened, named by the model file",
         unitCategory("C", storedIn(absent)),
         {{DiagnosticKind::kFatal, "", 6, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Design design;
        std::istringstream model(modelWith(c.units));
        const ReadResult read = readDesign(design, model, loadingUnits());
        EXPECT_FALSE(read.valid);
        std::vector<Expected> found;
        for (const Diagnostic& d : read.diagnostics)
            found.push_back({d.kind, d.file, d.line, d.column});
        ASSERT_EQ(found.size(), c.diagnostics.size()) << printedTogether(read.diagnostics);
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].kind, c.diagnostics[i].kind) << i;
            EXPECT_EQ(found[i].file, c.diagnostics[i].file) << i;
            EXPECT_EQ(found[i].line, c.diagnostics[i].line) << i;
            EXPECT_EQ(found[i].column, c.diagnostics[i].column) << i;
        }
    }
}

}  // namespace
}  // namespace kelvane::testing
