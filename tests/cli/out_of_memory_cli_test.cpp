// Running out of memory is a failed run with its notice and status 2, never an
// abort: a model too big for a lowered address-space limit, on either side;
// and what costs no memory in a model file costs none in a unit file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/cli_support.h"
#include "support/program_texts.h"

namespace kelvane::cli {
namespace {

// About 75 MB: a run on small models fits, one on kBigClasses classes does not.
const std::string kMemoryLimit = "ulimit -v 76800";
constexpr int kBigClasses = 400000;

std::string modelOf(int classes) {
    std::ostringstream model;
    model << "(object Tarvo version 40)\n(object Design \"D\" root_category (object Class_Category "
             "\"Logical View\" logical_models (list unit_reference_list\n";
    for (int i = 0; i < classes; ++i) model << "(object Class \"c" << i << "\")\n";
    model << ")))\n";
    return model.str();
}

TEST(OutOfMemoryCli, AModelTooBigIsAFailedReadOnEitherSide) {
    KELVANE_SKIP_FOR_MEMORY_LIMITS();
    Sandbox box;
    box.write("small.tarvo", modelOf(1));
    box.write("big.tarvo", modelOf(kBigClasses));

    // The limit alone does not fail a run.
    EXPECT_EQ(box.run({"-B", "small.tarvo", "small.tarvo"}, kMemoryLimit).status, 1);

    struct Case {
        const char* input;
        const char* reference;
        const char* failedRead;
    };
    const Case cases[] = {
        {"big.tarvo", "small.tarvo", "*** Error: Read of input model failed."},
        {"small.tarvo", "big.tarvo", "*** Error: Read of reference model failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        box.write("kelvane.log", "");
        const RunResult batch = box.run({"-B", c.input, c.reference}, kMemoryLimit);
        EXPECT_EQ(batch.status, 2);
        EXPECT_EQ(batch.err, "*** Out of memory: the model does not fit\n");
        const std::string log = box.read("kelvane.log");
        EXPECT_TRUE(log.ends_with(std::string(c.failedRead) + "\n")) << log;

        const RunResult shown = box.run({c.input, c.reference}, kMemoryLimit);
        EXPECT_EQ(shown.status, 2);
        EXPECT_EQ(shown.err, "*** Out of memory: the model does not fit\n[Error] " +
                                 std::string(c.failedRead) + "\n" + test::kFinished);
    }
}

// A gigabyte of NULs in a string (a hole: the file takes a few kilobytes on
// disk) is read through in a model file; as the text of a unit file it was
// once held whole, twice over while it grew.
TEST(OutOfMemoryCli, AHoleInAUnitFileCostsNoMoreThanInTheModelFile) {
    KELVANE_SKIP_FOR_MEMORY_LIMITS();
    constexpr std::uintmax_t kHole = std::uintmax_t{1} << 30;
    Sandbox box;
    const auto withHole = [&](const std::string& name, const std::string& head,
                              const std::string& tail) {
        box.write(name, head);
        std::filesystem::resize_file(box.dir() / name, head.size() + kHole);
        std::ofstream(box.dir() / name, std::ios::binary | std::ios::app) << tail;
    };
    const std::string header = "(object Tarvo version 40)\n";
    const std::string category = "(object Class_Category \"Loans\" documentation \"kept";
    withHole("hole.unit", header + category, "\")\n");
    withHole("inline.tarvo",
             header +
                 "(object Design \"D\" root_category (object Class_Category \"Logical View\" "
                 "logical_models (list unit_reference_list " +
                 category,
             "\"))))\n");
    box.write("unit.tarvo",
              header +
                  "(object Design \"D\" root_category (object Class_Category \"Logical View\" "
                  "logical_models (list unit_reference_list (object Class_Category \"Loans\" "
                  "is_unit TRUE file_name \"hole.unit\"))))\n");

    const RunResult diff = box.runProgram(KELVANE_DIFF_BINARY,
                                          {"--units", "unit.tarvo", "inline.tarvo"}, kMemoryLimit);
    EXPECT_EQ(diff.status, 0);
    EXPECT_EQ(diff.out, "kelvane-diff unit.tarvo inline.tarvo\nModels are identical\n");
    EXPECT_EQ(diff.err, "");
    const RunResult run = box.run({"-B", "-d", "inline.tarvo", "unit.tarvo"}, kMemoryLimit);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "[Unit: hole.unit]\n");
}

}  // namespace
}  // namespace kelvane::cli
