// kelvane-diff's form of a read's diagnostics: every line of each begins with
// the name of the file it belongs to, as a terminal can show it.
#include "difftool/diagnostic_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvane {
namespace {

// Gives a list holding one record. With unitFile left null the expected lines carry the model
// file's name, with it set they carry the unit's.
Diagnostics oneOf(Diagnostic diagnostic, const std::string* unitFile = nullptr) {
    Diagnostics list;
    list.setFile(unitFile);
    list.add(std::move(diagnostic));
    return list;
}

Diagnostic fatal(std::string message, std::optional<std::string> detail, std::int64_t line) {
    Diagnostic d;
    d.kind = DiagnosticKind::kFatal;
    d.message = std::move(message);
    d.detail = std::move(detail);
    d.number = 1;
    d.line = line;
    return d;
}

// The unit's path travels in message, and the output wraps it in "[Unit: ...]".
Diagnostic unitNotice(std::string path) {
    Diagnostic d;
    d.kind = DiagnosticKind::kUnitNotice;
    d.severity = Severity::kNote;
    d.message = std::move(path);
    return d;
}

TEST(DiagnosticLines, EachLineNamesTheFileItBelongsTo) {
    const std::string unit = "units/loans.unit";
    // The byte 0x1b starts a terminal control sequence, here one that clears the screen. It must
    // come out as the four characters \033, its octal value, while the rest of the name stays as
    // it is.
    const std::string escaped = "units/\x1b[2Jx.unit";
    struct Case {
        const char* title;
        Diagnostics diagnostics;
        // Governs unit notices: the same notice gives one line when true and an empty string when
        // false.
        bool notices;
        std::string lines;
    };
    const Case cases[] = {
        {"the model file's, every line of it", oneOf(fatal("Could not open file", "a.unit", 3)),
         true,
         "old.tarvo: *** [1] ERROR: in Tarvo file near line 2\n"
         "old.tarvo: *** Could not open file : \"a.unit\"\n"
         "old.tarvo: *** Cannot continue - aborting parse...\n"},
        {"a unit file's", oneOf(fatal("Unsupported version of Tarvo", std::nullopt, 1), &unit),
         true,
         "units/loans.unit: *** [1] ERROR: in Tarvo file near line 0\n"
         "units/loans.unit: *** Unsupported version of Tarvo\n"
         "units/loans.unit: *** Cannot continue - aborting parse...\n"},
        {"a unit file whose name a terminal would act on",
         oneOf(fatal("Invalid class type", std::nullopt, 1), &escaped), true,
         "units/\\033[2Jx.unit: *** [1] ERROR: in Tarvo file near line 0\n"
         "units/\\033[2Jx.unit: *** Invalid class type\n"
         "units/\\033[2Jx.unit: *** Cannot continue - aborting parse...\n"},
        {"a unit notice, shown", oneOf(unitNotice(unit)), true,
         "old.tarvo: [Unit: units/loans.unit]\n"},
        {"a unit notice, not asked for", oneOf(unitNotice(unit)), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(diagnosticLines(c.diagnostics, "old.tarvo", c.notices), c.lines);
    }
}

}  // namespace
}  // namespace kelvane
