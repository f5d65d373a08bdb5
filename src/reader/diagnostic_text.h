// The fixed texts of the reader's diagnostics, exactly as the programs have
// always shown them, and kelvane's way of printing a read's diagnostics:
// parser messages to one stream, everything else to the other.
#pragma once

#include <ostream>
#include <string>

#include "reader/diagnostic.h"

namespace kelvane {

// The lines of `diagnostic`, each with its line end. The names and paths it
// quotes from a model are shown with the escapes of foundation/visible_text.h.
std::string diagnosticText(const Diagnostic& diagnostic);

// Whether the diagnostic is a parser message, which goes where the parser's
// messages go (standard output) rather than with the errors.
inline bool isParserMessage(const Diagnostic& diagnostic) {
    return diagnostic.kind == DiagnosticKind::kParserStop;
}

// Writes each diagnostic's text to its stream, in order, flushing after each.
void writeDiagnostics(const Diagnostics& diagnostics, std::ostream& parserMessages,
                      std::ostream& errors);

}  // namespace kelvane
