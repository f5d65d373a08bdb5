// The stages of reading a model: the scanner alone, the scanner with the
// parser driving do-nothing actions, and the whole read that builds the model.
#include <benchmark/benchmark.h>

#include <sstream>

#include "loader/tarvo_reader.h"
#include "model/design.h"
#include "model_fixture.h"
#include "reader/grammar_actions.h"
#include "reader/reader_diagnostics.h"
#include "reader/tarvo_lexer.h"
#include "reader/tarvo_parser.h"
#include "support/printed_diagnostics.h"

namespace {

using kelvane::bench::baseModel;
using kelvane::bench::ViewBuf;

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(baseModel().size()));
}

void BM_Scan(benchmark::State& state) {
    for (auto _ : state) {
        // Reading uses up the buffer, so each pass needs a new one over the same text.
        ViewBuf buf(baseModel());
        std::istream in(&buf);
        kelvane::TarvoLexer lexer(in);
        std::int64_t tokens = 0;
        while (lexer.nextToken() != kelvane::kEndOfInput) ++tokens;
        benchmark::DoNotOptimize(tokens);
    }
    setBytes(state);
}

void BM_Parse(benchmark::State& state) {
    for (auto _ : state) {
        ViewBuf buf(baseModel());
        std::istream in(&buf);
        kelvane::ReaderDiagnostics diagnostics;
        // Lexer and diagnostics refer to each other: the list must exist before the lexer is
        // constructed, and the lexer before it can be set as line source.
        kelvane::TarvoLexer lexer(in, &diagnostics.list());
        diagnostics.setLineSource(&lexer);
        // The size covers the larger of the base and revised models, though only the base is
        // parsed here.
        kelvane::GrammarActions receiver(diagnostics, kelvane::bench::dictionarySizeNeeded());
        kelvane::TarvoParser parser;
        if (parser.parse(&lexer, receiver) != 0)
            state.SkipWithError(kelvane::testing::printedTogether(diagnostics.list()).c_str());
    }
    setBytes(state);
}

void BM_Build(benchmark::State& state) {
    for (auto _ : state) {
        ViewBuf buf(baseModel());
        std::istream in(&buf);
        // Constructed inside the loop so that each pass builds into an empty model instead of
        // adding to the last one.
        kelvane::Design design;
        const kelvane::ReadResult read =
            kelvane::readDesign(design, in, kelvane::bench::readOptions());
        if (!read.valid)
            state.SkipWithError(kelvane::testing::printedTogether(read.diagnostics).c_str());
        // The model's release is part of a run too.
    }
    setBytes(state);
}

// The three rows share one text and one byte count, so their throughputs compare directly: the
// time of BM_Parse less that of BM_Scan approximates the parser's own share, and BM_Build less
// BM_Parse that of building and releasing the model.
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond);

}  // namespace
