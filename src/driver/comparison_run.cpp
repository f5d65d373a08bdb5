#include "driver/comparison_run.h"

#include <fstream>
#include <iostream>
#include <string>

#include "compare/design.h"
#include "compare/difference.h"
#include "compare/report_writer.h"
#include "compare/walk.h"
#include "reader/model_file.h"
#include "reader/read_options.h"

namespace kelvane {
namespace {

void writeLine(std::ostream& out, std::string_view text) { out << text << '\n' << std::flush; }

ReadOptions readOptionsFor(const RunSettings& settings) {
    ReadOptions options;
    options.loadUnits = settings.loadUnits;
    options.skipDiagrams = settings.skipDiagrams;
    options.dictionarySize = static_cast<std::size_t>(settings.dictionarySize);
    return options;
}

// Reads one model, announcing it in the report (and in batch mode the log).
bool readModel(Design& model, std::istream& file, const std::string& announcement,
               const RunSettings& settings, std::ostream& report, Notifier& notifier) {
    writeLine(report, announcement);
    notifier.logLine("+++ " + announcement);
    return model.read(file, readOptionsFor(settings));
}

}  // namespace

RunOutcome runComparison(const RunSettings& settings, std::ostream& report, Notifier& notifier) {
    if (!settings.inputFileName.isSet() || !settings.referenceFileName.isSet()) {
        notifier.notify("*** Error: missing arguments", "Error", kStyleStop);
        notifier.showUsage();
        return {kRunFailed, false};
    }
    const std::string& inputName = settings.inputFileName.str();
    const std::string& referenceName = settings.referenceFileName.str();

    // Both files are opened before either is read.
    std::ifstream inputFile;
    if (!openModelFile(inputFile, inputName)) {
        notifier.notify("*** Error: cannot open input file '" + inputName + "'", "Error", kStyleStop);
        return {kRunFailed, false};
    }
    std::ifstream referenceFile;
    if (!openModelFile(referenceFile, referenceName)) {
        notifier.notify("*** Error: cannot open input file '" + referenceName + "'", "Error",
                        kStyleStop);
        return {kRunFailed, false};
    }

    Design input(settings.inputPathMap);
    if (!readModel(input, inputFile, "Reading \"" + inputName + "\" ...", settings, report,
                   notifier)) {
        notifier.notify("*** Error: Read of input model failed.", "Error", kStyleExclamation);
        return {kRunFailed, true};
    }
    Design reference(settings.referencePathMap);
    if (!readModel(reference, referenceFile,
                   "Reading \"" + referenceName + "\" (reference model) ...", settings, report,
                   notifier)) {
        notifier.notify("*** Error: Read of reference model failed.", "Error", kStyleExclamation);
        return {kRunFailed, true};
    }

    const std::string comparing =
        "Comparing model '" + inputName + "' to reference model '" + referenceName + "'...";
    writeLine(report, comparing);
    notifier.logLine(comparing);

    DifferenceList differences;
    if (reference.compare(input, differences, CompareOptions{settings.skipDiagrams})) {
        writeLine(report, "Models are identical");
        notifier.logLine("Models are identical");
        writeLine(report, "Done.");
        return {kModelsIdentical, true};
    }
    writeLine(report, "There are differences - outputing results...");
    notifier.logLine("There are differences - outputing results...");
    writeDifferences(report, differences, settings.reportScope);
    writeLine(report, "");
    writeLine(report, "Done.");
    return {kModelsDiffer, true};
}

int runAfterOptions(const RunSettings& settings, Notifier& notifier) {
    const std::string& reportName = settings.outputFileName.str();
    std::ofstream report(reportName, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!report.is_open()) {
        notifier.notify("*** Error: cannot create output file'" + reportName + "'", "Error",
                        kStyleStop);
        return kRunFailed;
    }

    RunOutcome outcome;
    if (settings.listRequested) {
        std::cerr << "Sorry, function unavailable." << std::endl;
        outcome = {kRunFailed, true};
    } else {
        outcome = runComparison(settings, report, notifier);
    }

    // A report cut short (a write error, a full disk) must not pass for a verdict.
    report.flush();
    bool written = !report.fail();
    report.close();
    written = written && !report.fail();
    if (!written) {
        notifier.notify("*** Error: cannot write output file '" + reportName + "'", "Error",
                        kStyleStop);
        outcome.status = kRunFailed;
    }

    if (outcome.finished && !notifier.batchMode()) {
        notifier.box("Kelvane finished", "Finished", kStyleInformation);
    }
    return outcome.status;
}

}  // namespace kelvane
