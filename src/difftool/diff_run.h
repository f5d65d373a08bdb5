// One run of kelvane-diff after its command line: both models read and
// compared, the outcome written as text or JSON, and diff's exit status.
#pragma once

#include <ostream>

#include "difftool/diff_settings.h"

namespace kelvane {

enum DiffStatus : int { kDiffIdentical = 0, kDiffDifferent = 1, kDiffTrouble = 2 };

// `out` and `err` are the standard output and error; `colourWanted` is what
// --color=auto decides for standard output (a terminal, and NO_COLOR unset).
int runDiff(const DiffSettings& settings, std::ostream& out, std::ostream& err, bool colourWanted);

}  // namespace kelvane
