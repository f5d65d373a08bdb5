// Fatal diagnostics and warnings raised while a model file is read: their
// numbering, their exact three-line output and the abort flag they set. The
// names they quote from a model are shown with the escapes of
// foundation/visible_text.h, since the messages are for a terminal.
#pragma once

#include <iostream>
#include <optional>
#include <string_view>

#include "reader/reader_messages.h"

namespace kelvane {

class TarvoLexer;

class ReaderDiagnostics {
public:
    explicit ReaderDiagnostics(std::ostream& err = std::cerr);

    // The scanner whose line counter the messages quote; none quotes 0.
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

    bool aborted() const { return aborted_; }
    int messageCount() const { return messageCount_; }

private:
    int currentLine() const;
    void count();

    std::ostream& err_;
    const TarvoLexer* lineSource_ = nullptr;
    int messageCount_ = 0;
    bool aborted_ = false;
};

}  // namespace kelvane
