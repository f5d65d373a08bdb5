/*
 * Writes to two captured streams in turn and replays them, once into a single stream to show the
 * order and once into two to show the separation.
 */
#include "driver/captured_output.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// What a terminal would show: both streams into one, in replay order.
TEST(CapturedOutput, ReplaysBothStreamsInTheOrderWritten) {
    kelvane::CapturedOutput captured;
    captured.out() << "Parser cannot continue: Syntax error near line #3\n";
    captured.err() << "[Unit: a.unit]\n" << std::flush;
    captured.err() << "*** Cannot continue" << '\n';
    captured.out() << 'x' << 42 << '\n';

    std::ostringstream both;
    captured.replay(both, both);
    EXPECT_EQ(both.str(),
              "Parser cannot continue: Syntax error near line #3\n[Unit: a.unit]\n"
              "*** Cannot continue\nx42\n");

    // Replays a second time: the first replay must not have used up the captured text.
    std::ostringstream out, err;
    captured.replay(out, err);
    EXPECT_EQ(out.str(), "Parser cannot continue: Syntax error near line #3\nx42\n");
    EXPECT_EQ(err.str(), "[Unit: a.unit]\n*** Cannot continue\n");
}

}  // namespace
