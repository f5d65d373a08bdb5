#include "driver/notifier.h"

#include <string>

#include "driver/message_box.h"
#include "driver/program_identity.h"
#include "foundation/visible_text.h"

namespace kelvane {

void Notifier::notify(std::string_view text, std::string_view title, int style) {
    deliver(text, title, style, false);
}

void Notifier::deliver(std::string_view text, std::string_view title, int style, bool ownText) {
    if (batchMode_) {
        if (log_) *log_ << text << '\n' << std::flush;
        return;
    }
    show(text, title, style, ownText);
}

void Notifier::box(std::string_view text, std::string_view title, int style) {
    show(text, title, style, false);
}

void Notifier::show(std::string_view text, std::string_view title, int style, bool ownText) {
    if (showMessageBox(text, title, style)) return;
    // Where no box can be shown, the title in brackets stands where a window
    // caption would; the text follows unchanged so that it can be matched by
    // scripts, but for the names in it: what a terminal would act on is shown
    // as escapes (the usage keeps its line ends).
    terminal_ << '[' << title << "] " << (ownText ? std::string(text) : visibleText(text)) << '\n'
              << std::flush;
}

void Notifier::logLine(std::string_view text) {
    if (batchMode_ && log_) *log_ << text << '\n' << std::flush;
}

void Notifier::showUsage() {
    std::string usage = "Usage:\n\t";
    usage += identity::kShortName;
    usage += " [-B][-d][-n][-s[ModelOnly|All]] file ref_file\n\t";
    usage += identity::kShortName;
    usage += " [-B][-d][-n][-s...][-p pathmap][-r refmap] file ref_file\n\t";
    usage += identity::kShortName;
    usage += " [-v][-h]";
    deliver(usage, "Usage", kStyleInformation, true);
}

void Notifier::showVersion() {
    std::string version(identity::kDisplayName);
    version += " : version ";
    version += identity::kVersion;
    notify(version, "Program Version", kStyleInformation);
}

}  // namespace kelvane
