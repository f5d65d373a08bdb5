// Reading the command line into the run settings, with the notices and exit
// statuses of a bad, help or version request.
#pragma once

#include <optional>

#include "driver/argument_list.h"
#include "driver/notifier.h"
#include "driver/run_settings.h"

namespace kelvane {

// Fills `settings` from `arguments`. Returns the exit status when the process
// must end here (2 for an error, 3 for -h or -v); nothing when the run goes on.
std::optional<int> readOptions(const ArgumentList& arguments, RunSettings& settings,
                               Notifier& notifier);

// The -z text after the letter: blanks, an optional sign, digits up to the
// first non-digit; no digits reads as 0, and values saturate at the int range.
long parseDictionarySize(std::string_view text);

}  // namespace kelvane
