#include "element/comparison_rule.h"

#include "element/property_change.h"

namespace kelvane {

void ComparisonRule::text(std::string_view displayName, const String& input,
                          const String& reference) {
    addDifference(into_, makeTextChange(displayName, input, reference));
}

void ComparisonRule::boolean(std::string_view displayName, bool input, bool reference) {
    addDifference(into_, makeBoolChange(displayName, input, reference));
}

void ComparisonRule::integer(std::string_view displayName, std::int64_t input,
                             std::int64_t reference) {
    addDifference(into_, makeIntChange(displayName, input, reference));
}

void ComparisonRule::reference(std::string_view boundName, const ModelElement* inputElement,
                               const ModelElement* referenceElement, std::string_view fallbackName,
                               const String& inputText, const String& referenceText) {
    if (inputElement != nullptr && referenceElement != nullptr) {
        labels(boundName, *inputElement, *referenceElement, PropertyChange::Label::kQualifiedLabel);
    } else {
        text(fallbackName, inputText, referenceText);
    }
}

void ComparisonRule::label(std::string_view displayName, const ModelElement& input,
                           const ModelElement& reference) {
    labels(displayName, input, reference, PropertyChange::Label::kLabel);
}

void ComparisonRule::labels(std::string_view displayName, const ModelElement& input,
                            const ModelElement& reference, PropertyChange::Label form) {
    // Nearly every pair names the same element: compare the labels in reused
    // buffers. A change keeps the two elements, and the report builds the
    // label again when it writes it: the models outlive their records.
    thread_local std::string inputLabel;
    thread_local std::string referenceLabel;
    inputLabel.clear();
    referenceLabel.clear();
    const bool qualified = form == PropertyChange::Label::kQualifiedLabel;
    qualified ? input.appendQualifiedLabel(inputLabel) : input.appendLabel(inputLabel);
    qualified ? reference.appendQualifiedLabel(referenceLabel) : reference.appendLabel(referenceLabel);
    if (inputLabel != referenceLabel)
        addDifference(into_, std::make_unique<PropertyChange>(displayName, form, input, reference));
}

}  // namespace kelvane
