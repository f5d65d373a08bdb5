#include "driver/run_driver.h"

#include <fstream>
#include <iostream>

#include "driver/argument_list.h"
#include "driver/comparison_run.h"
#include "driver/notifier.h"
#include "driver/options.h"
#include "driver/program_identity.h"
#include "driver/run_settings.h"
#include "session/process_setup.h"

namespace kelvane {

int runProgram(int argc, char** argv) {
    prepareProcess();
    ArgumentList arguments(argc, argv);
    Notifier notifier(std::cerr);
    if (arguments.count() == 0) {
        // Before the log is opened: always a box, and no log file is created.
        notifier.showUsage();
        return 3;
    }

    RunSettings settings;
    // A text file, appended to: CR LF line ends on Windows, as its other text files have.
    std::ofstream log(std::string(identity::kLogFileName), std::ios::out | std::ios::app);
    if (!log) {
        notifier.box("Error: cannot open log file", "Error", kStyleStop);
        return 2;
    }
    notifier.setLog(&log);

    if (auto status = readOptions(arguments, settings, notifier)) return *status;
    return runAfterOptions(settings, notifier, ModelRelease::kAtExit);
}

}  // namespace kelvane
