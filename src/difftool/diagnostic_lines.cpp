/*
 * Turns diagnostics into output lines, each prefixed with the diagnostic's file, or with the model
 * name when it has none. The list overload joins the single results and drops unit notices unless
 * `unitNotices` is set.
 */
#include "difftool/diagnostic_lines.h"

#include "foundation/visible_text.h"
#include "reader/diagnostic_text.h"

namespace kelvane {

std::string diagnosticLines(const Diagnostic& diagnostic, std::string_view modelName) {
    // A path from the model, shown as a terminal can take it.
    const std::string prefix =
        visibleText(diagnostic.file.empty() ? modelName : diagnostic.file) + ": ";
    const std::string text = diagnosticText(diagnostic);
    std::string lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        // `end` lies past the newline, so each piece keeps its own: with prefix "m: ", "a\nb"
        // becomes "m: a\nm: b" and gets its final newline below.
        end = end == std::string::npos ? text.size() : end + 1;
        lines += prefix;
        lines.append(text, start, end - start);
        start = end;
    }
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
    return lines;
}

std::string diagnosticLines(const Diagnostics& diagnostics, std::string_view modelName,
                            bool unitNotices) {
    std::string lines;
    for (const Diagnostic& diagnostic : diagnostics) {
        if (diagnostic.kind == DiagnosticKind::kUnitNotice && !unitNotices) continue;
        lines += diagnosticLines(diagnostic, modelName);
    }
    return lines;
}

}  // namespace kelvane
