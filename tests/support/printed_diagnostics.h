// A read's diagnostics as kelvane prints them, parser messages and the rest
// apart, for tests that hold a read to its exact texts.
#pragma once

#include <sstream>
#include <string>

#include "reader/diagnostic_text.h"

namespace kelvane::testing {

struct PrintedDiagnostics {
    std::string messages;  // what goes to standard output
    std::string errors;    // what goes to standard error
};

inline PrintedDiagnostics printed(const Diagnostics& diagnostics) {
    std::ostringstream messages;
    std::ostringstream errors;
    writeDiagnostics(diagnostics, messages, errors);
    return {messages.str(), errors.str()};
}

// Both in one text, in the order they were found.
inline std::string printedTogether(const Diagnostics& diagnostics) {
    std::ostringstream all;
    writeDiagnostics(diagnostics, all, all);
    return all.str();
}

}  // namespace kelvane::testing
