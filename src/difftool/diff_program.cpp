#include "difftool/diff_program.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "difftool/diff_messages.h"
#include "difftool/diff_options.h"
#include "difftool/diff_run.h"
#include "foundation/platform_files.h"
#include "session/process_setup.h"
#include "session/program_version.h"

namespace kelvane {
namespace {

// NO_COLOR set and not empty asks for no colour (no-color.org).
bool colourRefused() {
    // An empty value counts as unset, so NO_COLOR= leaves colour alone.
    const char* value = std::getenv("NO_COLOR");
    return value != nullptr && *value != '\0';
}

// What was to be printed could not be.
int outputFailed() {
    std::cerr << kDiffProgramName << ": cannot write output " << singleQuoted("-") << '\n';
    return kDiffTrouble;
}

}  // namespace

int runDiffProgram(int argc, char** argv) {
    const ClosedStandardDescriptors closed = prepareProcess();
    // Only C++ streams write to the standard streams here.
    std::ios::sync_with_stdio(false);
    // A standard output that the caller closed takes nothing: a write to it
    // fails, while its descriptor stays on the null device so that no file
    // opened later takes its number. A run that prints nothing (-q) needs none.
    if (closed.output) std::cout.setstate(std::ios::badbit);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0),
                                             argv + (argc > 0 ? argc : 0));
    const DiffCommandLine commandLine = parseDiffCommandLine(arguments);
    switch (commandLine.action) {
        case DiffCommandLine::Action::kHelp:
            std::cout << diffHelpText() << std::flush;
            return std::cout ? kDiffIdentical : outputFailed();
        case DiffCommandLine::Action::kVersion:
            std::cout << kDiffProgramName << ' ' << identity::kVersion << '\n' << std::flush;
            return std::cout ? kDiffIdentical : outputFailed();
        case DiffCommandLine::Action::kError:
            std::cerr << kDiffProgramName << ": " << commandLine.error << '\n'
                      << "Try '" << kDiffProgramName << " --help' for more information.\n";
            return kDiffTrouble;
        case DiffCommandLine::Action::kRun: break;
    }
    return runDiff(commandLine.settings, std::cout, std::cerr,
                   standardOutputIsTerminal() && !colourRefused());
}

}  // namespace kelvane
