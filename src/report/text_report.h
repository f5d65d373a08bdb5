// The report as indented text: one line per report line, three blanks per
// level, optionally coloured by what happened to the element, and with the
// texts of the models as they are (a report file) or with what a terminal
// would act on shown as escapes (foundation/visible_text.h).
#pragma once

#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

#include "report/report_line.h"

namespace kelvane {

// Lines are gathered in a block of its own and handed to the stream a block
// at a time, so that the stream's sentry and buffer check are paid per block,
// not per piece of a line (docs/performance.md, "TextReportSink").
class TextReportSink : public ReportSink {
public:
    static constexpr int kBlanksPerLevel = 3;
    // Deeper lines are still written, indented no further.
    static constexpr int kMaxIndentation = 255;

    // How the texts of a line are written.
    enum class Texts { kAsIs, kVisible };

    explicit TextReportSink(std::ostream& out, bool colour = false, Texts texts = Texts::kAsIs);
    ~TextReportSink() override { flush(); }
    TextReportSink(const TextReportSink&) = delete;
    TextReportSink& operator=(const TextReportSink&) = delete;

    void line(const ReportLine& line) override;
    void flush() override;

    // Ends a colour, at the end of each coloured line.
    static constexpr std::string_view kColourEnd = "\x1b[0m";

    // The terminal colour of a line (an SGR code: added green, deleted red,
    // changed yellow, moved cyan).
    static std::string_view colourOf(const ReportLine& line);

private:
    static constexpr std::size_t kBlock = 64 * 1024;

    // The line's pieces handed to `out`: this sink itself, which checks each
    // piece against the block, or a writer into a block with room for all.
    template <typename Out>
    static void render(Out& out, const ReportLine& line, std::size_t blanks, bool colour);
    template <typename Out>
    static void putDetail(Out& out, const ReportLine& line);
    // A text of the line: escaped when it must be.
    void putText(std::string_view text);
    void put(std::string_view bytes) {
        if (bytes.size() > static_cast<std::size_t>(end_ - at_)) return spill(bytes);
        // An empty view may point nowhere, which memcpy must not be given.
        if (bytes.empty()) return;
        std::memcpy(at_, bytes.data(), bytes.size());
        at_ += bytes.size();
    }
    void put(char c) {
        if (at_ == end_) flush();
        *at_++ = c;
    }
    // What does not fit: the block goes first, then the bytes.
    void spill(std::string_view bytes);

    std::ostream& out_;
    bool colour_;
    bool visible_;
    std::unique_ptr<char[]> block_;
    char* at_;
    char* end_;
};

}  // namespace kelvane
