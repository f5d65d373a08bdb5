#include "report/text_report.h"

namespace kelvane {
namespace {

void appendDetail(std::string& out, const ReportLine& line) {
    switch (line.detail) {
        case ReportLine::Detail::kNone: return;
        case ReportLine::Detail::kExportControl:
            out.append(" (").append(line.detailText) += ')';
            return;
        case ReportLine::Detail::kType: out.append(" : ").append(line.detailText); return;
        case ReportLine::Detail::kTarget:
            out.append(" to (").append(line.detailText) += ')';
            return;
        case ReportLine::Detail::kOpenTarget: out.append(" to "); return;
    }
}

}  // namespace

TextReportSink::TextReportSink(std::ostream& out, bool colour) : out_(out), colour_(colour) {
    pending_.reserve(kBlock);
}

std::string_view TextReportSink::colourOf(const ReportLine& line) {
    switch (line.form) {
        case ReportLine::Form::kMoved: return "\x1b[36m";
        case ReportLine::Form::kPropertyChange: return "\x1b[33m";
        case ReportLine::Form::kItemAdded: return "\x1b[32m";
        case ReportLine::Form::kItemDeleted: return "\x1b[31m";
        case ReportLine::Form::kElement: break;
    }
    if (line.verb == "Added") return "\x1b[32m";
    if (line.verb == "Deleted") return "\x1b[31m";
    return "\x1b[33m";
}

void TextReportSink::line(const ReportLine& line) {
    std::string& out = pending_;
    const int blanks = line.depth > kMaxIndentation / kBlanksPerLevel ? kMaxIndentation
                                                                      : line.depth * kBlanksPerLevel;
    if (blanks > 0) out.append(static_cast<std::size_t>(blanks), ' ');
    if (colour_) out.append(colourOf(line));
    switch (line.form) {
        case ReportLine::Form::kElement:
            out.append(line.kind);
            if (line.named) {
                out.append(" \"").append(line.name) += '"';
            } else {
                out += ' ';
            }
            appendDetail(out, line);
            out.append(" ").append(line.verb);
            break;
        case ReportLine::Form::kMoved:
            out.append(line.kind).append(" \"").append(line.name).append("\" relocated from ");
            out.append(line.fromKind).append(" \"").append(line.fromName) += '"';
            break;
        case ReportLine::Form::kPropertyChange:
            out.append("Attribute <").append(line.property).append("> changed");
            if (line.valueShown) out.append(" to \"").append(line.value) += '"';
            break;
        case ReportLine::Form::kItemAdded:
        case ReportLine::Form::kItemDeleted:
            out.append("Attribute <").append(line.property).append("> \"").append(line.item);
            out.append(line.form == ReportLine::Form::kItemAdded ? "\" Added" : "\" Deleted");
            break;
    }
    if (colour_) out.append(kColourEnd);
    out += '\n';
    if (out.size() >= kBlock) flush();
}

void TextReportSink::flush() {
    if (pending_.empty()) return;
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

}  // namespace kelvane
