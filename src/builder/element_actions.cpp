// Statements every element takes: documentation, access or export control, and
// the unique identifier that category-level associations are matched by.
#include <utility>

#include "builder/access_dispatch.h"
#include "builder/model_actions.h"
#include "model/association.h"
#include "reader/reader_diagnostics.h"

namespace kelvane {
namespace {

constexpr int kElementDocumentation = 67;

}  // namespace

void ModelActions::elementDocumentation(String text) {
    if (ModelObject* object = expectTarget<ModelObject>(topContext(), kElementDocumentation)) {
        object->setDocumentation(std::move(text));
    }
}

void ModelActions::elementAccess(String text) {
    ModelElement* element = topContext();
    if (element == nullptr || isPlaceholder(element)) return;
    if (auto warning = applyAccess(*element, std::move(text))) {
        diagnostics().reportWarning(warning->message, warning->detail.view());
    }
}

void ModelActions::genericQuid(String text) {
    // The association kind of relationship reports the same class name; only
    // the category-level association is also a RefObject.
    ModelElement* element = topContext();
    if (element == nullptr || !element->isKind(Association::kKind)) {
        return;
    }
    if (Association* association = kindCast<Association>(element))
        association->setUniqueId(std::move(text));
}

}  // namespace kelvane
