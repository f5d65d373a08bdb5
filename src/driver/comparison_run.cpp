#include "driver/comparison_run.h"

#include <atomic>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "compare/design.h"
#include "compare/difference.h"
#include "compare/report_writer.h"
#include "compare/walk.h"
#include "driver/captured_output.h"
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

// Announces a model in the report (and in batch mode the log).
void announceRead(const std::string& announcement, std::ostream& report, Notifier& notifier) {
    writeLine(report, announcement);
    notifier.logLine("+++ " + announcement);
}

// Models left to the end of the process stay reachable from here, so that a
// leak check does not take them for lost.
std::vector<std::unique_ptr<Design>>& modelsKeptUntilExit() {
    static auto* kept = new std::vector<std::unique_ptr<Design>>();
    return *kept;
}

// Owns the models of one run and hands them on as the run asked.
class RunModels {
public:
    RunModels(const RunSettings& settings, ModelRelease release)
        : input(std::make_unique<Design>(settings.inputPathMap)),
          reference(std::make_unique<Design>(settings.referencePathMap)),
          release_(release) {}
    ~RunModels() {
        if (release_ != ModelRelease::kAtExit) return;
        modelsKeptUntilExit().push_back(std::move(input));
        modelsKeptUntilExit().push_back(std::move(reference));
    }
    RunModels(const RunModels&) = delete;
    RunModels& operator=(const RunModels&) = delete;

    std::unique_ptr<Design> input;
    std::unique_ptr<Design> reference;

private:
    ModelRelease release_;
};

}  // namespace

RunOutcome runComparison(const RunSettings& settings, std::ostream& report, Notifier& notifier,
                         ModelRelease release) {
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

    // The reference model is read on a second thread while the input model is
    // read here; its messages are held back and shown after the input's, so
    // the output is what a read of one after the other gives.
    RunModels models(settings, release);
    Design& reference = *models.reference;
    Design& input = *models.input;
    CapturedOutput referenceOutput;
    std::atomic<bool> referenceCancelled{false};
    ReadOptions referenceOptions = readOptionsFor(settings);
    referenceOptions.parserMessages = &referenceOutput.out();
    referenceOptions.errors = &referenceOutput.err();
    referenceOptions.cancelled = &referenceCancelled;
    const auto readReference = [&] { return reference.read(referenceFile, referenceOptions); };
    std::future<bool> referenceRead;
    try {
        referenceRead = std::async(std::launch::async, readReference);
    } catch (const std::system_error&) {
        referenceRead = std::async(std::launch::deferred, readReference);
    }

    announceRead("Reading \"" + inputName + "\" ...", report, notifier);
    if (!input.read(inputFile, readOptionsFor(settings))) {
        referenceCancelled = true;
        referenceRead.wait();
        notifier.notify("*** Error: Read of input model failed.", "Error", kStyleExclamation);
        return {kRunFailed, true};
    }
    const std::string referenceAnnouncement =
        "Reading \"" + referenceName + "\" (reference model) ...";
    announceRead(referenceAnnouncement, report, notifier);
    const bool referenceValid = referenceRead.get();
    referenceOutput.replay(std::cout, std::cerr);
    if (!referenceValid) {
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

int runAfterOptions(const RunSettings& settings, Notifier& notifier, ModelRelease release) {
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
        outcome = runComparison(settings, report, notifier, release);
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
