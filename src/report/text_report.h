// The report as indented text: one line per report line, three blanks per
// level, optionally coloured by what happened to the element.
#pragma once

#include <ostream>
#include <string_view>

#include "report/report_line.h"

namespace kelvane {

class TextReportSink : public ReportSink {
public:
    static constexpr int kBlanksPerLevel = 3;
    // Deeper lines are still written, indented no further.
    static constexpr int kMaxIndentation = 255;

    explicit TextReportSink(std::ostream& out, bool colour = false) : out_(out), colour_(colour) {}

    void line(const ReportLine& line) override;

    // Ends a colour, at the end of each coloured line.
    static constexpr std::string_view kColourEnd = "\x1b[0m";

    // The terminal colour of a line (an SGR code: added green, deleted red,
    // changed yellow, moved cyan).
    static std::string_view colourOf(const ReportLine& line);

private:
    std::ostream& out_;
    bool colour_;
};

}  // namespace kelvane
