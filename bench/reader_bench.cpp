// Reader throughput: the scanner alone, and scanner with parser, over a large
// unit file made by repeating the root categories of the grammar fixtures.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "reader/grammar_actions.h"
#include "reader/reader_diagnostics.h"
#include "reader/tarvo_lexer.h"
#include "reader/tarvo_parser.h"

namespace {

std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(KELVANE_TEST_DATA) + "/grammar/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parenthesised object that follows `root_category`, found by matching
// parentheses outside strings, text lines and comments. A root category has
// the same form as a category, so repeating it gives a valid unit file.
std::string rootCategoryOf(const std::string& model) {
    std::size_t start = model.find('(', model.find("root_category"));
    int depth = 0;
    bool inString = false;
    for (std::size_t i = start; i < model.size(); ++i) {
        char c = model[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '|' || c == '#') {
            i = model.find('\n', i);
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return model.substr(start, i - start + 1);
        }
    }
    throw std::runtime_error("no root category");
}

const std::string& largeModel() {
    static const std::string model = [] {
        std::string blocks;
        for (const char* name : {"tour_classes.tarvo", "tour_relationships.tarvo", "tour_associations.tarvo",
                                 "tour_mechanisms.tarvo", "tour_class_diagrams.tarvo",
                                 "tour_scenario_diagrams.tarvo"})
            blocks += rootCategoryOf(readFixture(name)) + "\n";
        std::string text = "(object Tarvo\n    version 40)\n";
        while (text.size() < (32u << 20)) text += blocks;
        return text;
    }();
    return model;
}

// Reads the string in place, so the copy of a stream buffer is not measured.
class ViewBuf : public std::streambuf {
public:
    explicit ViewBuf(const std::string& text) {
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

void BM_Scan(benchmark::State& state) {
    const std::string& model = largeModel();
    for (auto _ : state) {
        ViewBuf buf(model);
        std::istream in(&buf);
        kelvane::TarvoLexer lexer(in);
        std::int64_t tokens = 0;
        while (lexer.nextToken() != kelvane::kEndOfInput) ++tokens;
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(model.size()));
}

void BM_ScanAndParse(benchmark::State& state) {
    const std::string& model = largeModel();
    for (auto _ : state) {
        ViewBuf buf(model);
        std::istream in(&buf);
        std::ostringstream messages;
        kelvane::TarvoLexer lexer(in, messages);
        kelvane::ReaderDiagnostics diagnostics(messages);
        diagnostics.setLineSource(&lexer);
        kelvane::GrammarActions receiver(diagnostics, 1u << 20);
        kelvane::TarvoParser parser;
        if (parser.parse(&lexer, receiver) != 0) state.SkipWithError(messages.str().c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(model.size()));
}

BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanAndParse)->Unit(benchmark::kMillisecond);

}  // namespace
