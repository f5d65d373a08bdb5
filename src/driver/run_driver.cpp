#include "driver/run_driver.h"

#include <fstream>
#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "driver/argument_list.h"
#include "driver/comparison_run.h"
#include "driver/notifier.h"
#include "driver/options.h"
#include "driver/program_identity.h"
#include "driver/run_settings.h"
#include "foundation/platform_files.h"

namespace kelvane {

namespace {

// What reaches malloc (the large blocks, or every allocation in a build
// without the executable's own heap) would grow its heaps a few pages at a
// time, a system call each (one per page in the heap of the second reading
// thread); larger steps cost only address space, since untouched pages take
// no memory.
void growHeapsInLargeSteps() {
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

}  // namespace

int runProgram(int argc, char** argv) {
    openClosedStandardDescriptors();
    growHeapsInLargeSteps();
    ArgumentList arguments(argc, argv);
    Notifier notifier(std::cerr);
    if (arguments.count() == 0) {
        // Before the log is opened: always a box, and no log file is created.
        notifier.showUsage();
        return 3;
    }

    RunSettings settings;
    std::ofstream log(std::string(identity::kLogFileName), std::ios::out | std::ios::app | std::ios::binary);
    if (!log) {
        notifier.box("Error: cannot open log file", "Error", kStyleStop);
        return 2;
    }
    notifier.setLog(&log);

    if (auto status = readOptions(arguments, settings, notifier)) return *status;
    return runAfterOptions(settings, notifier, ModelRelease::kAtExit);
}

}  // namespace kelvane
