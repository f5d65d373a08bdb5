// The run after the options: the report file, both models read and compared,
// the verdict and the differences, the finished notice and the exit status.
#pragma once

#include "driver/notifier.h"
#include "driver/run_settings.h"
#include "session/kept_models.h"
#include "session/report_file.h"

namespace kelvane {

enum RunStatus : int { kModelsDiffer = 0, kModelsIdentical = 1, kRunFailed = 2 };

struct RunOutcome {
    int status = kRunFailed;
    // False when the run stopped before the finished notice is due.
    bool finished = true;
    // False when the run ended before it had anything to report, or must
    // not replace the report's target: an existing file then stays as it was.
    bool reportWritten = true;
};

// Reads both models named in `settings` and writes the comparison to `report`.
RunOutcome runComparison(const RunSettings& settings, ReportFile& report, Notifier& notifier,
                         ModelRelease release = ModelRelease::kWithRun);

// Everything after the options; returns the exit status.
int runAfterOptions(const RunSettings& settings, Notifier& notifier,
                    ModelRelease release = ModelRelease::kWithRun);

}  // namespace kelvane
