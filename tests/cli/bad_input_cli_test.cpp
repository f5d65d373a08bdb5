// Whole runs on model files, unit files and option texts that are missing,
// unreadable, folders, self-referring or absurdly long: each ends with a clear
// notice or diagnostic and its exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "reader/unit_texts.h"
#include "support/program_texts.h"

namespace kelvane::cli {
namespace {

using test::kFinished;
using test::kInputFailed;
using test::kUsage;

std::string orderModel() {
    std::ifstream in(std::string(KELVANE_TEST_DATA) + "/cli/order_reference.tarvo",
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A model whose one category is stored in the unit file `fileName`.
std::string unitModel(const std::string& fileName) {
    return "(object Tarvo version 40)\n"
           "(object Design \"Library\"\n"
           "    root_category (object Class_Category \"Logical View\"\n"
           "        logical_models (list unit_reference_list\n"
           "            (object Class_Category \"Loans\"\n"
           "                is_unit TRUE\n"
           "                file_name \"" +
           fileName + "\"))))\n";
}
constexpr int kUnitModelLines = 7;

// The unit names its own file for one nested unit and the main file for another.
const std::string kLoansUnit =
    "(object Tarvo version 40)\n"
    "(object Class_Category \"Loans\"\n"
    "    logical_models (list unit_reference_list\n"
    "        (object Class \"Loan\")\n"
    "        (object Class_Category \"Again\" is_unit TRUE file_name \"self_unit.tarvo\")\n"
    "        (object Class_Category \"Overdue\" is_unit TRUE file_name \"loans.unit\")))\n";

const std::string kTwoViews =
    "(object Tarvo version 40)\n"
    "(object Design \"D\"\n"
    "    root_category (object Class_Category \"Logical View\"\n"
    "        logical_presentations (list unit_reference_list\n"
    "            (object ClassDiagram \"Main\"\n"
    "                items (list diagram_item_list\n"
    "                    (object Label @ 1 label \"one\")\n"
    "                    (object Label @ 2 label \"two\"))))))\n";

std::string cannotOpenUnit(const std::string& path) {
    return "*** [1] ERROR: in Tarvo file near line " + std::to_string(kUnitModelLines) +
           "\n*** Could not open file : \"" + path +
           "\"\n*** Cannot continue - aborting parse...\n";
}

// Windows takes command lines of at most 32,767 characters.
constexpr std::size_t kLongSize = kWindowsPrograms ? 10000 : 100000;
const std::string kLong(kLongSize, 'a');
const std::string kLongDigits(kLongSize, '9');

struct BadCase {
    const char* title;
    std::vector<std::string> args;
    int status;
    std::string err;
    // The report file's content; none when it must not exist.
    std::optional<std::string> report;
};

TEST(BadInputCli, ModelFilesUnitFilesAndOptionTexts) {
    const std::string readingUnits = "Reading \"absent_unit.tarvo\" ...\n";
    const std::string selfNotices =
        "[Unit: loans.unit]\n[Unit: self_unit.tarvo]\n[Unit: loans.unit]\n";
    const BadCase cases[] = {
        {"input model is a folder",
         {"folder", "model.tarvo"},
         2,
         "[Error] *** Error: cannot open input file 'folder'\n",
         ""},
        {"reference model is a folder",
         {"model.tarvo", "folder"},
         2,
         "[Error] *** Error: cannot open input file 'folder'\n",
         ""},
        {"input model does not exist",
         {"absent.tarvo", "model.tarvo"},
         2,
         "[Error] *** Error: cannot open input file 'absent.tarvo'\n",
         ""},
        // No one, root included, reads a file below a regular file.
        {"input model below a regular file",
         {"model.tarvo/x.tarvo", "model.tarvo"},
         2,
         "[Error] *** Error: cannot open input file 'model.tarvo/x.tarvo'\n",
         ""},
        {"unit file does not exist",
         {"-d", "absent_unit.tarvo", "model.tarvo"},
         2,
         cannotOpenUnit("absent.unit") + kInputFailed + kFinished,
         readingUnits},
        {"unit file below a regular file",
         {"-d", "file_unit.tarvo", "model.tarvo"},
         2,
         cannotOpenUnit("model.tarvo/x.unit") + kInputFailed + kFinished,
         "Reading \"file_unit.tarvo\" ...\n"},
        {"unit file is a folder",
         {"-d", "folder_unit.tarvo", "model.tarvo"},
         2,
         cannotOpenUnit("folder") + kInputFailed + kFinished,
         "Reading \"folder_unit.tarvo\" ...\n"},
        // Each unit is read once per model, so the loading ends.
        {"unit naming its own file and the main file",
         {"-d", "self_unit.tarvo", "self_copy.tarvo"},
         1,
         selfNotices + selfNotices + kFinished,
         "Reading \"self_unit.tarvo\" ...\n"
         "Reading \"self_copy.tarvo\" (reference model) ...\n"
         "Comparing model 'self_unit.tarvo' to reference model 'self_copy.tarvo'...\n"
         "Models are identical\n"
         "Done.\n"},
        {"more numbered views than the dictionary holds",
         {"-z1", "views.tarvo", "model.tarvo"},
         2,
         "*** [1] ERROR: in Tarvo file near line 7\n"
         "*** Too many numbered views for the dictionary - raise its size with option -z : \"1\"\n"
         "*** Cannot continue - aborting parse...\n" +
             kInputFailed + kFinished,
         "Reading \"views.tarvo\" ...\n"},
        // A repeated number takes an entry of its own.
        {"seven numbers and one repeat overflow a dictionary of seven",
         {"-z7", "repeated_views.tarvo", "model.tarvo"},
         2,
         "*** [1] ERROR: in Tarvo file near line 16\n"
         "*** Too many numbered views for the dictionary - raise its size with option -z : \"7\"\n"
         "*** Cannot continue - aborting parse...\n" +
             kInputFailed + kFinished,
         "Reading \"repeated_views.tarvo\" ...\n"},
        {"report name of 100,000 characters",
         {"-o", kLong, "model.tarvo", "model.tarvo"},
         2,
         "[Error] *** Error: cannot create output file'" + kLong + "'\n",
         std::nullopt},
        {"path mapping of 100,000 characters",
         {"-d", "-p", "LONG=" + kLong, "long_unit.tarvo", "model.tarvo"},
         2,
         cannotOpenUnit(kLong + "/loans.unit") + kInputFailed + kFinished,
         "Reading \"long_unit.tarvo\" ...\n"},
        {"report scope of 100,000 characters",
         {"-s" + kLong, "model.tarvo", "model.tarvo"},
         2,
         "[Error] *** Error: unrecognized -s switch\n[Usage] " + kUsage + "\n",
         std::nullopt},
        // The size is capped at the largest 32-bit number, and the run goes on.
        {"dictionary size of 100,000 digits",
         {"-z" + kLongDigits, "views.tarvo", "views.tarvo"},
         1,
         kFinished,
         "Reading \"views.tarvo\" ...\n"
         "Reading \"views.tarvo\" (reference model) ...\n"
         "Comparing model 'views.tarvo' to reference model 'views.tarvo'...\n"
         "Models are identical\n"
         "Done.\n"},
        {"model file name of 100,000 characters",
         {kLong, "model.tarvo"},
         2,
         "[Error] *** Error: cannot open input file '" + kLong + "'\n",
         ""},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.title);
        Sandbox box;
        box.write("model.tarvo", orderModel());
        box.write("views.tarvo", kTwoViews);
        box.write("repeated_views.tarvo", testData("cli/repeated_views.tarvo"));
        std::filesystem::create_directory(box.dir() / "folder");
        box.write("absent_unit.tarvo", unitModel("absent.unit"));
        box.write("file_unit.tarvo", unitModel("model.tarvo/x.unit"));
        box.write("folder_unit.tarvo", unitModel("folder"));
        box.write("self_unit.tarvo", unitModel("loans.unit"));
        box.write("self_copy.tarvo", unitModel("loans.unit"));
        box.write("long_unit.tarvo", unitModel("$LONG/loans.unit"));
        box.write("loans.unit", kLoansUnit);

        const RunResult r = box.run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        if (c.report) {
            EXPECT_EQ(box.read("Kelvane.out"), *c.report);
        } else {
            EXPECT_FALSE(box.exists("Kelvane.out"));
        }
        EXPECT_TRUE(std::filesystem::is_empty(box.dir() / "folder"));
    }
}

// A path inside a model is outside data: only a regular file is read as a
// unit, and only up to its size. Each of these once blocked the run or read
// without end; the watchdog turns a return of that into a failure rather than
// a hung suite.
TEST(BadInputCli, UnitPathsThatBlockOrNeverEndCannotBeOpened) {
    struct Case {
        const char* title;
        std::string path;
        std::string setup;
    };
    const std::vector<Case> cases =
        kWindowsPrograms
            ? std::vector<Case>{{"null device", "NUL", ""}, {"console", "CON", ""}}
            : std::vector<Case>{
                  {"FIFO nobody writes", "fifo", "mkfifo fifo"},
                  {"endless device", "/dev/zero", ""},
                  // The run itself holds the writing end, so no end of file ever comes.
                  {"pipe open in the run", "/dev/fd/3", "mkfifo pipe && exec 3<>pipe"},
                  // A regular file of size 0 that gives 256 GiB; the limit stops a
                  // run that would hold them before it takes the machine's memory.
                  {"pseudo-file larger than its size", "/proc/self/pagemap",
                   kSanitized ? "" : "ulimit -v 2000000"},
              };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Sandbox box;
        box.write("model.tarvo", orderModel());
        box.write("unit.tarvo", unitModel(c.path));
        const RunResult r = box.runProgram(
            "timeout", {"60", KELVANE_BINARY, "-d", "unit.tarvo", "model.tarvo"}, c.setup);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, cannotOpenUnit(c.path) + kInputFailed + kFinished);
        EXPECT_EQ(box.read("Kelvane.out"), "Reading \"unit.tarvo\" ...\n");
    }
}

// Every category stored in a unit file reads that file, although several
// categories name the same one.
std::string sharedUnitModel(int categories) {
    std::string list;
    for (int i = 0; i < categories; ++i) {
        const std::string number = std::to_string(i);
        list += "            (object Class_Category \"U" + std::string(3 - number.size(), '0') +
                number + "\" is_unit TRUE file_name \"shared.unit\")\n";
    }
    return "(object Tarvo version 40)\n"
           "(object Design \"Library\"\n"
           "    root_category (object Class_Category \"Logical View\"\n"
           "        logical_models (list unit_reference_list\n" +
           list + ")))\n";
}

TEST(BadInputCli, AUnitFileNamedBySeveralCategoriesIsReadForEach) {
    Sandbox box;
    box.write("input.tarvo", sharedUnitModel(3));
    box.write("reference.tarvo", sharedUnitModel(1));
    box.write(
        "shared.unit",
        "(object Tarvo version 40)\n"
        "(object Class_Category \"U000\"\n"
        "    logical_models (list unit_reference_list\n"
        "        (object Class \"Loan\")\n"
        "        (object Class_Category \"U002\" is_unit TRUE file_name \"shared.unit\")))\n");
    const RunResult r = box.run({"-d", "input.tarvo", "reference.tarvo"});
    EXPECT_EQ(r.status, 0);
    // Three reads for the input model; two for the reference, whose U000
    // brings U002 in from the file.
    std::string notices;
    for (int parse = 0; parse < 5; ++parse) notices += "[Unit: shared.unit]\n";
    EXPECT_EQ(r.err, notices + kFinished);
    EXPECT_EQ(box.read("Kelvane.out"),
              differencesReport("Category \"<Root>\" (Public) Modified\n"
                                "   Category \"U001\" (Public) Added\n"
                                "   Category \"U002\" relocated from Category \"U000\"\n"));
}

// Parsing the same unit text again and again is bounded: past many times all
// distinct unit text, plus an allowance, the read stops.
TEST(BadInputCli, AUnitFileNamedByTooManyCategoriesEndsTheRead) {
    constexpr std::uint64_t kCost = std::uint64_t{1} << 20;
    const std::uint64_t allowed = UnitTexts::kRepeatFactor + UnitTexts::kAllowance / kCost;
    std::string unit =
        "(object Tarvo version 40)\n(object Class_Category \"Shared\" documentation \"";
    const std::string end = "\")\n";
    unit += std::string(kCost - UnitTexts::kSetUpBytes - unit.size() - end.size(), 'x') + end;
    Sandbox box;
    box.write("shared.unit", unit);
    box.write("input.tarvo", sharedUnitModel(static_cast<int>(allowed) + 1));
    box.write("model.tarvo", orderModel());
    const RunResult r = box.run({"-d", "input.tarvo", "model.tarvo"});
    EXPECT_EQ(r.status, 2);
    std::string notices;
    for (std::uint64_t parse = 0; parse < allowed; ++parse) notices += "[Unit: shared.unit]\n";
    EXPECT_EQ(r.err, notices +
                         "*** [1] ERROR: in Tarvo file near line 2\n"
                         "*** Too many categories name the same unit file : \"shared.unit\"\n"
                         "*** Cannot continue - aborting parse...\n" +
                         kInputFailed + kFinished);
    EXPECT_EQ(box.read("Kelvane.out"), "Reading \"input.tarvo\" ...\n");
}

// Permission bits stop only users other than root.
TEST(BadInputCli, ModelFileWithoutReadPermission) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permission bits";
    Sandbox box;
    box.write("model.tarvo", orderModel());
    box.write("locked.tarvo", orderModel());
    chmod((box.dir() / "locked.tarvo").c_str(), 0);
    const RunResult r = box.run({"locked.tarvo", "model.tarvo"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "[Error] *** Error: cannot open input file 'locked.tarvo'\n");
    EXPECT_EQ(box.read("Kelvane.out"), "");
}

}  // namespace
}  // namespace kelvane::cli
