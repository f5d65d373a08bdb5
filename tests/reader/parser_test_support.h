// Runs the parser on a model text with the real scanner and diagnostics and
// keeps what they print, for the parser and grammar tests.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "reader/grammar_actions.h"
#include "reader/reader_diagnostics.h"
#include "reader/tarvo_lexer.h"
#include "reader/tarvo_parser.h"

namespace kelvane::testing {

class ParseRun {
public:
    explicit ParseRun(std::string_view text);

    // The diagnostics a receiver for this run must report through.
    ReaderDiagnostics& diagnostics() { return diagnostics_; }
    int run(GrammarActions& receiver, ParserProbe* probe = nullptr);

    std::string parserMessages() const;
    std::string diagnosticOutput() const;
    int lineNumber() const { return lexer_.lineNumber(); }

private:
    std::istringstream in_;
    ReaderDiagnostics diagnostics_;
    TarvoLexer lexer_;
};

// Parses `text` with the default receiver; dictionarySize as for option -z.
struct ParseOutcome {
    int result;
    std::string parserMessages;
    std::string diagnosticOutput;
};
ParseOutcome parseText(std::string_view text, std::size_t dictionarySize = IdMap::kDefaultCapacity);

// Contents of tests/data/grammar/<name>.
std::string readGrammarFixture(std::string_view name);

// The smallest accepted file around `body`: a header and a design object.
std::string inDesign(std::string_view body);

}  // namespace kelvane::testing
