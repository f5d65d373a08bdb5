/*
 * Sets up the building context on its Design, keeps the stack of open categories, and turns an
 * element of the wrong kind into a fatal diagnostic of the model building unit.
 */
#include "builder/model_actions.h"

#include "reader/reader_diagnostics.h"
#include "reader/reader_messages.h"

namespace kelvane {

ModelActions::ModelActions(Design& design, ReaderDiagnostics& diagnostics,
                           std::size_t dictionarySize)
    : GrammarActions(diagnostics, dictionarySize), design_(design) {}

Category* ModelActions::modelContext() const {
    return modelContexts_.empty() ? nullptr : modelContexts_.back();
}

void ModelActions::popModelContext() {
    // Calling pop_back on an empty vector is undefined behaviour, hence the test before it.
    if (!modelContexts_.empty()) modelContexts_.pop_back();
}

void ModelActions::reportUnexpected(const ModelElement* element, std::string_view expected,
                                    int location) {
    std::string_view actual = element != nullptr ? element->headClassName() : std::string_view();
    diagnostics().reportFatalAt(kUnexpectedObjectType, kUnitModelBuilding, location, expected,
                                actual);
}

}  // namespace kelvane
