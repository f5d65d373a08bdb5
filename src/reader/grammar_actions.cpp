/*
 * Default actions that do more than ignore their input: they reset per-file state, check the
 * version, register view numbers and warn about old-style statements. Numbers are tied to whatever
 * element is on top of the context stack at that moment. Problems go to the shared diagnostics,
 * and the parser learns of an abort by polling aborted() after each action.
 */
#include "reader/grammar_actions.h"

#include <string>

#include "reader/reader_diagnostics.h"
#include "reader/reader_messages.h"

namespace kelvane {

GrammarActions::GrammarActions(ReaderDiagnostics& diagnostics, std::size_t dictionarySize)
    : diagnostics_(diagnostics), idMap_(dictionarySize) {}

ModelElement* GrammarActions::popContext() {
    // back() and pop_back() on an empty vector are undefined behaviour.
    if (context_.empty()) return nullptr;
    ModelElement* top = context_.back();
    context_.pop_back();
    return top;
}

ModelElement* GrammarActions::fileBegin() {
    idMap_.clear();
    diagnostics_.restart();
    return placeholder();
}

void GrammarActions::tarvoFile(ModelElement*) { idMap_.clear(); }

void GrammarActions::headerVersion(std::int32_t version) {
    // Both bounds are accepted: 34 and 40 pass, 33 and 41 are fatal.
    if (version < kOldestVersion || version > kNewestVersion) {
        diagnostics_.reportFatal(kUnsupportedVersion, std::nullopt);
    }
}

ModelElement* GrammarActions::designBegin(String) {
    diagnostics_.restart();
    return placeholder();
}

void GrammarActions::elementPhase(String) { warnOldStyle("Phase declaration"); }

void GrammarActions::controlledControlStatus(String) { warnOldStyle("Control Status declaration"); }

void GrammarActions::visibleVisibility(String) { warnOldStyle("Visibility declaration"); }

ModelElement* GrammarActions::friendDeclarationBegin() {
    warnOldStyle();
    // Gives the parser an element to push, so the later pop stays balanced.
    return placeholder();
}

void GrammarActions::linkToOutside(bool) { warnOldStyle(); }
void GrammarActions::linkFromOutside(bool) { warnOldStyle(); }
void GrammarActions::linkBidirectional(bool) { warnOldStyle(); }
void GrammarActions::linkPlacement(String) { warnOldStyle(); }

void GrammarActions::registerTag(std::int32_t number) {
    // Only kFull is reported; with an empty stack, add() receives a null element.
    if (idMap_.add(number, topContext()) == IdMap::AddResult::kFull) {
        diagnostics_.reportFatal(kIdMapFull, std::to_string(idMap_.capacity()));
    }
}

void GrammarActions::warnOldStyle(std::optional<std::string_view> detail) {
    diagnostics_.reportWarning(kUnsupportedStatement, detail);
}

}  // namespace kelvane
