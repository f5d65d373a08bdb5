#include "session/captured_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

    std::ostringstream out, err;
    captured.replay(out, err);
    EXPECT_EQ(out.str(), "Parser cannot continue: Syntax error near line #3\nx42\n");
    EXPECT_EQ(err.str(), "[Unit: a.unit]\n*** Cannot continue\n");
}

// The file each message belongs to changes between the messages, as it
// changed while they were written.
TEST(CapturedOutput, ReplaysTheChangesOfFileInPlace) {
    kelvane::CapturedOutput captured;
    const std::string unit = "units/a.unit";
    captured.err() << "[Unit: units/a.unit]\n";
    captured.noteFile(&unit);
    captured.out() << "Parser cannot continue: Syntax error near line #3\n";
    captured.noteFile(nullptr);
    captured.err() << "*** Out of memory\n";

    std::ostringstream both;
    captured.replay(both, both, [&](const std::string* unitFile) {
        both << "<" << (unitFile != nullptr ? *unitFile : "model") << ">";
    });
    EXPECT_EQ(both.str(),
              "[Unit: units/a.unit]\n<units/a.unit>Parser cannot continue: Syntax error near line #3\n"
              "<model>*** Out of memory\n");
    // Without anyone to tell, the text alone.
    std::ostringstream text;
    captured.replay(text, text);
    EXPECT_EQ(text.str(),
              "[Unit: units/a.unit]\nParser cannot continue: Syntax error near line #3\n*** Out of memory\n");
}

}  // namespace
