// Loading units that many categories store in one file: every category
// parses the file again, from the text read once; past the bound on parsing
// the same text the read stops. Argument: the number of categories naming
// one unit file of about 255 KB.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "loader/tarvo_reader.h"
#include "model/design.h"

namespace {

// The shared unit file, written once per run into a folder of its own.
const std::string& sharedUnitPath() {
    static const std::string path = [] {
        char folder[] = "/tmp/kelvane-bench-units-XXXXXX";
        if (mkdtemp(folder) == nullptr) throw std::runtime_error("no temporary folder");
        std::string unit =
            "(object Tarvo version 40)\n(object Class_Category \"Shared\"\n"
            "    logical_models (list unit_reference_list\n";
        for (int i = 0; unit.size() < 255 * 1024; ++i) {
            unit += "        (object Class \"C" + std::to_string(i) +
                    "\" documentation \"A class of the shared unit.\")\n";
        }
        unit += "))\n";
        const std::string file = std::string(folder) + "/shared.unit";
        std::ofstream(file, std::ios::binary) << unit;
        return file;
    }();
    return path;
}

std::string modelNaming(std::int64_t categories, const std::string& unitPath) {
    std::string text =
        "(object Tarvo version 40)\n(object Design \"D\" root_category "
        "(object Class_Category \"Logical View\" logical_models (list unit_reference_list\n";
    for (std::int64_t i = 0; i < categories; ++i) {
        text += "(object Class_Category \"U" + std::to_string(i) + "\" is_unit TRUE file_name \"" +
                unitPath + "\")\n";
    }
    return text + ")))\n";
}

void BM_SharedUnitFile(benchmark::State& state) {
    const std::string model = modelNaming(state.range(0), sharedUnitPath());
    std::int64_t parses = 0;
    for (auto _ : state) {
        std::istringstream in(model);
        kelvane::ReadOptions options;
        options.loadUnits = true;
        kelvane::Design design;
        const kelvane::ReadResult read = kelvane::readDesign(design, in, options);
        benchmark::DoNotOptimize(read.valid);
        for (const kelvane::Diagnostic& diagnostic : read.diagnostics)
            parses += diagnostic.kind == kelvane::DiagnosticKind::kUnitNotice;
    }
    state.counters["parses"] = benchmark::Counter(static_cast<double>(parses) / state.iterations());
}

BENCHMARK(BM_SharedUnitFile)->Arg(4)->Arg(64)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
