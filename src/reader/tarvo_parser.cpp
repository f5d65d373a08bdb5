/*
 * Runs the generated grammar over one token source after clearing the receiver's context, and
 * reports any nonzero result as kParseStopped.
 */
#include "reader/tarvo_parser.h"

#include "reader/grammar_actions.h"
#include "reader/tarvo_grammar.h"
#include "reader/token_source.h"

namespace kelvane {

ParseEnd TarvoParser::parse(TokenSource* source, GrammarActions& receiver) {
    if (source == nullptr) return kParseWithoutScanner;
    receiver.clearContext();
    Context context{*source, receiver, probe_};
    int result = tarvoParse(context);
    if (result != 0) {
        // Only a stopped parse releases the map here; an accepted one returns without touching it.
        receiver.releaseIdMap();
        return kParseStopped;
    }
    return kParseAccepted;
}

int TarvoParser::ruleCount() { return tarvoRuleCount(); }

bool TarvoParser::probesWork() { return tarvoTraces(); }

}  // namespace kelvane
