// The run after the options: the report file, both models read and compared,
// the verdict and the differences, the finished notice and the exit status.
#pragma once

#include <ostream>

#include "driver/notifier.h"
#include "driver/run_settings.h"

namespace kelvane {

enum RunStatus : int { kModelsDiffer = 0, kModelsIdentical = 1, kRunFailed = 2 };

struct RunOutcome {
    int status = kRunFailed;
    // False when the run stopped before the finished notice is due.
    bool finished = true;
};

// Reads both models named in `settings` and writes the comparison to `report`.
RunOutcome runComparison(const RunSettings& settings, std::ostream& report, Notifier& notifier);

// Everything after the options; returns the exit status.
int runAfterOptions(const RunSettings& settings, Notifier& notifier);

}  // namespace kelvane
