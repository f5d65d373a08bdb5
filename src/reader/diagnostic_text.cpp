/*
 * Builds the fixed text of a diagnostic by its kind and writes it to one of two streams, chosen by
 * isParserMessage. The two fatal kinds have their own builders and end in the same abort line.
 * Class names, details and unit paths go through visibleText, other messages are inserted as they
 * are.
 */
#include "reader/diagnostic_text.h"

#include "foundation/visible_text.h"
#include "reader/reader_messages.h"

namespace kelvane {
namespace {

constexpr std::string_view kAbortLine = "*** Cannot continue - aborting parse...\n";

std::string fatalAtText(const Diagnostic& d) {
    std::string text = "*** [" + std::to_string(d.number) + "] ERROR: " + d.message +
                       " (near Tarvo line " + std::to_string(d.quotedLine()) + ")\n";
    text += "*** Occurred in " + d.sourceUnit + " at line #" + std::to_string(d.location);
    // Each class is optional and brings its own separator, so the line stays well formed with
    // either one absent.
    if (d.expectedClass) text += " :  Expected a \"" + visibleText(*d.expectedClass) + '"';
    if (d.actualClass) text += ", got a \"" + visibleText(*d.actualClass) + '"';
    return text + "\n" + std::string(kAbortLine);
}

std::string fatalText(const Diagnostic& d) {
    std::string text = "*** [" + std::to_string(d.number) + "] ERROR: in Tarvo file near line " +
                       std::to_string(d.quotedLine()) + "\n*** " + d.message;
    // The detail is a name or path from the model.
    if (d.detail) text += " : \"" + visibleText(*d.detail) + '"';
    return text + "\n" + std::string(kAbortLine);
}

}  // namespace

std::string diagnosticText(const Diagnostic& d) {
    switch (d.kind) {
        case DiagnosticKind::kParserStop:
            return "Parser cannot continue: " + d.message + " near line #" +
                   std::to_string(d.quotedLine()) + "\n";
        case DiagnosticKind::kFatalAt: return fatalAtText(d);
        case DiagnosticKind::kFatal: return fatalText(d);
        case DiagnosticKind::kUnitNotice: return "[Unit: " + visibleText(d.message) + "]\n";
        case DiagnosticKind::kOutOfMemory: return std::string(kOutOfMemory) + "\n";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

void writeDiagnostics(const Diagnostics& diagnostics, std::ostream& parserMessages,
                      std::ostream& errors) {
    for (const Diagnostic& diagnostic : diagnostics) {
        std::ostream& to = isParserMessage(diagnostic) ? parserMessages : errors;
        // Flushing after each text keeps the order found when both streams lead to the same place.
        to << diagnosticText(diagnostic) << std::flush;
    }
}

}  // namespace kelvane
