#include "report/text_report.h"

#include <array>

namespace kelvane {
namespace {

constexpr auto kBlanks = [] {
    std::array<char, TextReportSink::kMaxIndentation> blanks{};
    blanks.fill(' ');
    return blanks;
}();

}  // namespace

TextReportSink::TextReportSink(std::ostream& out, bool colour)
    : out_(out), colour_(colour), block_(new char[kBlock]), at_(block_.get()), end_(at_ + kBlock) {}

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

void TextReportSink::putDetail(const ReportLine& line) {
    switch (line.detail) {
        case ReportLine::Detail::kNone: return;
        case ReportLine::Detail::kExportControl:
            put(" (");
            put(line.detailText);
            put(')');
            return;
        case ReportLine::Detail::kType:
            put(" : ");
            put(line.detailText);
            return;
        case ReportLine::Detail::kTarget:
            put(" to (");
            put(line.detailText);
            put(')');
            return;
        case ReportLine::Detail::kOpenTarget: put(" to "); return;
    }
}

void TextReportSink::line(const ReportLine& line) {
    const int blanks = line.depth > kMaxIndentation / kBlanksPerLevel ? kMaxIndentation
                                                                      : line.depth * kBlanksPerLevel;
    put(std::string_view(kBlanks.data(), static_cast<std::size_t>(blanks)));
    if (colour_) put(colourOf(line));
    switch (line.form) {
        case ReportLine::Form::kElement:
            put(line.kind);
            if (line.named) {
                put(" \"");
                put(line.name);
                put('"');
            } else {
                put(' ');
            }
            putDetail(line);
            put(' ');
            put(line.verb);
            break;
        case ReportLine::Form::kMoved:
            put(line.kind);
            put(" \"");
            put(line.name);
            put("\" relocated from ");
            put(line.fromKind);
            put(" \"");
            put(line.fromName);
            put('"');
            break;
        case ReportLine::Form::kPropertyChange:
            put("Attribute <");
            put(line.property);
            put("> changed");
            if (line.valueShown) {
                put(" to \"");
                put(line.value);
                put('"');
            }
            break;
        case ReportLine::Form::kItemAdded:
        case ReportLine::Form::kItemDeleted:
            put("Attribute <");
            put(line.property);
            put("> \"");
            put(line.item);
            put(line.form == ReportLine::Form::kItemAdded ? "\" Added" : "\" Deleted");
            break;
    }
    if (colour_) put(kColourEnd);
    put('\n');
}

void TextReportSink::spill(std::string_view bytes) {
    flush();
    if (bytes.size() >= kBlock) {
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    std::memcpy(at_, bytes.data(), bytes.size());
    at_ += bytes.size();
}

void TextReportSink::flush() {
    if (at_ == block_.get()) return;
    out_.write(block_.get(), at_ - block_.get());
    at_ = block_.get();
}

}  // namespace kelvane
