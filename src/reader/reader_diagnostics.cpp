/*
 * Numbers the problems met during a read and collects the fatal ones. Warnings and fatal reports
 * share one counter, raised before the diagnostic is built: after two warnings, the first fatal
 * report carries number 3. A fatal report also sets the abort flag, which stays set until the
 * restart. Unit notices join the same list without touching counter or flag.
 */
#include "reader/reader_diagnostics.h"

#include <limits>

#include "reader/tarvo_lexer.h"

namespace kelvane {

void ReaderDiagnostics::setLineSource(const TarvoLexer* lexer) { lineSource_ = lexer; }

// The list and the line source are kept, so earlier diagnostics survive a restart.
void ReaderDiagnostics::restart() {
    messageCount_ = 0;
    aborted_ = false;
}

Diagnostic ReaderDiagnostics::here(DiagnosticKind kind, std::string_view message) const {
    Diagnostic diagnostic;
    diagnostic.kind = kind;
    diagnostic.message = std::string(message);
    if (lineSource_ != nullptr) {
        // The sum is formed in 64 bits, so a 32-bit counter at its maximum would not overflow.
        diagnostic.line = std::int64_t{lineSource_->lineNumber()} + 1;
        diagnostic.column = lineSource_->columnNumber();
    }
    diagnostic.number = messageCount_;
    return diagnostic;
}

void ReaderDiagnostics::count() {
    // Stops at the largest int, as signed overflow is undefined; later diagnostics then repeat
    // that number.
    if (messageCount_ < std::numeric_limits<int>::max()) ++messageCount_;
}

void ReaderDiagnostics::reportFatalAt(std::string_view message, std::string_view sourceUnit,
                                      int location, std::optional<std::string_view> expectedClass,
                                      std::optional<std::string_view> actualClass) {
    count();
    Diagnostic diagnostic = here(DiagnosticKind::kFatalAt, message);
    diagnostic.sourceUnit = std::string(sourceUnit);
    diagnostic.location = location;
    if (expectedClass) diagnostic.expectedClass = std::string(*expectedClass);
    if (actualClass) diagnostic.actualClass = std::string(*actualClass);
    list_.add(std::move(diagnostic));
    aborted_ = true;
}

void ReaderDiagnostics::reportFatal(std::string_view message,
                                    std::optional<std::string_view> detail) {
    count();
    Diagnostic diagnostic = here(DiagnosticKind::kFatal, message);
    if (detail) diagnostic.detail = std::string(*detail);
    list_.add(std::move(diagnostic));
    aborted_ = true;
}

void ReaderDiagnostics::reportWarning(std::string_view /*message*/,
                                      std::optional<std::string_view> /*detail*/) {
    // The abort flag is left as it was.
    count();
}

void ReaderDiagnostics::noteUnit(std::string_view path) {
    Diagnostic diagnostic;
    diagnostic.kind = DiagnosticKind::kUnitNotice;
    diagnostic.severity = Severity::kNote;
    diagnostic.message = std::string(path);
    list_.add(std::move(diagnostic));
}

}  // namespace kelvane
