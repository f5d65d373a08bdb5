// Hostile and damaged model files read through the reader: whatever the bytes,
// a read ends either accepted without a word or refused with a diagnostic,
// never in a crash, a hang or memory far beyond the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "element/difference.h"
#include "loader/tarvo_reader.h"
#include "model/class.h"
#include "model/design.h"
#include "reader/id_map.h"
#include "reader/reader_messages.h"
#include "report/report_writer.h"
#include "support/printed_diagnostics.h"
#include "support/test_platform.h"

namespace kelvane::testing {
namespace {

struct Outcome {
    bool ok = false;
    std::string messages;  // parser messages
    std::string errors;    // fatal diagnostics

    // Says nothing about ok: the tests expect silence of accepted input and some message for
    // refused input.
    bool silent() const { return messages.empty() && errors.empty(); }
};

// Reads into the caller's design and splits the printed diagnostics into parser messages and fatal
// errors, so that a test can tell which of the two refused the input.
Outcome readInto(Design& design, std::istream& in, ReadOptions options = {}) {
    const ReadResult read = readDesign(design, in, options);
    const kelvane::testing::PrintedDiagnostics shown = kelvane::testing::printed(read.diagnostics);
    Outcome outcome;
    outcome.ok = read.valid;
    outcome.messages = shown.messages;
    outcome.errors = shown.errors;
    return outcome;
}

Outcome readString(Design& design, const std::string& text, ReadOptions options = {}) {
    std::istringstream in(text);
    return readInto(design, in, options);
}

// Opens the file as binary so that its bytes arrive unaltered. A file that cannot be opened gives
// an empty string, so the first test that uses one checks for that.
std::string example(const char* name) {
    std::ifstream in(std::string(KELVANE_EXAMPLES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Counts line ends, which makes it the number, from zero, of the line on which the text stops. The
// parser's messages count the same way: an error on the first line is near line #0.
int linesIn(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::string syntaxError(int line) {
    return "Parser cannot continue: Syntax error near line #" + std::to_string(line) + "\n";
}

// The quoted detail is left out when it is empty.
std::string fatal(int line, std::string_view message, const std::string& detail = "") {
    std::string text = "*** [1] ERROR: in Tarvo file near line " + std::to_string(line) + "\n*** ";
    text += message;
    if (!detail.empty()) text += " : \"" + detail + "\"";
    return text + "\n*** Cannot continue - aborting parse...\n";
}

// A cut anywhere leaves a token sequence the complete model begins with, so
// the parser meets the end of the input and says so on the prefix's last line.
TEST(BadInput, EveryPrefixOfAModelIsRefusedAtItsEndUnlessComplete) {
    const std::string model = example("library-v2.tarvo");
    ASSERT_FALSE(model.empty());
    // One past the last closing parenthesis. Prefixes at least this long lack at most what follows
    // the model and must be accepted.
    const std::size_t complete = model.rfind(')') + 1;
    // Runs from the empty prefix up to and including the whole text.
    for (std::size_t length = 0; length <= model.size(); ++length) {
        const std::string prefix = model.substr(0, length);
        Design design;
        const Outcome outcome = readString(design, prefix);
        if (length >= complete) {
            EXPECT_TRUE(outcome.ok && outcome.silent())
                << length << outcome.messages << outcome.errors;
        } else {
            EXPECT_FALSE(outcome.ok) << length;
            EXPECT_EQ(outcome.messages, syntaxError(linesIn(prefix))) << length;
            EXPECT_EQ(outcome.errors, "") << length;
        }
        // One failing length is enough; the many after it would mostly repeat its message.
        if (::testing::Test::HasFailure()) break;
    }
}

// Each byte replaced by one byte that opens, closes or quotes something and by
// one that no token starts with, taking turns over the positions. A model that
// is still accepted is compared and reported as usual.
TEST(BadInput, SingleByteFlipsAreAcceptedSilentlyOrRefusedWithADiagnostic) {
    const std::string model = example("library-v2.tarvo");
    // An earlier model to compare with, so that accepted variants go through a real comparison.
    Design reference;
    ASSERT_TRUE(readString(reference, example("library-v1.tarvo")).ok);
    const char structural[] = {'(', ')', '"', '|'};
    const char foreign[] = {'\0', '\xFF'};
    int accepted = 0;
    for (std::size_t at = 0; at < model.size(); ++at) {
        // Position 6, for example, is tried with a quote (6 % 4 = 2) and then with a NUL byte (6 %
        // 2 = 0).
        for (const char replacement : {structural[at % 4], foreign[at % 2]}) {
            // Replacing a byte by itself would only read the intact model again.
            if (model[at] == replacement) continue;
            std::string flipped = model;
            flipped[at] = replacement;
            Design input;
            const Outcome outcome = readString(input, flipped);
            if (outcome.ok) {
                EXPECT_TRUE(outcome.silent()) << at << outcome.messages << outcome.errors;
                ++accepted;
                DifferenceList differences;
                reference.compare(input, differences);
                // The text is not checked. Comparing and writing a model read from altered bytes
                // just has to come to an end.
                std::ostringstream report;
                writeDifferences(report, differences, ReportScope::All);
            } else {
                EXPECT_FALSE(outcome.silent()) << "byte " << at << " refused without a word";
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
    // Flips inside names and texts keep the model readable: both ends are exercised.
    EXPECT_GT(accepted, 0);
}

TEST(BadInput, NulBytesEndNamesAndTextsAsTheirUsersSeeThem) {
    using namespace std::string_literals;
    // The s suffix applies to the whole run of joined literals and keeps its full length. Made
    // from a plain character pointer, the string would stop at the first NUL.
    const std::string model =
        "(object Tarvo version 40)\n"
        "(object Design \"D\"\n"
        "    root_category (object Class_Category \"Logical View\"\n"
        "        logical_models (list unit_reference_list\n"
        "            (object Class \"Lo\0an\"\n"s
        "                documentation\n"
        "|first\0hidden\n"s
        "|second\n"
        "            ))))\n";
    Design design;
    const Outcome outcome = readString(design, model);
    ASSERT_TRUE(outcome.ok) << outcome.messages << outcome.errors;
    const Class* loan = design.lookupClass("Lo");
    ASSERT_NE(loan, nullptr);
    // The NUL ends the documentation as a whole, so the second text line is gone along with the
    // rest of the first.
    EXPECT_EQ(loan->getDocumentation(), String("first"));
}

// Serves `head`, then `fill` repeated for `fillBytes` bytes, then `tail`,
// holding no more than one chunk at a time.
class GeneratedInput : public std::streambuf {
public:
    // The fill pattern must not be empty, or the loop below would never reach the chunk size.
    GeneratedInput(std::string head, const std::string& fill, std::uint64_t fillBytes,
                   std::string tail)
        : head_(std::move(head)), tail_(std::move(tail)), fillBytes_(fillBytes) {
        // A long run of whole patterns, so that a chunk takes few copies.
        while (fill_.size() < kChunk) fill_ += fill;
        // The length of a single pattern, not of the repeated run; copyAt needs it to find the
        // right place within the pattern.
        period_ = fill.size();
    }

protected:
    // Called when the stream has used up the current chunk. One copy may fall short at the border
    // between two parts or at the end of the repeated run, so pieces are gathered until the chunk
    // is full or the source has ended.
    int_type underflow() override {
        std::size_t size = 0;
        while (size < kChunk) {
            const std::size_t piece = copyAt(position_, chunk_ + size, kChunk - size);
            if (piece == 0) break;
            size += piece;
            position_ += piece;
        }
        // A chunk that is only partly filled is still served; the end is reported on the following
        // call.
        if (size == 0) return traits_type::eof();
        setg(chunk_, chunk_, chunk_ + size);
        // The conversion keeps a byte of 0xFF apart from the end-of-file value.
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    static constexpr std::size_t kChunk = 64 * 1024;

    static std::size_t copyFrom(std::string_view source, std::uint64_t at, char* to,
                                std::size_t room) {
        // The offset must not exceed the source's size, since the unsigned subtraction would wrap
        // around. The callers check this first.
        const auto count = std::min<std::uint64_t>(source.size() - at, room);
        std::memcpy(to, source.data() + at, count);
        return static_cast<std::size_t>(count);
    }

    // Treats head, fill and tail as one long sequence: each part that lies before the position is
    // subtracted from it, and the rest is an offset into the next part. Returns 0 only past the
    // end of the tail, which underflow takes as the end of input.
    std::size_t copyAt(std::uint64_t at, char* to, std::size_t room) const {
        if (at < head_.size()) return copyFrom(head_, at, to, room);
        at -= head_.size();
        if (at < fillBytes_) {
            // Starts at the same place within the pattern as the position has. With a pattern of
            // 1024 bytes, position 65636 begins at offset 100 of the run, and 65436 bytes can be
            // copied from there.
            const std::string_view run(fill_.data() + at % period_, fill_.size() - at % period_);
            // The second limit stops the fill at exactly fillBytes_, even in the middle of a
            // pattern.
            return copyFrom(run.substr(0, std::min<std::uint64_t>(run.size(), fillBytes_ - at)), 0,
                            to, room);
        }
        at -= fillBytes_;
        if (at < tail_.size()) return copyFrom(tail_, at, to, room);
        return 0;
    }

    std::string head_;
    std::string fill_;
    std::string tail_;
    std::uint64_t fillBytes_;
    std::size_t period_ = 1;
    std::uint64_t position_ = 0;
    char chunk_[kChunk];
};

// Stops right after the documentation keyword, so that a case can go on with a quoted string or
// with text lines.
const std::string kClassHead =
    "(object Tarvo version 40)\n"
    "(object Design \"D\"\n"
    "    root_category (object Class_Category \"Logical View\"\n"
    "        logical_models (list unit_reference_list\n"
    "            (object Class \"Big\"\n"
    "                documentation ";
// The line break ends a text line that is still open; the parentheses close the class, the list,
// the category and the design.
const std::string kClassTail = "\n))))\n";

struct HugeCase {
    const char* title;
    std::string head;
    std::string fill;
    std::uint64_t fillBytes;
    std::string tail;
    bool ok;
    std::uint64_t documentationSize;  // when accepted
};

TEST(BadInput, HugeStringsAndTextsCostMemoryInProportion) {
    // 200 MB, or 209715200 bytes.
    constexpr std::uint64_t kSize = 200ull << 20;
    // 1024 bytes with the bar and the line break, so the fill consists of exactly 204800 whole
    // lines. Each adds 1023 characters to the documentation, its bar being dropped, and the last
    // line break does not count: 204800 * 1023 - 1 = 209510399.
    const std::string line = "|" + std::string(1022, 'x') + "\n";
    const HugeCase cases[] = {
        {"a 200 MB string", kClassHead + "\"", "s", kSize, "\"" + kClassTail, true, kSize},
        // Text lines are limited; the first overlong one ends the read.
        {"a 200 MB text line", kClassHead + "|", "t", kSize, kClassTail, false, 0},
        {"a 200 MB text of short lines", kClassHead, line, kSize, kClassTail, true,
         kSize / line.size() * (line.size() - 1) - 1},
    };
    // A peak never goes down, so all the cases are measured against this one starting value and
    // together stay under the same limit.
    const std::uint64_t before = test::peakResidentBytes();
    for (const HugeCase& c : cases) {
        SCOPED_TRACE(c.title);
        // The input is produced while it is read. Held as a string, it would itself add to the
        // memory being measured.
        GeneratedInput source(c.head, c.fill, c.fillBytes, c.tail);
        std::istream in(&source);
        Design design;
        const Outcome outcome = readInto(design, in);
        EXPECT_EQ(outcome.ok, c.ok);
        if (c.ok) {
            EXPECT_TRUE(outcome.silent()) << outcome.messages << outcome.errors;
            const Class* big = design.lookupClass("Big");
            ASSERT_NE(big, nullptr);
            EXPECT_EQ(big->getDocumentation().length(), c.documentationSize);
        } else {
            // The overlong line contains no line break, so the error falls on the line where the
            // head stops.
            EXPECT_EQ(outcome.messages, syntaxError(linesIn(c.head)));
        }
        // The text is held once or twice while it grows, never many times over.
        EXPECT_LT(test::peakResidentBytes() - before, 4 * kSize);
    }
}

// `depth` copies of `open`, then of `close`.
std::string nested(const std::string& open, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Each level opens two parentheses, one for the category and one for its list, and so needs two to
// close. No line breaks are added, which keeps the whole nest on one line.
std::string nestedCategories(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "(object Class_Category \"c" + std::to_string(i) +
                "\" logical_models (list unit_reference_list ";
    }
    return text + nested("", "))", depth);
}

const std::string kHeader = "(object Tarvo version 40)\n";
const std::string kDesign = "(object Design \"D\"\n";
const std::string kOverflow = "Parser cannot continue: Parser stack overflow near line #2\n";

struct SmallCase {
    const char* title;
    std::string text;
    std::string messages;
    std::string errors;
    std::size_t dictionarySize = IdMap::kDefaultCapacity;
};

TEST(BadInput, DeepNestingHugeNumbersAndAFullDictionaryAreRefused) {
    const std::string twoViews = kHeader + kDesign +
                                 "    root_category (object Class_Category \"Logical View\"\n"
                                 "        logical_presentations (list unit_reference_list\n"
                                 "            (object ClassDiagram \"Main\"\n"
                                 "                items (list diagram_item_list\n"
                                 "                    (object Label @ 1 label \"one\")\n"
                                 "                    (object Label @ 2 label \"two\"))))))\n";
    // The first 22 characters of the header end just before the version number, so a case can put
    // its own number there. Syntax errors and stack overflows are expected as parser messages;
    // unsupported versions and the full dictionary as fatal errors.
    const SmallCase cases[] = {
        {"100,000 opening parentheses", kHeader + std::string(100000, '('), syntaxError(1), ""},
        {"100,000 closing parentheses after a model",
         kHeader + kDesign + ")" + std::string(100000, ')'), syntaxError(2), ""},
        {"100,000 nested categories",
         kHeader + kDesign + "root_category " + nestedCategories(100000) + ")", kOverflow, ""},
        {"100,000 nested attribute sets",
         kHeader + kDesign + "attributes " +
             nested("(list Attribute_Set (object Attribute name \"a\" value ", "))", 100000) + ")",
         kOverflow, ""},
        // Cut to 32 bits, these would read as version 40.
        {"version beyond 32 bits", kHeader.substr(0, 22) + "4294967336)\n" + kDesign + ")", "",
         fatal(0, kUnsupportedVersion)},
        {"negative version beyond 32 bits",
         kHeader.substr(0, 22) + "-4294967256)\n" + kDesign + ")", "",
         fatal(0, kUnsupportedVersion)},
        {"version of 40,000 digits",
         kHeader.substr(0, 22) + std::string(40000, '4') + ")\n" + kDesign + ")", syntaxError(0),
         ""},
        {"more numbered views than the dictionary holds", twoViews, "", fatal(7, kIdMapFull, "1"),
         1},
    };
    for (const SmallCase& c : cases) {
        SCOPED_TRACE(c.title);
        ReadOptions options;
        options.dictionarySize = c.dictionarySize;
        Design design;
        const Outcome outcome = readString(design, c.text, options);
        EXPECT_FALSE(outcome.ok);
        // Both texts are compared, so a refusal that comes through the wrong channel fails, and so
        // does one that adds a second message.
        EXPECT_EQ(outcome.messages, c.messages);
        EXPECT_EQ(outcome.errors, c.errors);
    }
    // The same two views fit the default dictionary.
    Design design;
    // Shows that the model itself is readable, so that its refusal above was due to the
    // dictionary's size.
    EXPECT_TRUE(readString(design, twoViews).ok);
}

}  // namespace
}  // namespace kelvane::testing
