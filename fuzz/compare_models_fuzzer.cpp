// Fuzz target: a whole comparison run. The input holds the options byte, then
// the input model, the reference model and one unit file, separated by
// kSeparator; the files are written to a private folder and compared there.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/comparison_run.h"
#include "driver/notifier.h"
#include "driver/run_settings.h"

namespace {

constexpr std::string_view kSeparator = "\n#=====\n";
// Unit references in the seeds name this file, so loading units reaches it.
constexpr const char* kUnitName = "loans.unit";

void writeFile(const char* name, std::string_view content) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::vector<std::string_view> splitParts(std::string_view text) {
    std::vector<std::string_view> parts;
    while (parts.size() < 2) {
        std::size_t at = text.find(kSeparator);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + kSeparator.size());
    }
    parts.push_back(text);
    while (parts.size() < 3) parts.emplace_back();
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Unit paths in the models are relative: run in a folder of our own.
    char folder[] = "/tmp/kelvane-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string_view> parts = splitParts(rest);
    writeFile("input.tarvo", parts[0]);
    writeFile("reference.tarvo", parts[1]);
    writeFile(kUnitName, parts[2]);

    using kelvane::ReportScope;
    kelvane::RunSettings settings;
    settings.skipDiagrams = (flags & 1) != 0;
    settings.loadUnits = (flags & 2) != 0;
    settings.reportScope = (flags & 4)   ? ReportScope::All
                           : (flags & 8) ? ReportScope::ModelOnly
                                         : ReportScope::Default;
    if (flags & 16) settings.dictionarySize = 3;
    // Bound without its '$', as -p and -r bind it: the path's $HERE is looked
    // up as HERE. Both models, or a reference naming $HERE fails to read and
    // models with units are never compared.
    if (flags & 32) {
        settings.inputPathMap.addMapping(kelvane::String("HERE=."));
        settings.referencePathMap.addMapping(kelvane::String("HERE=."));
    }
    settings.inputFileName = kelvane::String("input.tarvo");
    settings.referenceFileName = kelvane::String("reference.tarvo");

    // The run writes the readers' diagnostics to the standard streams; without
    // a buffer those writes cost nothing. Sanitizer reports bypass them.
    std::streambuf* out = std::cout.rdbuf(nullptr);
    std::streambuf* err = std::cerr.rdbuf(nullptr);
    std::ostream quiet(nullptr);
    kelvane::Notifier notifier(quiet);
    // Written beside its target and put in place as a command-line run does.
    kelvane::ReportFile report;
    if (report.open("report.txt")) {
        if (kelvane::runComparison(settings, report, notifier).reportWritten) {
            report.commit();
        } else {
            report.abandon();
        }
    }
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    std::cout.clear();
    std::cerr.clear();
    return 0;
}
