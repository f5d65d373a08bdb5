/*
 * Turns each report line handed to the sink into one line of text on the output stream. The line's
 * form picks both the wording and, when colour is on, the escape code put in front of it. Only
 * element lines go through writeDetail, which puts the detail between name and verb. Nothing is
 * kept between calls, so the indentation comes from the line's own depth alone.
 */
#include "report/text_report.h"

#include <string>

namespace kelvane {
namespace {

void writeDetail(std::ostream& out, const ReportLine& line) {
    switch (line.detail) {
        case ReportLine::Detail::kNone: return;
        case ReportLine::Detail::kExportControl: out << " (" << line.detailText << ')'; return;
        case ReportLine::Detail::kType: out << " : " << line.detailText; return;
        case ReportLine::Detail::kTarget: out << " to (" << line.detailText << ')'; return;
        case ReportLine::Detail::kOpenTarget: out << " to "; return;
    }
}

}  // namespace

std::string_view TextReportSink::colourOf(const ReportLine& line) {
    switch (line.form) {
        case ReportLine::Form::kMoved: return "\x1b[36m";
        case ReportLine::Form::kPropertyChange: return "\x1b[33m";
        case ReportLine::Form::kItemAdded: return "\x1b[32m";
        case ReportLine::Form::kItemDeleted: return "\x1b[31m";
        case ReportLine::Form::kElement: break;
    }
    // Only element lines get here; a verb other than these two, such as "Modified", ends up
    // yellow.
    if (line.verb == "Added") return "\x1b[32m";
    if (line.verb == "Deleted") return "\x1b[31m";
    return "\x1b[33m";
}

void TextReportSink::line(const ReportLine& line) {
    // The depth is compared before it is multiplied, so a huge depth cannot overflow: depth 2
    // gives 6 blanks, 85 gives 255, and 86 or more stays at 255.
    const int blanks = line.depth > kMaxIndentation / kBlanksPerLevel ? kMaxIndentation
                                                                      : line.depth * kBlanksPerLevel;
    // A negative count must not reach the cast, which would turn it into a huge length.
    if (blanks > 0) out_ << std::string(static_cast<std::size_t>(blanks), ' ');
    if (colour_) out_ << colourOf(line);
    switch (line.form) {
        case ReportLine::Form::kElement:
            out_ << line.kind;
            if (line.named)
                out_ << " \"" << line.name << '"';
            else
                out_ << ' ';
            writeDetail(out_, line);
            out_ << ' ' << line.verb;
            break;
        case ReportLine::Form::kMoved:
            out_ << line.kind << " \"" << line.name << "\" relocated from " << line.fromKind
                 << " \"" << line.fromName << '"';
            break;
        case ReportLine::Form::kPropertyChange:
            out_ << "Attribute <" << line.property << "> changed";
            if (line.valueShown) out_ << " to \"" << line.value << '"';
            break;
        case ReportLine::Form::kItemAdded:
        case ReportLine::Form::kItemDeleted:
            out_ << "Attribute <" << line.property << "> \"" << line.item << "\" "
                 << (line.form == ReportLine::Form::kItemAdded ? "Added" : "Deleted");
            break;
    }
    if (colour_) out_ << kColourEnd;
    out_ << '\n';
}

}  // namespace kelvane
