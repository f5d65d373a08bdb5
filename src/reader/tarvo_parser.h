// The model file parser: pulls tokens from a TokenSource, recognises the
// grammar (tarvo_grammar.y.in) and runs the actions of a GrammarActions receiver.
#pragma once

namespace kelvane {

class GrammarActions;
class TokenSource;

// Watches a parse from inside, for tests of the grammar itself.
class ParserProbe {
public:
    virtual ~ParserProbe() = default;
    // A reduction by rule `rule` (1 .. TarvoParser::ruleCount()).
    virtual void ruleReduced(int rule) = 0;
    // The number of states on the parser's stack after each push.
    virtual void stackDepth(int states) = 0;
};

// What a parse ends with; the values are those the parser has always
// returned, and a parse without a scanner is a value of its own.
enum ParseEnd : int {
    kParseAccepted = 0,
    // A syntax error, a stack overflow, an action that reported a fatal error.
    kParseStopped = 1,
    // No scanner was given: a programming error, which the program ends
    // with kNoScanner and kNoScannerStatus (reader/reader_messages.h).
    kParseWithoutScanner = 2,
};

class TarvoParser {
public:
    // Largest index of the state stack: capacity + 1 states fit on it.
    static constexpr int kStackCapacity = 150;

    // What the generated parser works on during one parse.
    struct Context {
        TokenSource& source;
        GrammarActions& receiver;
        ParserProbe* probe;  // null: none
    };

    // How the parse of `source` ended; a null source is not parsed. Prints
    // nothing.
    ParseEnd parse(TokenSource* source, GrammarActions& receiver);

    // Reports every reduction and stack depth of later parses to `probe`
    // (null: none).
    void setProbe(ParserProbe* probe) { probe_ = probe; }
    // Whether a probe sees anything: the parser's trace, which feeds it, is
    // left out of release builds.
    static bool probesWork();

    // The number of rules of the grammar.
    static int ruleCount();

private:
    ParserProbe* probe_ = nullptr;
};

}  // namespace kelvane
