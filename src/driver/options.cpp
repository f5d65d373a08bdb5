#include "driver/options.h"

#include <cctype>
#include <climits>
#include <string>

namespace kelvane {
namespace {

constexpr int kStatusError = 2;
constexpr int kStatusInfo = 3;

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// An error that ends the walk: the notice, then the usage box unless the
// notice went to the log.
int failWithUsageBox(Notifier& notifier, std::string_view text, int style) {
    notifier.notify(text, "Error", style);
    if (!notifier.batchMode()) notifier.showUsage();
    return kStatusError;
}

}  // namespace

// The result stays within -INT_MAX to INT_MAX, so the caller can narrow it to int without loss.
long parseDictionarySize(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Stops at INT_MAX before it can overflow: long may be no wider than int (Windows).
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // With a 32-bit int, 214748364 followed by 7 passes the test and gives 2147483647;
        // followed by 8 the bound is 214748363, so the value becomes INT_MAX. Further digits keep
        // it there.
        value = value <= (INT_MAX - digit) / 10 ? value * 10 + digit : INT_MAX;
    }
    return negative ? -value : value;
}

std::optional<int> readOptions(const ArgumentList& arguments, RunSettings& settings,
                               Notifier& notifier) {
    for (std::size_t i = 0; i < arguments.count(); ++i) {
        const Argument& arg = arguments.at(i);
        if (!arg.isOption) {
            if (!settings.inputFileName.isSet()) {
                settings.inputFileName = arg.text;
            } else if (!settings.referenceFileName.isSet() && !settings.listRequested) {
                settings.referenceFileName = arg.text;
            } else {
                notifier.notify(("!!! Warning: extra parameter '" + arg.text + "' ignored").view(),
                                "Warning", kStyleStop);
            }
            continue;
        }

        std::string_view option = arg.text.view();
        if (option.empty()) {
            notifier.notify("*** Error: invalid switch '-'", "Error", kStyleStop);
            notifier.showUsage();
            return kStatusError;
        }
        bool hasNext = i + 1 < arguments.count();
        switch (option.front()) {
            case 'B':
                settings.batchMode = true;
                notifier.setBatchMode(true);
                break;
            case 'd': settings.loadUnits = true; break;
            case 'h': notifier.showUsage(); return kStatusInfo;
            case 'l': settings.listRequested = true; break;
            case 'n': settings.skipDiagrams = true; break;
            case 'o':
                if (!hasNext)
                    return failWithUsageBox(notifier,
                                            "*** Error: no output file specified with -o switch",
                                            kStyleExclamation);
                if (arguments.at(i + 1).isOption)
                    return failWithUsageBox(
                        notifier, "*** Error: no output file specified with -o switch", kStyleStop);
                settings.outputFileName = arguments.at(++i).text;
                break;
            case 'p':
            case 'r': {
                if (!hasNext) {
                    std::string text = "*** Error: no mapping specified with -";
                    text += option.front();
                    text += " switch";
                    return failWithUsageBox(notifier, text, kStyleStop);
                }
                // A following option is swallowed without being carried out.
                const Argument& next = arguments.at(++i);
                if (!next.isOption)
                    (option.front() == 'p' ? settings.inputPathMap : settings.referencePathMap)
                        .addMapping(next.text);
                break;
            }
            case 's':
                if (equalsIgnoringCase(option, "sModelOnly"))
                    settings.reportScope = ReportScope::ModelOnly;
                else if (equalsIgnoringCase(option, "sAll"))
                    settings.reportScope = ReportScope::All;
                else
                    return failWithUsageBox(notifier, "*** Error: unrecognized -s switch",
                                            kStyleStop);
                break;
            case 'v': notifier.showVersion(); return kStatusInfo;
            case 'z': {
                long size = parseDictionarySize(option.substr(1));
                if (size > 0)
                    settings.dictionarySize = static_cast<int>(size);
                else
                    notifier.notify("!!! Warning: invalid parser dictionary size - using defaults",
                                    "Warning", kStyleExclamation);
                break;
            }
            default: {
                std::string text = "*** Error: invalid switch '-";
                text += option.front();
                text += "'";
                notifier.notify(text, "Error", kStyleStop);
                notifier.showUsage();
                return kStatusError;
            }
        }
    }
    return std::nullopt;
}

}  // namespace kelvane
