// The stages after reading: comparing two built models, and writing the report
// of their differences; and the two models read and compared as a run does.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "element/difference.h"
#include "loader/tarvo_reader.h"
#include "model/design.h"
#include "model_fixture.h"
#include "report/report_writer.h"
#include "report/text_report.h"
#include "support/printed_diagnostics.h"

namespace {

std::unique_ptr<kelvane::Design> build(const std::string& text) {
    kelvane::bench::ViewBuf buf(text);
    std::istream in(&buf);
    auto design = std::make_unique<kelvane::Design>();
    const kelvane::ReadResult read =
        kelvane::readDesign(*design, in, kelvane::bench::readOptions());
    if (!read.valid) throw std::runtime_error(kelvane::testing::printedTogether(read.diagnostics));
    return design;
}

struct Pair {
    std::unique_ptr<kelvane::Design> input = build(kelvane::bench::revisedModel());
    std::unique_ptr<kelvane::Design> reference = build(kelvane::bench::baseModel());
};

// Both models are built on the first call and shared afterwards. The benchmarks call this before
// their timing loops, which keeps the reading out of the measured time.
const Pair& models() {
    static const Pair pair;
    return pair;
}

void BM_Compare(benchmark::State& state) {
    const Pair& pair = models();
    for (auto _ : state) {
        // A fresh list for each pass; reusing one would carry differences over from the pass
        // before.
        kelvane::DifferenceList differences;
        benchmark::DoNotOptimize(pair.reference->compare(*pair.input, differences));
    }
}

bool read(kelvane::Design& design, const std::string& text) {
    kelvane::bench::ViewBuf buf(text);
    std::istream in(&buf);
    return kelvane::readDesign(design, in, kelvane::bench::readOptions()).valid;
}

// Both models read side by side, as the programs read them, then compared and
// released: work that moves between reading and comparing shows here, where
// BM_Build and BM_Compare each see only their side of it.
void BM_ReadAndCompare(benchmark::State& state) {
    for (auto _ : state) {
        kelvane::Design input;
        kelvane::Design reference;
        bool referenceRead = false;
        std::thread other([&] { referenceRead = read(reference, kelvane::bench::baseModel()); });
        const bool inputRead = read(input, kelvane::bench::revisedModel());
        other.join();
        if (!inputRead || !referenceRead) {
            state.SkipWithError("a model was not read");
            break;
        }
        kelvane::DifferenceList differences;
        benchmark::DoNotOptimize(reference.compare(input, differences));
    }
}

// A stream that counts what it is given and keeps nothing.
class CountingBuf : public std::streambuf {
public:
    std::streamsize written = 0;

protected:
    // Reached for single characters, because the buffer sets up no put area. not_eof turns the
    // character into a value that cannot be mistaken for failure, so the stream stays good.
    int_type overflow(int_type c) override {
        ++written;
        return traits_type::not_eof(c);
    }
    // Returning the full count reports everything as accepted; a smaller number would make the
    // stream set its bad bit and stop writing.
    std::streamsize xsputn(const char*, std::streamsize count) override {
        written += count;
        return count;
    }
};

// The report as a file holds it (kelvane), or as kelvane-diff shows it on a
// terminal, each text of a line scanned for what must be escaped.
void BM_WriteReport(benchmark::State& state) {
    const Pair& pair = models();
    kelvane::DifferenceList differences;
    pair.reference->compare(*pair.input, differences);
    const auto texts = static_cast<kelvane::TextReportSink::Texts>(state.range(0));
    std::streamsize bytes = 0;
    for (auto _ : state) {
        CountingBuf buf;
        std::ostream out(&buf);
        kelvane::TextReportSink sink(out, false, texts);
        kelvane::writeDifferences(sink, differences, kelvane::ReportScope::All);
        sink.flush();
        bytes = buf.written;
    }
    state.counters["report_bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_Compare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteReport)
    ->ArgName("visible")
    ->Arg(static_cast<int>(kelvane::TextReportSink::Texts::kAsIs))
    ->Arg(static_cast<int>(kelvane::TextReportSink::Texts::kVisible))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndCompare)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
