// kelvane-diff's form of a read's diagnostics: each line of a diagnostic's
// fixed text begins with the name of the file it belongs to (the model as
// the command line or git names it, or a unit file as it was opened), shown
// as a terminal can take it, and ": ". The form of one diagnostic is made in
// one place, diagnosticLines().
#pragma once

#include <string>
#include <string_view>

#include "reader/diagnostic.h"

namespace kelvane {

// The lines of one diagnostic of the model shown as `modelName`.
std::string diagnosticLines(const Diagnostic& diagnostic, std::string_view modelName);

// The lines of all of a read's diagnostics, in order; unit notices only when
// `unitNotices`.
std::string diagnosticLines(const Diagnostics& diagnostics, std::string_view modelName,
                            bool unitNotices);

}  // namespace kelvane
