// Running out of memory is a failed run with its notice and status 2, never an
// abort: a model too big for a lowered address-space limit, on either side.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/cli_support.h"
#include "support/program_texts.h"

// The sanitizers reserve far more address space than any limit here allows.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KELVANE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KELVANE_SANITIZED 1
#endif
#endif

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
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS(
        "ulimit -v would limit Wine, which reserves more than the limit itself");
#ifdef KELVANE_SANITIZED
    GTEST_SKIP() << "the sanitizers cannot run under an address-space limit";
#endif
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

}  // namespace
}  // namespace kelvane::cli
