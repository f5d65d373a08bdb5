// The two things kelvane-modelgen does: write a model, and write a revised copy
// of one it wrote before.
#pragma once

#include <iosfwd>

#include "options.h"

namespace kelvane::modelgen {

// Each returns the exit status; the line about what was written goes to `out`,
// problems to `err`.
int generateModel(const Options& options, std::ostream& out, std::ostream& err);
int reviseModel(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kelvane::modelgen
