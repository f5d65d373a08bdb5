#include "reader/reader_diagnostics.h"

#include <limits>

#include "foundation/visible_text.h"
#include "reader/tarvo_lexer.h"

namespace kelvane {
namespace {

constexpr std::string_view kAbortLine = "*** Cannot continue - aborting parse...";

}  // namespace

ReaderDiagnostics::ReaderDiagnostics(std::ostream& err) : err_(err) {}

void ReaderDiagnostics::setLineSource(const TarvoLexer* lexer) { lineSource_ = lexer; }

void ReaderDiagnostics::restart() {
    messageCount_ = 0;
    aborted_ = false;
}

int ReaderDiagnostics::currentLine() const {
    return lineSource_ != nullptr ? lineSource_->lineNumber() : 0;
}

void ReaderDiagnostics::count() {
    if (messageCount_ < std::numeric_limits<int>::max()) ++messageCount_;
}

void ReaderDiagnostics::reportFatalAt(std::string_view message, std::string_view sourceUnit,
                                      int location, std::optional<std::string_view> expectedClass,
                                      std::optional<std::string_view> actualClass) {
    count();
    err_ << "*** [" << messageCount_ << "] ERROR: " << message << " (near Tarvo line "
         << currentLine() << ")\n"
         << std::flush;
    err_ << "*** Occurred in " << sourceUnit << " at line #" << location;
    if (expectedClass) err_ << " : " << " Expected a \"" << visibleText(*expectedClass) << '"';
    if (actualClass) err_ << ", got a \"" << visibleText(*actualClass) << '"';
    err_ << '\n' << std::flush;
    err_ << kAbortLine << '\n' << std::flush;
    aborted_ = true;
}

void ReaderDiagnostics::reportFatal(std::string_view message,
                                    std::optional<std::string_view> detail) {
    count();
    err_ << "*** [" << messageCount_ << "] ERROR: in Tarvo file near line " << currentLine()
         << '\n'
         << std::flush;
    err_ << "*** " << message;
    // The detail is a name or path from the model.
    if (detail) err_ << " : \"" << visibleText(*detail) << '"';
    err_ << '\n' << std::flush;
    err_ << kAbortLine << '\n' << std::flush;
    aborted_ = true;
}

void ReaderDiagnostics::reportWarning(std::string_view /*message*/,
                                      std::optional<std::string_view> /*detail*/) {
    count();
}

}  // namespace kelvane
