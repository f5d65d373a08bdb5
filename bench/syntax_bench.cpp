// The lossless reading of the benchmark model beside the reader's stages
// (reader_bench.cpp): what the merge pays to read one side, and the tree's
// bytes per byte of text.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "model_fixture.h"
#include "syntax/syntax_tree.h"

namespace {

using kelvane::bench::baseModel;

void BM_SyntaxRead(benchmark::State& state) {
    std::size_t nodes = 0;
    for (auto _ : state) {
        auto result = kelvane::syntax::SyntaxTree::read(std::string(baseModel()));
        const auto* tree = std::get_if<kelvane::syntax::SyntaxTree>(&result);
        if (tree == nullptr) {
            state.SkipWithError(std::get<kelvane::syntax::SyntaxError>(result).message.c_str());
            break;
        }
        nodes = tree->nodes().size();
        benchmark::DoNotOptimize(nodes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(baseModel().size()));
    state.counters["tree_bytes_per_text_byte"] =
        static_cast<double>(nodes * sizeof(kelvane::syntax::Node)) /
        static_cast<double>(baseModel().size());
}

BENCHMARK(BM_SyntaxRead)->Unit(benchmark::kMillisecond);

}  // namespace
