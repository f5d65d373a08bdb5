// Whole runs of the program on model files: the report, the log, the notices
// and the exit status of each way a run can end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "support/program_texts.h"

namespace kelvane::cli {
namespace {

using test::kDuplicateCategory;
using test::kFinished;
using test::kInputFailed;
using test::kUsage;

// The file names are part of the text, so it fits runs given exactly input.tarvo and
// reference.tarvo.
const std::string kReadingBoth =
    "Reading \"input.tarvo\" ...\n"
    "Reading \"reference.tarvo\" (reference model) ...\n"
    "Comparing model 'input.tarvo' to reference model 'reference.tarvo'...\n";

// Built from kReadingBoth when the program starts, so it has to stay below it: constants of one
// source file are initialised in the order they are written.
const std::string kOrderReport = kReadingBoth +
                                 "There are differences - outputing results...\n"
                                 "Category \"<Root>\" (Public) Modified\n"
                                 "   Class \"Invoice\" (Public) Deleted\n"
                                 "   Class \"Order\" (Public) Modified\n"
                                 "      Attribute <Documentation> changed\n"
                                 "      Operation \"cancel\" Added\n"
                                 "\n"
                                 "Done.\n";

// Stream buffer iterators skip no white space and the stream is binary, so the model reaches the
// sandbox byte for byte. A file that cannot be opened gives an empty string.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(KELVANE_TEST_DATA) + "/cli/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One command line and what it must leave behind. In the optional fields an empty string is still
// an expectation, compared with the file's content, while std::nullopt means there is no content
// to compare.
struct RunCase {
    const char* title;
    std::vector<std::string> args;
    int status;
    std::string err;
    // The report file's content; none when it must not exist.
    std::optional<std::string> report;
    // The log's content, when checked.
    std::optional<std::string> log;
    // Standard output, kept apart from err because a syntax error of the parser goes here while
    // the program's notices go to standard error.
    std::string out;
};

TEST(RunCli, EachWayARunEnds) {
    const RunCase cases[] = {
        {"identical models",
         {"reference.tarvo", "copy.tarvo"},
         1,
         kFinished,
         "Reading \"reference.tarvo\" ...\n"
         "Reading \"copy.tarvo\" (reference model) ...\n"
         "Comparing model 'reference.tarvo' to reference model 'copy.tarvo'...\n"
         "Models are identical\n"
         "Done.\n",
         "",
         ""},
        {"models that differ",
         {"input.tarvo", "reference.tarvo"},
         0,
         kFinished,
         kOrderReport,
         "",
         ""},
        {"reference file missing",
         {"input.tarvo", "absent.tarvo"},
         2,
         "[Error] *** Error: cannot open input file 'absent.tarvo'\n",
         "",
         std::nullopt,
         ""},
        {"input model fails to read",
         {"duplicate.tarvo", "reference.tarvo"},
         2,
         kDuplicateCategory + kInputFailed + kFinished,
         "Reading \"duplicate.tarvo\" ...\n",
         std::nullopt,
         ""},
        {"reference model fails to read",
         {"input.tarvo", "truncated.tarvo"},
         2,
         "[Error] *** Error: Read of reference model failed.\n" + kFinished,
         "Reading \"input.tarvo\" ...\nReading \"truncated.tarvo\" (reference model) ...\n",
         std::nullopt,
         "Parser cannot continue: Syntax error near line #4\n"},
        // The reference model is read alongside the input model; when the input
        // fails, nothing of the reference's read may show.
        {"both models fail to read",
         {"duplicate.tarvo", "truncated.tarvo"},
         2,
         kDuplicateCategory + kInputFailed + kFinished,
         "Reading \"duplicate.tarvo\" ...\n",
         std::nullopt,
         ""},
        {"one file name only",
         {"input.tarvo"},
         2,
         "[Error] *** Error: missing arguments\n[Usage] " + kUsage + "\n",
         "",
         std::nullopt,
         ""},
        {"list requested",
         {"-l", "input.tarvo"},
         2,
         "Sorry, function unavailable.\n" + kFinished,
         "",
         std::nullopt,
         ""},
        {"report on a full device",
         {"-o", "/dev/full", "input.tarvo", "reference.tarvo"},
         2,
         "[Error] *** Error: cannot write output file '/dev/full'\n" + kFinished,
         std::nullopt,
         std::nullopt,
         ""},
        {"report in a missing folder",
         {"-o", "missing/report.txt", "input.tarvo", "reference.tarvo"},
         2,
         "[Error] *** Error: cannot create output file'missing/report.txt'\n",
         std::nullopt,
         std::nullopt,
         ""},
        {"batch mode",
         {"-B", "input.tarvo", "reference.tarvo"},
         0,
         "",
         kOrderReport,
         "+++ Reading \"input.tarvo\" ...\n"
         "+++ Reading \"reference.tarvo\" (reference model) ...\n"
         "Comparing model 'input.tarvo' to reference model 'reference.tarvo'...\n"
         "There are differences - outputing results...\n",
         ""},
        {"batch mode, identical models",
         {"-B", "reference.tarvo", "copy.tarvo"},
         1,
         "",
         std::nullopt,
         "+++ Reading \"reference.tarvo\" ...\n"
         "+++ Reading \"copy.tarvo\" (reference model) ...\n"
         "Comparing model 'reference.tarvo' to reference model 'copy.tarvo'...\n"
         "Models are identical\n",
         ""},
        {"batch mode, failed read",
         {"-B", "duplicate.tarvo", "reference.tarvo"},
         2,
         kDuplicateCategory,
         "Reading \"duplicate.tarvo\" ...\n",
         "+++ Reading \"duplicate.tarvo\" ...\n*** Error: Read of input model failed.\n",
         ""},
    };
    for (const RunCase& c : cases) {
        // /dev/full is POSIX's.
        const bool posixOnly = std::find(c.args.begin(), c.args.end(), "/dev/full") != c.args.end();
        if (kWindowsPrograms && posixOnly) continue;
        SCOPED_TRACE(c.title);
        Sandbox box;
        box.write("input.tarvo", fixture("order_input.tarvo"));
        box.write("reference.tarvo", fixture("order_reference.tarvo"));
        box.write("copy.tarvo", fixture("order_reference.tarvo"));
        box.write("duplicate.tarvo", fixture("duplicate_category.tarvo"));
        box.write("truncated.tarvo", fixture("truncated.tarvo"));

        RunResult r = box.run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, c.out);
        if (c.report) {
            EXPECT_EQ(box.read("Kelvane.out"), *c.report);
        } else if (c.args.front() == "-o") {
            EXPECT_FALSE(box.exists("Kelvane.out"));
        }
        if (c.log) {
            EXPECT_EQ(box.read("kelvane.log"), *c.log);
        }
    }
}

// The example models as input.tarvo (release 2) and reference.tarvo (release 1).
void writeExamplePair(const Sandbox& box) {
    // The later release is the input, so whatever it alone holds is reported as added.
    box.write("input.tarvo", exampleModel("library-v2.tarvo"));
    box.write("reference.tarvo", exampleModel("library-v1.tarvo"));
}

// The report and the log are text files of the platform: CR LF line ends on
// Windows, LF elsewhere, and no other byte differs.
TEST(RunCli, TheReportAndTheLogEndTheirLinesAsThePlatformDoes) {
    const Sandbox box;
    writeExamplePair(box);
    // Batch mode, because the log receives its lines there; a plain run leaves it without text.
    // Status 0 also shows that the models differ, so the report has more than its opening lines.
    ASSERT_EQ(box.run({"-B", "input.tarvo", "reference.tarvo"}).status, 0);
    for (const std::string name : {"Kelvane.out", "kelvane.log"}) {
        const std::string lines = box.read(name);
        // Without several line ends the comparison below would prove little: an empty file would
        // pass it on either platform.
        ASSERT_GT(std::count(lines.begin(), lines.end(), '\n'), 3) << name;
        // The text from read() has to be free of carriage returns, since the expected bytes are
        // made from it by adding them.
        EXPECT_EQ(lines.find('\r'), std::string::npos) << name;
        std::string expected;
        // Rebuilds the stored bytes from the text: on Windows "Done." and a line feed become
        // "Done.", a carriage return and a line feed. A doubled or missing carriage return then
        // differs from what readBytes() finds.
        for (char c : lines) {
            if (c == '\n' && kWindowsPrograms) expected += '\r';
            expected += c;
        }
        EXPECT_EQ(box.readBytes(name), expected) << name;
    }
}

// Windows paths: a drive letter and backslashes in the file names, the report
// name and a path mapping; a unit path's backslashes become slashes, which
// Windows opens as well.
TEST(RunCli, WindowsPathsWithDriveLettersAndBackslashes) {
    if (!kWindowsPrograms) GTEST_SKIP() << "drive letters and backslashes are Windows'";
    Sandbox box;
    // Wine shows the root of the POSIX file system as drive Z:.
    std::string folder = "Z:" + box.dir().string();
    std::replace(folder.begin(), folder.end(), '/', '\\');
    std::filesystem::create_directories(box.dir() / "units");
    std::filesystem::create_directories(box.dir() / "reports");
    box.write("model.tarvo",
              "(object Tarvo version 40)\n"
              "(object Design \"Library\"\n"
              "    root_category (object Class_Category \"Logical View\"\n"
              "        logical_models (list unit_reference_list\n"
              "            (object Class_Category \"Loans\" is_unit TRUE\n"
              "                file_name \"$ROOT\\units\\loans.unit\"))))\n");
    box.write("units/loans.unit",
              "(object Tarvo version 40)\n"
              "(object Class_Category \"Loans\"\n"
              "    logical_models (list unit_reference_list\n"
              "        (object Class \"Loan\")))\n");
    const std::string input = folder + "\\model.tarvo";
    const std::string reference = ".\\model.tarvo";
    const RunResult r = box.run({"-d", "-p", "ROOT=" + folder, "-r", "ROOT=" + folder, "-o",
                                 folder + "\\reports\\out.txt", input, reference});
    EXPECT_EQ(r.status, 1);
    const std::string unitNotice = "[Unit: " + folder + "/units/loans.unit]\n";
    EXPECT_EQ(r.err, unitNotice + unitNotice + kFinished);
    EXPECT_EQ(box.read("reports/out.txt"), identicalReport(input, reference));
}

// A report name beyond ASCII is created under that name and replaced in
// place (on Windows the name passes through the code page of the command
// line and the wide names of the file system).
TEST(RunCli, AReportNameBeyondAsciiIsWrittenAndReplaced) {
    const Sandbox box;
    writeExamplePair(box);
    // Written as UTF-8 bytes, so the name does not depend on the encoding the compiler assumes for
    // this source. A hex escape runs on until a character that is no hex digit; the s and the dot
    // end them here, but a letter from a to f in their place would be swallowed.
    const std::string name = "r\xc3\xa9sum\xc3\xa9.txt";  // résumé.txt
    // The first run creates the report and the second finds it already there.
    for (int run = 0; run < 2; ++run) {
        const RunResult r = box.run({"-o", name, "input.tarvo", "reference.tarvo"});
        EXPECT_EQ(r.status, 0) << r.err;
        // 21 is the length of the expected opening, both quotation marks included.
        EXPECT_EQ(box.read(name).substr(0, 21), "Reading \"input.tarvo\"") << run;
    }
    // Nothing but the models, the log and the report.
    const std::filesystem::directory_iterator files(box.dir());
    // Two models, the log and one report. A second run that wrote under another spelling of the
    // name, or left a temporary file, would raise the count to five.
    EXPECT_EQ(std::distance(begin(files), end(files)), 4);
}

}  // namespace
}  // namespace kelvane::cli
