/*
 * Checks how ReaderDiagnostics counts and words its reports. The tests report errors and warnings,
 * render the list with printed() and compare the text. The number in brackets is the running
 * message count, which warnings raise without adding to the list and restart() sets back to 0. The
 * Tarvo line comes from the lexer given as line source and is 0 without one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "reader/reader_diagnostics.h"
#include "reader/tarvo_lexer.h"
#include "support/printed_diagnostics.h"

using kelvane::ReaderDiagnostics;
using kelvane::testing::printed;

namespace {

struct FatalAtCase {
    const char* name;
    // An absent class leaves its part out of the message, but an empty one is still printed: the
    // "actual only" case ends in got a "".
    std::optional<std::string_view> expected;
    std::optional<std::string_view> actual;
    const char* locationLine;
};

TEST(ReaderDiagnostics, FatalWithLocation) {
    const FatalAtCase cases[] = {
        {"both classes", "ComponentView", "Token",
         "*** Occurred in tarvord2 at line #17 :  Expected a \"ComponentView\", got a \"Token\"\n"},
        {"expected only", "Class", std::nullopt,
         "*** Occurred in tarvord2 at line #17 :  Expected a \"Class\"\n"},
        {"actual only", std::nullopt, "", "*** Occurred in tarvord2 at line #17, got a \"\"\n"},
        {"neither", std::nullopt, std::nullopt, "*** Occurred in tarvord2 at line #17\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReaderDiagnostics diagnostics;
        // The 17 is printed as given in the "Occurred" line. It is separate from the Tarvo line,
        // which is 0 here because no line source is set.
        diagnostics.reportFatalAt(kelvane::kUnexpectedObjectType, kelvane::kUnitDiagramBuilding, 17,
                                  c.expected, c.actual);
        EXPECT_EQ(printed(diagnostics.list()).errors,
                  std::string("*** [1] ERROR: Unexpected object type (near Tarvo line 0)\n") +
                      c.locationLine + "*** Cannot continue - aborting parse...\n");
        EXPECT_TRUE(diagnostics.aborted());
    }
}

TEST(ReaderDiagnostics, FatalWithAndWithoutDetail) {
    ReaderDiagnostics diagnostics;
    diagnostics.reportFatal(kelvane::kUnsupportedVersion, std::nullopt);
    diagnostics.reportFatal(kelvane::kCouldNotOpenFile, "units/Logical View.unit");
    EXPECT_EQ(printed(diagnostics.list()).errors,
              "*** [1] ERROR: in Tarvo file near line 0\n"
              "*** Unsupported version of Tarvo\n"
              "*** Cannot continue - aborting parse...\n"
              "*** [2] ERROR: in Tarvo file near line 0\n"
              "*** Could not open file : \"units/Logical View.unit\"\n"
              "*** Cannot continue - aborting parse...\n");
}

TEST(ReaderDiagnostics, WarningsAreCountedSilentlyAndRestartResets) {
    std::istringstream model("(\n\n(\n");
    kelvane::TarvoLexer lexer(model);
    ReaderDiagnostics diagnostics;
    diagnostics.setLineSource(&lexer);
    diagnostics.reportWarning(kelvane::kUnsupportedStatement);
    // The second of two warnings, so the fatal report below is numbered 3 although it is the first
    // entry in the list.
    diagnostics.reportWarning(kelvane::kInvalidHasBy, "by value");
    EXPECT_TRUE(diagnostics.list().empty());
    EXPECT_FALSE(diagnostics.aborted());
    lexer.nextToken();
    lexer.nextToken();
    diagnostics.reportFatal(kelvane::kInvalidClassType, std::nullopt);
    EXPECT_EQ(printed(diagnostics.list()).errors,
              "*** [3] ERROR: in Tarvo file near line 2\n"
              "*** Invalid class type\n"
              "*** Cannot continue - aborting parse...\n");
    EXPECT_EQ(diagnostics.messageCount(), 3);
    EXPECT_TRUE(diagnostics.aborted());

    diagnostics.restart();
    EXPECT_EQ(diagnostics.messageCount(), 0);
    EXPECT_FALSE(diagnostics.aborted());
    diagnostics.reportFatalAt(kelvane::kUnexpectedObjectType, kelvane::kUnitModelBuilding, 4,
                              "Class", "Token");
    // Only the last report is compared, whatever stands before it. Its number is 1 again while its
    // line is still 2, so restart() resets the count but keeps the line source.
    const std::string err = printed(diagnostics.list()).errors;
    EXPECT_EQ(err.substr(err.rfind("*** [")),
              "*** [1] ERROR: Unexpected object type (near Tarvo line 2)\n"
              "*** Occurred in tarvord3 at line #4 :  Expected a \"Class\", got a \"Token\"\n"
              "*** Cannot continue - aborting parse...\n");
}

}  // namespace
