// What a read of a model file has to say, as values: each diagnostic with the
// file it belongs to, its place there, its severity, and the pieces its fixed
// text is made of, collected in the order found. A read hands them back and
// the program prints them in its own form (reader/diagnostic_text.h has the
// fixed texts); a read that finds nothing to say costs no more than an empty
// list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

enum class DiagnosticKind : std::uint8_t {
    // The parser stopped: "Parser cannot continue: MESSAGE near line #N".
    kParserStop,
    // A fatal diagnostic naming the source unit and location of the check.
    kFatalAt,
    // A fatal diagnostic with an optional detail (a name or path of the model).
    kFatal,
    // "[Unit: PATH]": a unit file's parse begins.
    kUnitNotice,
    // The read ran out of memory.
    kOutOfMemory,
};

enum class Severity : std::uint8_t { kError, kNote };

struct Diagnostic {
    DiagnosticKind kind = DiagnosticKind::kFatal;
    Severity severity = Severity::kError;
    // The unit file the diagnostic belongs to, as it was opened; empty for
    // the model file.
    std::string file;
    // The scanner's line (1 for the first) and column (1 for the first byte
    // of a line), each 0 where unknown: a line where no file was being
    // scanned, a column whose line began before the scanner's buffer.
    std::int64_t line = 0;
    int column = 0;
    // The fixed message ("Syntax error", "Could not open file"); for a unit
    // notice, the unit file's path.
    std::string message;
    // The number of a fatal diagnostic among those of its file, warnings
    // included.
    int number = 0;
    // Of kFatalAt: the source unit and location of the check, and the class
    // it needed and the class it got.
    std::string sourceUnit;
    int location = 0;
    std::optional<std::string> expectedClass;
    std::optional<std::string> actualClass;
    // Of kFatal: the name or path the message is about.
    std::optional<std::string> detail;

    // The line as the fixed texts quote it: the line feeds before it.
    std::int64_t quotedLine() const { return line > 0 ? line - 1 : 0; }
};

// The diagnostics of one read, in the order they were found. Each is stamped
// with the file being read when it was added.
class Diagnostics {
public:
    // What is added from now on belongs to `unitFile` (null: the model file).
    void setFile(const std::string* unitFile) {
        file_ = unitFile != nullptr ? *unitFile : std::string();
    }
    void add(Diagnostic diagnostic);

    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    const Diagnostic& back() const { return list_.back(); }
    void clear() { list_.clear(); }

private:
    std::vector<Diagnostic> list_;
    std::string file_;
};

}  // namespace kelvane
