#include "report/text_report.h"

#include <array>
#include <cstdint>
#include <string>

#include "foundation/visible_text.h"

namespace kelvane {
namespace {

constexpr auto kBlanks = [] {
    std::array<char, TextReportSink::kMaxIndentation> blanks{};
    blanks.fill(' ');
    return blanks;
}();

}  // namespace

TextReportSink::TextReportSink(std::ostream& out, bool colour, Texts texts)
    : out_(out),
      colour_(colour),
      visible_(texts == Texts::kVisible),
      block_(new char[kBlock]),
      at_(block_.get()),
      end_(at_ + kBlock) {}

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

namespace {

// Writes into a block known to have room for the whole line. Most pieces of
// a line are short: they are copied inline, not by a call of memcpy each.
struct Unchecked {
    char* at;

    void put(std::string_view bytes) {
        const std::size_t n = bytes.size();
        const char* from = bytes.data();
        if (n >= 8 && n <= 16) {
            // Two words that overlap in the middle.
            std::uint64_t head;
            std::uint64_t tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + n - 8, 8);
            std::memcpy(at, &head, 8);
            std::memcpy(at + n - 8, &tail, 8);
        } else if (n < 8) {
            for (std::size_t i = 0; i < n; ++i) at[i] = from[i];
        } else {
            std::memcpy(at, from, n);
        }
        at += n;
    }
    void put(char c) { *at++ = c; }
    // Only lines whose texts need no escapes come here.
    void putText(std::string_view text) { put(text); }
};

// The bytes of a line but its blanks, at most: its pieces and the most that
// their punctuation and colour add.
std::size_t mostBytes(const ReportLine& line) {
    return line.kind.size() + line.name.size() + line.detailText.size() + line.verb.size() +
           line.fromKind.size() + line.fromName.size() + line.property.size() + line.item.size() +
           line.value.size() + 48;
}

}  // namespace

template <typename Out>
void TextReportSink::putDetail(Out& out, const ReportLine& line) {
    switch (line.detail) {
        case ReportLine::Detail::kNone: return;
        case ReportLine::Detail::kExportControl:
            out.put(" (");
            out.putText(line.detailText);
            out.put(')');
            return;
        case ReportLine::Detail::kType:
            out.put(" : ");
            out.putText(line.detailText);
            return;
        case ReportLine::Detail::kTarget:
            out.put(" to (");
            out.putText(line.detailText);
            out.put(')');
            return;
        case ReportLine::Detail::kOpenTarget: out.put(" to "); return;
    }
}

template <typename Out>
void TextReportSink::render(Out& out, const ReportLine& line, std::size_t blanks, bool colour) {
    out.put(std::string_view(kBlanks.data(), blanks));
    if (colour) out.put(colourOf(line));
    switch (line.form) {
        case ReportLine::Form::kElement:
            out.putText(line.kind);
            if (line.named) {
                out.put(" \"");
                out.putText(line.name);
                out.put('"');
            } else {
                out.put(' ');
            }
            putDetail(out, line);
            out.put(' ');
            out.putText(line.verb);
            break;
        case ReportLine::Form::kMoved:
            out.putText(line.kind);
            out.put(" \"");
            out.putText(line.name);
            out.put("\" relocated from ");
            out.putText(line.fromKind);
            out.put(" \"");
            out.putText(line.fromName);
            out.put('"');
            break;
        case ReportLine::Form::kPropertyChange:
            out.put("Attribute <");
            out.putText(line.property);
            out.put("> changed");
            if (line.valueShown) {
                out.put(" to \"");
                out.putText(line.value);
                out.put('"');
            }
            break;
        case ReportLine::Form::kItemAdded:
        case ReportLine::Form::kItemDeleted:
            out.put("Attribute <");
            out.putText(line.property);
            out.put("> \"");
            out.putText(line.item);
            out.put(line.form == ReportLine::Form::kItemAdded ? "\" Added" : "\" Deleted");
            break;
    }
    if (colour) out.put(kColourEnd);
    out.put('\n');
}

void TextReportSink::putText(std::string_view text) {
    if (!visible_ || !needsEscaping(text)) return put(text);
    std::string escaped;
    appendVisible(escaped, text);
    put(escaped);
}

void TextReportSink::line(const ReportLine& line) {
    const std::size_t blanks = line.depth > kMaxIndentation / kBlanksPerLevel
                                   ? kMaxIndentation
                                   : static_cast<std::size_t>(line.depth * kBlanksPerLevel);
    // A line is written through checks only near the end of the block.
    if (blanks + mostBytes(line) <= static_cast<std::size_t>(end_ - at_)) {
        Unchecked out{at_};
        render(out, line, blanks, colour_);
        // For a terminal, the line written is scanned in one piece but for its
        // blanks, colour codes and line feed: what else the sink adds is
        // printable, and a line rarely holds anything to escape. One that
        // does is written again, escaped, in its place.
        if (visible_) {
            const char* from = at_ + blanks + (colour_ ? colourOf(line).size() : 0);
            const char* to = out.at - 1 - (colour_ ? kColourEnd.size() : 0);
            if (needsEscaping(std::string_view(from, static_cast<std::size_t>(to - from)))) {
                render(*this, line, blanks, colour_);
                return;
            }
        }
        at_ = out.at;
        return;
    }
    render(*this, line, blanks, colour_);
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
