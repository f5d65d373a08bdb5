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

namespace {

// Labels built of equal parts are equal: most pairs name the same element and
// are told apart here without building either label (on the wide-category
// pair building them was a third of the comparison).
bool sameParts(const ModelElement& input, const ModelElement& reference, bool qualified) {
    if (input.getName() != reference.getName() || input.className() != reference.className())
        return false;
    if (!qualified) return true;
    const ModelElement* inputOwner = input.owner();
    const ModelElement* referenceOwner = reference.owner();
    if (inputOwner == nullptr || referenceOwner == nullptr) return inputOwner == referenceOwner;
    return inputOwner->getName() == referenceOwner->getName();
}

// The length of ModelElement's label or qualified label, from its parts.
std::size_t labelLength(const ModelElement& element, bool qualified) {
    std::size_t length = element.getName().length() + element.className().size() + 3;
    if (qualified && element.owner() != nullptr) length += element.owner()->getName().length() + 2;
    return length;
}

}  // namespace

void ComparisonRule::labels(std::string_view displayName, const ModelElement& input,
                            const ModelElement& reference, PropertyChange::Label form) {
    const bool qualified = form == PropertyChange::Label::kQualifiedLabel;
    if (sameParts(input, reference, qualified)) return;
    // A change keeps the two elements, and the report builds the label again
    // when it writes it: the models outlive their records.
    const auto changed = [&] {
        addDifference(into_, std::make_unique<PropertyChange>(displayName, form, input, reference));
    };
    if (labelLength(input, qualified) != labelLength(reference, qualified)) return changed();
    // Different parts may still join to the same label: compare the labels
    // in reused buffers.
    thread_local std::string inputLabel;
    thread_local std::string referenceLabel;
    inputLabel.clear();
    referenceLabel.clear();
    qualified ? input.appendQualifiedLabel(inputLabel) : input.appendLabel(inputLabel);
    qualified ? reference.appendQualifiedLabel(referenceLabel)
              : reference.appendLabel(referenceLabel);
    if (inputLabel != referenceLabel) changed();
}

}  // namespace kelvane
