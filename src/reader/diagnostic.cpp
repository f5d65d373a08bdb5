/*
 * Stores diagnostics, overwriting whatever file each one arrived with.
 */
#include "reader/diagnostic.h"

#include <utility>

namespace kelvane {

void Diagnostics::add(Diagnostic diagnostic) {
    diagnostic.file = file_;
    list_.push_back(std::move(diagnostic));
}

}  // namespace kelvane
