#include "driver/comparison_run.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "driver/program_identity.h"
#include "element/difference.h"
#include "foundation/platform_files.h"
#include "loader/tarvo_reader.h"
#include "model/design.h"
#include "reader/diagnostic_text.h"
#include "reader/model_file.h"
#include "reader/read_options.h"
#include "reader/reader_messages.h"
#include "report/report_writer.h"
#include "session/model_pair.h"

namespace kelvane {
namespace {

void writeLine(std::ostream& out, std::string_view text) { out << text << '\n' << std::flush; }

ReadOptions readOptionsFor(const RunSettings& settings, const PathMap& pathMap,
                           const ReportFile& report) {
    ReadOptions options;
    options.pathMap = pathMap;
    options.loadUnits = settings.loadUnits;
    options.skipDiagrams = settings.skipDiagrams;
    options.dictionarySize = static_cast<std::size_t>(settings.dictionarySize);
    options.report = report.existingFile();
    return options;
}

// kelvane shows a read's diagnostics as they have always been shown: parser
// messages on standard output, the rest on standard error.
void showDiagnostics(const ReadResult& read) {
    writeDiagnostics(read.diagnostics, std::cout, std::cerr);
}

// A parse without a scanner ends the run with no notice and status 1.
RunOutcome endWithoutScanner() {
    std::cerr << kNoScanner << std::endl;
    return {kNoScannerStatus, false, false};
}

std::string cannotOpen(const std::string& name) {
    return "*** Error: cannot open input file '" + name + "'";
}

// The notice refusing a report that would replace the file `name`, which the
// run reads as its `role`.
std::string reportIsRead(const RunSettings& settings, std::string_view role,
                         const std::string& name) {
    return "*** Error: output file '" + settings.outputFileName.str() + "' is the " +
           std::string(role) + " '" + name + "'";
}

// A report that is one of the files the run reads would destroy it: the
// refusal, when it is.
std::optional<std::string> refuseReportAmongFiles(const RunSettings& settings,
                                                  const ReportFile& report) {
    // If the report's target does not exist yet, there is no file to lose and nothing to compare.
    if (!report.existingFile()) return std::nullopt;
    const std::pair<std::string_view, std::string> readFiles[] = {
        {"input file", settings.inputFileName.str()},
        {"reference file", settings.referenceFileName.str()},
        {"log file", std::string(identity::kLogFileName)},
    };
    for (const auto& [role, name] : readFiles) {
        // The comparison uses what fileIdentity returns and not the text of the names.
        if (fileIdentity(name) == report.existingFile()) return reportIsRead(settings, role, name);
    }
    return std::nullopt;
}

// A unit file found to be the report ends the run before the report is put
// in place.
RunOutcome refuseUnit(const RunSettings& settings, const std::string& unit, Notifier& notifier) {
    notifier.notify(reportIsRead(settings, "unit file", unit), "Error", kStyleStop);
    return {kRunFailed, false, false};
}

// Announces a model in the report (and in batch mode the log).
void announceRead(const std::string& announcement, std::ostream& report, Notifier& notifier) {
    writeLine(report, announcement);
    notifier.logLine("+++ " + announcement);
}

}  // namespace

RunOutcome runComparison(const RunSettings& settings, ReportFile& report, Notifier& notifier,
                         ModelRelease release) {
    if (!settings.inputFileName.isSet() || !settings.referenceFileName.isSet()) {
        notifier.notify("*** Error: missing arguments", "Error", kStyleStop);
        notifier.showUsage();
        return {kRunFailed, false, false};
    }
    const std::string& inputName = settings.inputFileName.str();
    const std::string& referenceName = settings.referenceFileName.str();
    if (const std::optional<std::string> refusal = refuseReportAmongFiles(settings, report)) {
        notifier.notify(*refusal, "Error", kStyleStop);
        return {kRunFailed, false, false};
    }

    // Both files are opened before either is read, except a pipe: its opening
    // waits for a writer, so it is opened only when it is read.
    std::ifstream inputFile;
    if (!openModelFile(inputFile, inputName)) {
        notifier.notify(cannotOpen(inputName), "Error", kStyleStop);
        return {kRunFailed, false, false};
    }
    std::error_code ignored;
    const std::filesystem::file_type referenceType =
        std::filesystem::status(referenceName, ignored).type();
    const bool referenceIsPipe = referenceType == std::filesystem::file_type::fifo;
    std::ifstream referenceFile;
    if (referenceIsPipe ? !mayOpenForReading(referenceName)
                        : !openModelFile(referenceFile, referenceName)) {
        notifier.notify(cannotOpen(referenceName), "Error", kStyleStop);
        return {kRunFailed, false, false};
    }

    ModelPair models(release);
    models.startReference(referenceFile,
                          readOptionsFor(settings, settings.referencePathMap, report),
                          referenceType == std::filesystem::file_type::regular);

    announceRead("Reading \"" + inputName + "\" ...", report.stream(), notifier);
    const ReadResult input =
        models.readInput(inputFile, readOptionsFor(settings, settings.inputPathMap, report));
    showDiagnostics(input);
    if (input.withoutScanner) return endWithoutScanner();
    if (!input.valid) {
        if (!input.reportUnit.empty()) return refuseUnit(settings, input.reportUnit, notifier);
        notifier.notify("*** Error: Read of input model failed.", "Error", kStyleExclamation);
        return {kRunFailed, true};
    }
    if (referenceIsPipe && !openModelFile(referenceFile, referenceName)) {
        notifier.notify(cannotOpen(referenceName), "Error", kStyleStop);
        return {kRunFailed, false, false};
    }
    announceRead("Reading \"" + referenceName + "\" (reference model) ...", report.stream(),
                 notifier);
    const ReadResult reference = models.finishReference();
    showDiagnostics(reference);
    if (reference.withoutScanner) return endWithoutScanner();
    if (!reference.valid) {
        if (!reference.reportUnit.empty())
            return refuseUnit(settings, reference.reportUnit, notifier);
        notifier.notify("*** Error: Read of reference model failed.", "Error", kStyleExclamation);
        return {kRunFailed, true};
    }
    // None of the files read is the report's: it may receive what is written.
    report.bothModelsRead();

    std::ostream& out = report.stream();
    const std::string comparing =
        "Comparing model '" + inputName + "' to reference model '" + referenceName + "'...";
    writeLine(out, comparing);
    notifier.logLine(comparing);

    if (models.compare(CompareOptions{settings.skipDiagrams})) {
        writeLine(out, "Models are identical");
        notifier.logLine("Models are identical");
        writeLine(out, "Done.");
        return {kModelsIdentical, true};
    }
    writeLine(out, "There are differences - outputing results...");
    notifier.logLine("There are differences - outputing results...");
    writeDifferences(out, models.differences(), settings.reportScope);
    writeLine(out, "");
    writeLine(out, "Done.");
    return {kModelsDiffer, true};
}

int runAfterOptions(const RunSettings& settings, Notifier& notifier, ModelRelease release) {
    const std::string& reportName = settings.outputFileName.str();
    ReportFile report;
    // A report that cannot be opened ends the run here, without the finished notice and with
    // nothing to commit or abandon.
    if (!report.open(reportName)) {
        notifier.notify("*** Error: cannot create output file'" + reportName + "'", "Error",
                        kStyleStop);
        return kRunFailed;
    }

    RunOutcome outcome;
    if (settings.listRequested) {
        std::cerr << "Sorry, function unavailable." << std::endl;
        // The finished notice still appears, but the report is abandoned, so an existing file
        // stays as it was.
        outcome = {kRunFailed, true, false};
    } else {
        // Only std::bad_alloc is turned into a status here. By the time the handler runs, the
        // locals of runComparison have been destroyed.
        try {
            outcome = runComparison(settings, report, notifier, release);
        } catch (const std::bad_alloc&) {
            // Comparing or writing ran out of memory: the report is cut short.
            notifier.notify("*** Error: Out of memory.", "Error", kStyleStop);
            outcome = {kRunFailed, true, false};
        }
    }

    // A report cut short (a write error, a full disk) must not pass for a verdict.
    if (!outcome.reportWritten) {
        report.abandon();
    } else if (!report.commit()) {
        notifier.notify("*** Error: cannot write output file '" + reportName + "'", "Error",
                        kStyleStop);
        // A failed commit overrides the verdict: kModelsIdentical (1) becomes kRunFailed (2). The
        // finished flag is left alone, so the notice can still follow.
        outcome.status = kRunFailed;
    }

    // The mode is tested here because box, unlike notify, does not look at it and would show the
    // notice in batch mode too.
    if (outcome.finished && !notifier.batchMode()) {
        notifier.box("Kelvane finished", "Finished", kStyleInformation);
    }
    return outcome.status;
}

}  // namespace kelvane
