// Fatal diagnostics and warnings raised while a model file is read: their
// numbering, the abort flag they set, and the list they are collected in as
// values (reader/diagnostic.h), with the scanner's place in the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reader/diagnostic.h"
#include "reader/reader_messages.h"

namespace kelvane {

class TarvoLexer;

class ReaderDiagnostics {
public:
    // The scanner whose line counter the diagnostics quote; none quotes 0.
    void setLineSource(const TarvoLexer* lexer);
    // Numbering starts again and the abort flag clears (new file, Design object).
    void restart();

    // Fatal, naming the source unit and the check's location, and optionally
    // the class the check needed and the class it got.
    void reportFatalAt(std::string_view message, std::string_view sourceUnit, int location,
                       std::optional<std::string_view> expectedClass,
                       std::optional<std::string_view> actualClass);
    void reportFatal(std::string_view message, std::optional<std::string_view> detail);
    // Only counted: it shows in the number of a later fatal diagnostic.
    void reportWarning(std::string_view message, std::optional<std::string_view> detail = {});
    // The parse of the unit file `path` begins.
    void noteUnit(std::string_view path);

    bool aborted() const { return aborted_; }
    int messageCount() const { return messageCount_; }

    // Everything reported so far, in order; the scanner adds its parser
    // messages here too.
    Diagnostics& list() { return list_; }
    const Diagnostics& list() const { return list_; }

private:
    // A diagnostic at the scanner's current place.
    Diagnostic here(DiagnosticKind kind, std::string_view message) const;
    void count();

    // Asked after every grammar action, so first.
    bool aborted_ = false;
    int messageCount_ = 0;
    const TarvoLexer* lineSource_ = nullptr;
    Diagnostics list_;
};

}  // namespace kelvane
