/*
 * Checks the bytes that a TextReportSink writes for a ReportLine, with and without colour and with
 * texts as they are or escaped. lineCases pairs lines with their expected plain and escaped texts,
 * and coloured derives the coloured form from whichever text applies. The test crosses these cases
 * with both settings and with many starting offsets, using a filler line of known length to push
 * the tested line towards the end of the sink's block.
 */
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
    // With the texts' escapes, when they change it.
    std::string visible = {};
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
    // An unnamed line drops the quotes as well, unlike the empty name above, and an open target
    // has no parentheses. With both texts empty, two blanks remain on each side of "to".
    ReportLine note = element("Note", "", Detail::kOpenTarget, "", "Added");
    note.named = false;
    cases.push_back({note, "Note  to  Added\n"});
    ReportLine deep =
        element("Operation", "a name of more than sixteen bytes", Detail::kNone, "", "Modified");
    // At three blanks a level this depth asks for 300; the expected text has kMaxIndentation
    // blanks, the sink's limit.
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
    cases.push_back(
        {change,
         "   Attribute <Relationship Target> changed to \"Companion 1::LabelRole400 [Class]\"\n"});
    // value still holds the text of the case before, so it is valueShown that keeps it out of the
    // line. Reusing the variable is fine because each push_back took a copy.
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

    // Texts that a terminal would act on, in each place of a line.
    cases.push_back({element("Class", "Bz\r\x1b[1A\x1b[1M\x1b[10CLogger", Detail::kExportControl,
                             "Public", "Added"),
                     "Class \"Bz\r\x1b[1A\x1b[1M\x1b[10CLogger\" (Public) Added\n",
                     "Class \"Bz\\r\\033[1A\\033[1M\\033[10CLogger\" (Public) Added\n"});
    cases.push_back({element("Attribute", "level", Detail::kType, "\x1b[8mint\x7f", "Added"),
                     "Attribute \"level\" : \x1b[8mint\x7f Added\n",
                     "Attribute \"level\" : \\033[8mint\\177 Added\n"});
    cases.push_back(
        {element("Uses Rel", "", Detail::kTarget, "Sales::Invoice\xe2\x80\xae [Class]", "Deleted"),
         "Uses Rel \"\" to (Sales::Invoice\xe2\x80\xae [Class]) Deleted\n",
         "Uses Rel \"\" to (Sales::Invoice\\u202e [Class]) Deleted\n"});
    moved.name = "Ledger\n";
    moved.fromName = "Acc\xc2\x9bounts";
    cases.push_back({moved,
                     "      Class \"Ledger\n\" relocated from Category \"Acc\xc2\x9bounts\"\n",
                     "      Class \"Ledger\\n\" relocated from Category \"Acc\\u009bounts\"\n"});
    change.property = "Stereotype";
    change.valueShown = true;
    change.value =
        "\xe2\x81\xa6"
        "a name of more than sixteen bytes\x9b";
    cases.push_back({change,
                     "   Attribute <Stereotype> changed to \"\xe2\x81\xa6"
                     "a name of more than sixteen bytes\x9b\"\n",
                     "   Attribute <Stereotype> changed to \"\\u2066a name of more than sixteen "
                     "bytes\\x9b\"\n"});
    // Escaped, longer than the block.
    std::string escapes;
    for (int i = 0; i < 20000; ++i) escapes += "\\033";
    // As it is, this text has 20000 bytes and fits a 65536-byte block; at four characters for each
    // byte it grows to 80000 and has to span blocks. It is static so that it still exists when the
    // returned cases are used, whether or not a line copies its texts.
    static const std::string kLong(20000, '\x1b');
    change.value = kLong;
    cases.push_back({change, "   Attribute <Stereotype> changed to \"" + kLong + "\"\n",
                     "   Attribute <Stereotype> changed to \"" + escapes + "\"\n"});
    item.item = "\x1b]0;title\x07";
    cases.push_back({item, "Attribute <Keys> \"\x1b]0;title\x07\" Deleted\n",
                     "Attribute <Keys> \"\\033]0;title\\a\" Deleted\n"});
    return cases;
}

// The text with colour: the codes after the blanks and before the line feed.
std::string coloured(const LineCase& c) {
    const std::size_t blanks = c.text.find_first_not_of(' ');
    // Leaves out the indentation and the final line feed. For "   Attribute <Documentation>
    // changed\n", 37 bytes with 3 blanks, the body is 37 - 1 - 3 = 33 bytes. A line feed inside a
    // name stays in the body, since just the last byte is cut.
    const std::string body = c.text.substr(blanks, c.text.size() - 1 - blanks);
    return c.text.substr(0, blanks) + std::string(TextReportSink::colourOf(c.line)) + body +
           std::string(TextReportSink::kColourEnd) + "\n";
}

// A line is rendered alike wherever it falls: at the start of the sink's
// 64 KiB block, or anywhere near its end, where the line may not fit and the
// block is handed on in the middle of it. Its texts are written as they are,
// or with their escapes, for a terminal.
TEST(TextReport, LinesAreAlikeWhereverTheyFallInTheBlock) {
    constexpr std::size_t kBlock = 64 * 1024;
    for (const auto texts : {TextReportSink::Texts::kAsIs, TextReportSink::Texts::kVisible}) {
        for (const bool colour : {false, true}) {
            // An item line's bytes besides its item: `Attribute <> "` and `" Added`,
            // the line feed, and the colour's codes.
            const std::size_t frame = colour ? 31 : 22;
            for (LineCase c : lineCases()) {
                // An empty visible means that escaping changes nothing, so text serves for both
                // settings. c is a copy, and its line is left alone because the colour is taken
                // from it.
                if (texts == TextReportSink::Texts::kVisible && !c.visible.empty())
                    c.text = c.visible;
                const std::string expected = colour ? coloured(c) : c.text;
                std::vector<std::size_t> places{0};
                // Offsets run from 65136 to 65541 in steps of 5, so short lines end before, across
                // and after the block's end at 65536.
                for (std::size_t at = kBlock - 400; at <= kBlock + 8; at += 5) places.push_back(at);
                for (const std::size_t before : places) {
                    std::ostringstream out;
                    {
                        // Nothing here flushes the sink, so what it still holds has to reach out
                        // by the end of this scope. Reading out earlier could miss the tail.
                        TextReportSink sink(out, colour, texts);
                        // Makes the first line exactly before bytes long: for 65136 without
                        // colour, 65114 times x plus the frame of 22. The frame counts an empty
                        // property, so fill.property stays unset. The comparison keeps the
                        // unsigned subtraction from wrapping at 0.
                        const std::string filler(before > frame ? before - frame : 0, 'x');
                        ReportLine fill;
                        fill.form = Form::kItemAdded;
                        fill.item = filler;
                        if (before > 0) sink.line(fill);
                        sink.line(c.line);
                    }
                    const std::string where =
                        "colour " + std::to_string(colour) + ", escapes " +
                        std::to_string(texts == TextReportSink::Texts::kVisible) + ", after " +
                        std::to_string(before);
                    EXPECT_EQ(out.str().size(), before + expected.size()) << where;
                    EXPECT_EQ(out.str().substr(before), expected) << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kelvane
