/*
 * Runs one parse by handing the grammar code a context built for that call, and reduces its
 * outcome to 0 or 1.
 */
#include "reader/tarvo_parser.h"

#include <cstdlib>
#include <iostream>

#include "reader/grammar_actions.h"
#include "reader/tarvo_grammar.h"
#include "reader/token_source.h"

namespace kelvane {

int TarvoParser::parse(TokenSource* source, GrammarActions& receiver) {
    if (source == nullptr) {
        std::cerr << "No scanner" << std::endl;
        std::exit(1);
    }
    receiver.clearContext();
    Context context{*source, receiver, probe_};
    int result = tarvoParse(context);
    // Whatever the nonzero result was, the caller sees 1.
    if (result != 0) {
        receiver.releaseIdMap();
        return 1;
    }
    return 0;
}

int TarvoParser::ruleCount() { return tarvoRuleCount(); }

bool TarvoParser::probesWork() { return tarvoTraces(); }

}  // namespace kelvane
