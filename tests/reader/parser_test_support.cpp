/*
 * Parses a text held in memory and collects what is reported on the way, with helpers that load or
 * wrap such texts. parseText gives the receiver the diagnostics of its ParseRun, runs the parser,
 * and only then renders the messages, because the list fills during the parse.
 */
#include "parser_test_support.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/printed_diagnostics.h"

namespace kelvane::testing {

ParseRun::ParseRun(std::string_view text)
    : in_(std::string(text)), lexer_(in_, &diagnostics_.list()) {
    // Done in the body because the two objects need each other: lexer_ takes the list of
    // diagnostics_, which is constructed first, and can be named as line source only afterwards.
    diagnostics_.setLineSource(&lexer_);
}

std::string ParseRun::parserMessages() const { return printed(diagnostics_.list()).messages; }

std::string ParseRun::diagnosticOutput() const { return printed(diagnostics_.list()).errors; }

int ParseRun::run(GrammarActions& receiver, ParserProbe* probe) {
    TarvoParser parser;
    parser.setProbe(probe);
    return parser.parse(&lexer_, receiver);
}

ParseOutcome parseText(std::string_view text, std::size_t dictionarySize) {
    ParseRun run(text);
    GrammarActions actions(run.diagnostics(), dictionarySize);
    int result = run.run(actions);
    return {result, run.parserMessages(), run.diagnosticOutput()};
}

std::string readGrammarFixture(std::string_view name) {
    std::string path = std::string(KELVANE_TEST_DATA) + "/grammar/" + std::string(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string inDesign(std::string_view body) {
    return "(object Tarvo\n    version 40)\n(object Design \"Model\"\n" + std::string(body) + ")\n";
}

}  // namespace kelvane::testing
