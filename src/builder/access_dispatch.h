// Which property the statements `access` and `exportControl` set: the same
// keyword pair means export control on classes and categories and the access
// level on attributes, roles and some relationships.
#pragma once

#include <optional>
#include <string_view>

#include "element/model_element.h"
#include "foundation/string.h"

namespace kelvane {

struct AccessRow {
    // The elements the row serves; rows are tried in order, the first wins.
    bool (*matches)(const ModelElement& element);
    // Stores the value `text` names; false, leaving the element unchanged, when
    // it names none. Null for elements that take no access at all.
    bool (*store)(ModelElement& element, const String& text);
    // The warning raised when the text is refused (or always, for a null store).
    std::string_view message;
    // The warning's detail for a null store; otherwise the refused text is.
    std::string_view detail;
};

// Stores the value of enumeration `E` named by the text through `Setter`.
template <typename Element, typename E, void (Element::*Setter)(E)>
bool storeEnumeration(ModelElement& element, const String& text) {
    const E value = fromText<E>(text);
    if (valueOf(value) == 0) return false;
    (static_cast<Element&>(element).*Setter)(value);
    return true;
}

// A warning for the reader to count: its message and detail.
struct AccessWarning {
    std::string_view message;
    String detail;
};

// Applies the statement to `element` (never the placeholder): the first
// matching row stores the value or refuses it; an element no row serves draws
// "Bad context for statement usage". The warning, if any, is returned.
std::optional<AccessWarning> applyAccess(ModelElement& element, const String& text);

}  // namespace kelvane
