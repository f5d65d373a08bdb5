#include "difftool/diff_run.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "difftool/diagnostic_lines.h"
#include "difftool/diff_messages.h"
#include "difftool/diff_stat.h"
#include "difftool/git_call.h"
#include "difftool/git_json.h"
#include "difftool/json_report.h"
#include "difftool/json_writer.h"
#include "difftool/unread_units.h"
#include "element/difference.h"
#include "foundation/platform_files.h"
#include "foundation/visible_text.h"
#include "loader/tarvo_reader.h"
#include "model/design.h"
#include "reader/id_map.h"
#include "reader/model_file.h"
#include "reader/read_options.h"
#include "reader/reader_messages.h"
#include "report/report_writer.h"
#include "report/text_report.h"
#include "session/model_pair.h"
#include "session/report_file.h"

namespace kelvane {
namespace {

// What /dev/null stands for: a model with nothing in it.
constexpr std::string_view kEmptyModel =
    "(object Tarvo\n    version 40)\n"
    "(object Design \"\"\n    root_category (object Class_Category \"Logical View\"))\n";
constexpr std::string_view kBold = "\x1b[1m";
constexpr int kStandardOutput = 1;

// One side of the comparison: the file read and the name it is shown by.
struct Side {
    // What is opened; messages and headers use name instead, which in a git call comes from a
    // separate value.
    std::string file;
    std::string name;
};

// The text of one model: its file, or the empty model for /dev/null.
class ModelSource {
public:
    bool open(const std::string& file) {
        if (file == kNullDevice) {
            empty_.str(std::string(kEmptyModel));
            stream_ = &empty_;
            return true;
        }
        // An error here, such as a missing file, yields false; the open below then decides whether
        // the file is usable.
        std::error_code ignored;
        // Anything but a regular file (a pipe) may never end: it is not read ahead.
        regular_ = std::filesystem::is_regular_file(file, ignored);
        stream_ = &file_;
        return openModelFile(file_, file);
    }
    std::istream& stream() { return *stream_; }
    // The empty model sits in memory, so it may be read ahead although regular_ stays false for
    // it.
    bool mayReadAhead() const { return stream_ == &empty_ || regular_; }

private:
    std::ifstream file_;
    std::istringstream empty_;
    std::istream* stream_ = nullptr;
    bool regular_ = false;
};

class DiffRun {
public:
    DiffRun(const DiffSettings& settings, std::ostream& out, std::ostream& err, bool colourWanted)
        : settings_(settings), stdout_(out), err_(err), colourWanted_(colourWanted) {}

    int run();

private:
    // Reads and compares the two sides; on failure, `failure_` holds what to
    // show instead of the report.
    bool compare(const Side& oldSide, const Side& newSide);
    bool refuseOutputAmong(const Side& oldSide, const Side& newSide);
    // The regular file the output goes to, which no model or unit may be.
    const std::optional<FileIdentity>& outputFile() const {
        return file_ ? file_->existingFile() : stdoutFile_;
    }
    ReadOptions readOptions(const PathMap& pathMap) const;
    void fail(std::string text) {
        failure_ += std::string(kDiffProgramName) + ": " + text + "\n";
        error_ = std::move(text);
    }

    std::string unitNote(const Side& oldSide, const Side& newSide) const;
    // Header lines, each with its line end; bold in colour.
    std::string header(const std::string& lines) const;
    void writeBody(std::ostream& out);
    void writeJson(std::ostream& out, const Side& oldSide, const Side& newSide);

    bool openOutput();
    int endWithoutScanner() {
        err_ << kNoScanner << std::endl;
        return finish(kNoScannerStatus, false);
    }
    int finish(int status, bool keepOutput);
    int runPlain();
    int runGit();

    const DiffSettings& settings_;
    std::ostream& stdout_;
    std::ostream& err_;
    bool colourWanted_;
    std::optional<ReportFile> file_;
    // Of -o naming the standard output.
    std::optional<FileIdentity> stdoutFile_;
    std::ostream* out_ = nullptr;
    // The output is one of the files read: nothing may be written to it.
    bool outputRefused_ = false;
    // A parse had no scanner to run on: the run ends with status 1.
    bool withoutScanner_ = false;
    bool colour_ = false;

    ModelPair models_{ModelRelease::kAtExit};
    DifferenceList& differences_ = models_.differences();
    bool identical_ = false;
    // The text shown in place of the report, and its parts for JSON: the
    // readers' lines and the sentence that ends it.
    std::string failure_;
    std::string messages_;
    std::string error_;
};

ReadOptions DiffRun::readOptions(const PathMap& pathMap) const {
    ReadOptions options;
    options.pathMap = pathMap;
    options.loadUnits = settings_.loadUnits;
    options.skipDiagrams = settings_.skipDiagrams;
    // A model of any size reads without a flag.
    options.dictionarySize = IdMap::kUnbounded;
    options.report = outputFile();
    return options;
}

bool DiffRun::refuseOutputAmong(const Side& oldSide, const Side& newSide) {
    if (!outputFile()) return false;
    for (const auto& [role, side] :
         {std::pair{"old model", &oldSide}, std::pair{"new model", &newSide}}) {
        if (side->file != kNullDevice && fileIdentity(side->file) == outputFile()) {
            fail("output file " + singleQuoted(settings_.output) + " is the " + role + " " +
                 singleQuoted(side->name));
            outputRefused_ = true;
            return true;
        }
    }
    return false;
}

bool DiffRun::compare(const Side& oldSide, const Side& newSide) {
    if (refuseOutputAmong(oldSide, newSide)) return false;
    ModelSource oldSource;
    ModelSource newSource;
    for (auto [source, side] : {std::pair{&oldSource, &oldSide}, std::pair{&newSource, &newSide}}) {
        if (!source->open(side->file)) {
            fail("cannot open model file " + singleQuoted(side->name));
            return false;
        }
    }
    models_.startReference(oldSource.stream(), readOptions(settings_.oldPathMap),
                           oldSource.mayReadAhead());
    const ReadResult newRead =
        models_.readInput(newSource.stream(), readOptions(settings_.newPathMap));
    const ReadResult oldRead = newRead.valid ? models_.finishReference() : ReadResult{};
    if (newRead.withoutScanner || oldRead.withoutScanner) {
        withoutScanner_ = true;
        return false;
    }
    const bool newValid = newRead.valid;
    const bool oldValid = oldRead.valid;
    const bool unitNotices = settings_.verbose && !settings_.quiet;
    messages_ = diagnosticLines(oldRead.diagnostics, oldSide.name, unitNotices) +
                diagnosticLines(newRead.diagnostics, newSide.name, unitNotices);
    failure_ += messages_;
    for (const std::string* unit : {&oldRead.reportUnit, &newRead.reportUnit}) {
        if (!unit->empty()) {
            fail("output file " + singleQuoted(settings_.output) + " is the unit file " +
                 singleQuoted(*unit));
            outputRefused_ = true;
            return false;
        }
    }
    if (!newValid || !oldValid) {
        fail("cannot read model " + singleQuoted(newValid ? oldSide.name : newSide.name));
        return false;
    }
    // Messages of a model that was read (unit notices) are no failure.
    err_ << failure_ << std::flush;
    failure_.clear();
    identical_ = models_.compare(CompareOptions{settings_.skipDiagrams});
    return true;
}

std::string DiffRun::unitNote(const Side& oldSide, const Side& newSide) const {
    const std::uint64_t oldUnits = unreadUnits(models_.reference());
    const std::uint64_t newUnits = unreadUnits(models_.input());
    if (oldUnits == 0 && newUnits == 0) return "";
    return "unit categories not read: " + std::to_string(oldUnits) + " in " +
           quotedPath(oldSide.name) + ", " + std::to_string(newUnits) + " in " +
           quotedPath(newSide.name) +
           (settings_.loadUnits ? "; --units does not reach them" : "; --units reads them");
}

// Each line is switched to bold and back on its own, so no colour code stays open across a line
// end.
std::string DiffRun::header(const std::string& lines) const {
    if (!colour_) return lines;
    std::string bold;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
        bold += std::string(kBold) + line + std::string(TextReportSink::kColourEnd) + "\n";
    return bold;
}

void DiffRun::writeBody(std::ostream& out) {
    TextReportSink text(out, colour_, TextReportSink::Texts::kVisible);
    const bool showReport = !settings_.stat || settings_.report;
    DiffStat stat(showReport ? &text : nullptr);
    if (showReport && identical_) out << "Models are identical\n";
    writeDifferences(settings_.stat ? static_cast<ReportSink&>(stat) : text, differences_,
                     settings_.scope);
    text.flush();
    if (settings_.stat) stat.writeTable(out);
}

void DiffRun::writeJson(std::ostream& out, const Side& oldSide, const Side& newSide) {
    JsonWriter json(out);
    json.beginObject();
    json.member("format", "kelvane-diff/1");
    for (const auto& [key, side, design] : {std::tuple{"old", &oldSide, &models_.reference()},
                                            std::tuple{"new", &newSide, &models_.input()}}) {
        json.key(key);
        json.beginObject();
        json.member("path", std::string_view(side->name));
        json.member("unreadUnits", unreadUnits(*design));
        json.endObject();
    }
    json.member("identical", identical_);
    const bool showReport = !settings_.stat || settings_.report;
    JsonReportSink records(json);
    DiffStat stat(showReport ? &records : nullptr);
    if (showReport) {
        json.key("differences");
        json.beginArray();
    }
    writeDifferences(stat, differences_, settings_.scope);
    if (showReport) {
        records.finish();
        json.endArray();
    }
    if (settings_.stat) {
        json.key("stat");
        stat.writeJson(json);
    }
    json.endObject();
    out << '\n';
}

bool DiffRun::openOutput() {
    if (settings_.quiet) {
        out_ = &stdout_;
    } else if (settings_.output == "-" ||
               ReportFile::descriptorNamed(settings_.output) == kStandardOutput) {
        // Written as standard output is, at its own position; a regular file
        // behind it (`>> old.tarvo`) is checked against the files read like
        // any other, as cat refuses to append a file to itself.
        out_ = &stdout_;
        stdoutFile_ = regularFileIdentity(kStandardOutput);
    } else {
        file_.emplace();
        if (!file_->open(settings_.output)) {
            err_ << kDiffProgramName << ": cannot create output file "
                 << singleQuoted(settings_.output) << '\n';
            return false;
        }
        out_ = &file_->stream();
    }
    switch (settings_.colour) {
        case ColourMode::kAlways: colour_ = true; break;
        case ColourMode::kNever: colour_ = false; break;
        case ColourMode::kAuto: colour_ = colourWanted_ && out_ == &stdout_; break;
    }
    colour_ = colour_ && settings_.format == DiffFormat::kText;
    // A console that cannot take colour's escapes is left without them
    // unless they were asked for.
    if (colour_ && out_ == &stdout_ && !enableTerminalEscapes() &&
        settings_.colour == ColourMode::kAuto)
        colour_ = false;
    return true;
}

// Puts the output in place (or leaves an existing file as it was) and turns
// a failed write into trouble.
int DiffRun::finish(int status, bool keepOutput) {
    bool written = true;
    if (file_) {
        if (keepOutput)
            written = file_->commit();
        else
            file_->abandon();
    } else {
        // Nothing meant to be shown needs an output that takes it (-q with
        // standard output closed).
        written = static_cast<bool>(out_->flush()) || !keepOutput;
    }
    if (written) return status;
    err_ << kDiffProgramName << ": cannot write output " << singleQuoted(settings_.output) << '\n';
    return kDiffTrouble;
}

int DiffRun::runPlain() {
    const Side oldSide{settings_.operands[0], settings_.operands[0]};
    const Side newSide{settings_.operands[1], settings_.operands[1]};
    if (!compare(oldSide, newSide)) {
        if (withoutScanner_) return endWithoutScanner();
        err_ << failure_ << std::flush;
        return finish(kDiffTrouble, false);
    }
    const int status = identical_ ? kDiffIdentical : kDiffDifferent;
    if (settings_.quiet) return finish(status, false);
    if (settings_.format == DiffFormat::kJson) {
        writeJson(*out_, oldSide, newSide);
    } else {
        std::string line = std::string(kDiffProgramName) + " " + quotedPath(oldSide.name) + " " +
                           quotedPath(newSide.name);
        if (const std::string note = unitNote(oldSide, newSide); !note.empty())
            line += " (" + note + ")";
        *out_ << header(line + "\n");
        writeBody(*out_);
    }
    return finish(status, true);
}

// git goes on to the next path only after a status of 0: trouble with a
// model is shown where its report would be.
int DiffRun::runGit() {
    const GitCall call = gitCallOf(settings_.operands);
    std::ostream& out = *out_;
    const bool json = settings_.format == DiffFormat::kJson;
    if (call.unmerged) {
        if (settings_.quiet) return finish(kDiffIdentical, false);
        if (json)
            writeUnmergedJson(out, call.oldName(), call.newName());
        else
            out << header(call.header());
        return finish(kDiffIdentical, true);
    }
    const Side oldSide{call.oldFile, call.oldName()};
    const Side newSide{call.newFile, call.newName()};
    const bool compared = compare(oldSide, newSide);
    if (withoutScanner_) return endWithoutScanner();
    // Shown in the report's place, the refusal would be written over the file.
    if (outputRefused_) {
        err_ << failure_ << std::flush;
        return finish(kDiffTrouble, false);
    }
    if (settings_.quiet) return finish(kDiffIdentical, false);
    std::string lines = call.header();
    if (compared) {
        if (const std::string note = unitNote(oldSide, newSide); !note.empty())
            lines += note + "\n";
    }
    if (json && compared) {
        writeJson(out, oldSide, newSide);
    } else if (json) {
        writeFailedJson(out, oldSide.name, newSide.name, error_, messages_);
    } else {
        out << header(lines);
        if (compared)
            writeBody(out);
        else
            out << failure_;
    }
    return finish(kDiffIdentical, true);
}

int DiffRun::run() {
    if (!openOutput()) return kDiffTrouble;
    try {
        return settings_.git ? runGit() : runPlain();
    } catch (const std::bad_alloc&) {
        err_ << kDiffProgramName << ": out of memory\n";
        // The unfinished output file is abandoned, not put in place with half a report.
        return finish(kDiffTrouble, false);
    }
}

}  // namespace

int runDiff(const DiffSettings& settings, std::ostream& out, std::ostream& err, bool colourWanted) {
    DiffRun run(settings, out, err, colourWanted);
    return run.run();
}

}  // namespace kelvane
