/*
 * Each method packs a display name and a pair of values, input before reference, into a change
 * record and hands it to addDifference for the group the rule was made with. None of the plain
 * methods tests for equality itself, so equal values take the same path.
 */
#include "model/comparison_rule.h"

#include "compare/property_change.h"

namespace kelvane {

void ComparisonRule::text(std::string_view displayName, const String& input,
                          const String& reference) {
    addDifference(into_, makeTextChange(displayName, input, reference));
}

void ComparisonRule::enumeration(std::string_view displayName, const EnumerationValue& input,
                                 const EnumerationValue& reference) {
    addDifference(into_, makeEnumChange(displayName, input, reference));
}

void ComparisonRule::boolean(std::string_view displayName, bool input, bool reference) {
    addDifference(into_, makeBoolChange(displayName, input, reference));
}

void ComparisonRule::integer(std::string_view displayName, std::int64_t input,
                             std::int64_t reference) {
    addDifference(into_, makeIntChange(displayName, input, reference));
}

// Labels are used when both sides are bound, otherwise both raw texts. If just the input is bound,
// its label is ignored and inputText is set against referenceText under fallbackName, so a label
// is never compared with a raw text.
void ComparisonRule::reference(std::string_view boundName, const ModelElement* inputElement,
                               const ModelElement* referenceElement, std::string_view fallbackName,
                               const String& inputText, const String& referenceText) {
    if (inputElement != nullptr && referenceElement != nullptr) {
        text(boundName, inputElement->qualifiedLabel(), referenceElement->qualifiedLabel());
    } else {
        text(fallbackName, inputText, referenceText);
    }
}

}  // namespace kelvane
