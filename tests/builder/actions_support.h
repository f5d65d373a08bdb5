// A building context on an empty model whose diagnostics are kept, and the
// text of the kind-check diagnostic the model actions print.
#pragma once

#include <sstream>
#include <string>

#include "builder/model_actions.h"
#include "model/design.h"
#include "reader/reader_diagnostics.h"
#include "support/printed_diagnostics.h"

namespace kelvane::testing {

struct Actions {
    // What the actions reported, as kelvane prints it.
    std::string errors() const { return printed(diagnostics.list()).errors; }

    ReaderDiagnostics diagnostics;
    Design design;
    ModelActions actions{design, diagnostics, 10};
};

inline std::string unexpected(int location, const std::string& expected,
                              const std::string& actual) {
    return "*** [1] ERROR: Unexpected object type (near Tarvo line 0)\n"
           "*** Occurred in tarvord3 at line #" +
           std::to_string(location) + " :  Expected a \"" + expected + "\", got a \"" + actual +
           "\"\n*** Cannot continue - aborting parse...\n";
}

}  // namespace kelvane::testing
