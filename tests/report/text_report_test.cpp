#include "report/text_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kelvane {
namespace {

using Form = ReportLine::Form;
using Detail = ReportLine::Detail;

struct LineCase {
    ReportLine line;
    std::string text;  // without colour
};

std::vector<LineCase> lineCases() {
    std::vector<LineCase> cases;
    const auto element = [](std::string_view kind, std::string_view name, Detail detail,
                            std::string_view detailText, std::string_view verb) {
        ReportLine line;
        line.kind = kind;
        line.name = name;
        line.detail = detail;
        line.detailText = detailText;
        line.verb = verb;
        return line;
    };
    cases.push_back({element("Class", "Order", Detail::kExportControl, "Public", "Modified"),
                     "Class \"Order\" (Public) Modified\n"});
    cases.push_back({element("Attribute", "total", Detail::kType, "Money", "Added"),
                     "Attribute \"total\" : Money Added\n"});
    cases.push_back({element("Uses Rel", "", Detail::kTarget, "Sales::Invoice [Class]", "Deleted"),
                     "Uses Rel \"\" to (Sales::Invoice [Class]) Deleted\n"});
    ReportLine note = element("Note", "", Detail::kOpenTarget, "", "Added");
    note.named = false;
    cases.push_back({note, "Note  to  Added\n"});
    ReportLine deep = element("Operation", "a name of more than sixteen bytes", Detail::kNone, "", "Modified");
    deep.depth = 100;
    cases.push_back({deep, std::string(TextReportSink::kMaxIndentation, ' ') +
                               "Operation \"a name of more than sixteen bytes\" Modified\n"});

    ReportLine moved;
    moved.form = Form::kMoved;
    moved.depth = 2;
    moved.kind = "Class";
    moved.name = "Ledger";
    moved.fromKind = "Category";
    moved.fromName = "Accounts";
    cases.push_back({moved, "      Class \"Ledger\" relocated from Category \"Accounts\"\n"});

    ReportLine change;
    change.form = Form::kPropertyChange;
    change.depth = 1;
    change.property = "Relationship Target";
    change.valueShown = true;
    change.value = "Companion 1::LabelRole400 [Class]";
    cases.push_back({change, "   Attribute <Relationship Target> changed to \"Companion 1::LabelRole400 [Class]\"\n"});
    change.property = "Documentation";
    change.valueShown = false;
    cases.push_back({change, "   Attribute <Documentation> changed\n"});

    ReportLine item;
    item.form = Form::kItemAdded;
    item.property = "Keys";
    item.item = "id";
    cases.push_back({item, "Attribute <Keys> \"id\" Added\n"});
    item.form = Form::kItemDeleted;
    cases.push_back({item, "Attribute <Keys> \"id\" Deleted\n"});
    return cases;
}

// The text with colour: the codes after the blanks and before the line feed.
std::string coloured(const LineCase& c) {
    const std::size_t blanks = c.text.find_first_not_of(' ');
    const std::string body = c.text.substr(blanks, c.text.size() - 1 - blanks);
    return c.text.substr(0, blanks) + std::string(TextReportSink::colourOf(c.line)) + body +
           std::string(TextReportSink::kColourEnd) + "\n";
}

// A line is rendered alike wherever it falls: at the start of the sink's
// 64 KiB block, or anywhere near its end, where the line may not fit and the
// block is handed on in the middle of it.
TEST(TextReport, LinesAreAlikeWhereverTheyFallInTheBlock) {
    constexpr std::size_t kBlock = 64 * 1024;
    for (const bool colour : {false, true}) {
        // An item line's bytes besides its item: `Attribute <> "` and `" Added`,
        // the line feed, and the colour's codes.
        const std::size_t frame = colour ? 31 : 22;
        for (const LineCase& c : lineCases()) {
            const std::string expected = colour ? coloured(c) : c.text;
            std::vector<std::size_t> places{0};
            for (std::size_t at = kBlock - 400; at <= kBlock + 8; at += 5) places.push_back(at);
            for (const std::size_t before : places) {
                std::ostringstream out;
                {
                    TextReportSink sink(out, colour);
                    const std::string filler(before > frame ? before - frame : 0, 'x');
                    ReportLine fill;
                    fill.form = Form::kItemAdded;
                    fill.item = filler;
                    if (before > 0) sink.line(fill);
                    sink.line(c.line);
                }
                EXPECT_EQ(out.str().size(), before + expected.size()) << "colour " << colour << ", after " << before;
                EXPECT_EQ(out.str().substr(before), expected) << "colour " << colour << ", after " << before;
            }
        }
    }
}

}  // namespace
}  // namespace kelvane
