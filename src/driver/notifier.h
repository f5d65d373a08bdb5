// Notices to the user: a message box where the platform has one (elsewhere,
// or with no desktop, a titled block on standard error), or a line in the log
// in batch mode.
#pragma once

#include <ostream>
#include <string_view>

namespace kelvane {

enum NoticeStyle : int { kStyleStop = 16, kStyleExclamation = 48, kStyleInformation = 64 };

class Notifier {
public:
    explicit Notifier(std::ostream& terminal) : terminal_(terminal) {}

    void setBatchMode(bool on) { batchMode_ = on; }
    bool batchMode() const { return batchMode_; }
    // The log receives batch-mode notices; it is not owned.
    void setLog(std::ostream* log) { log_ = log; }
    std::ostream* log() const { return log_; }

    // A box outside batch mode, a log line in batch mode.
    void notify(std::string_view text, std::string_view title, int style);
    // Always a box, whatever the mode.
    void box(std::string_view text, std::string_view title, int style);
    // A line for the log in batch mode only; nothing otherwise.
    void logLine(std::string_view text);

    void showUsage();
    void showVersion();

private:
    // `ownText`: one of the program's own texts, whose line ends the
    // terminal is given as they are.
    void deliver(std::string_view text, std::string_view title, int style, bool ownText);
    // The box, or where none can be shown the text on the terminal.
    void show(std::string_view text, std::string_view title, int style, bool ownText);

    std::ostream& terminal_;
    std::ostream* log_ = nullptr;
    bool batchMode_ = false;
};

}  // namespace kelvane
