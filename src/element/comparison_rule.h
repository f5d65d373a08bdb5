// The frame of every element's `compare`: property changes filed in rule order,
// and at the end whether the rule found anything (children included).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "element/difference.h"
#include "element/enumerations.h"
#include "element/property_change.h"
#include "foundation/string.h"

namespace kelvane {

// Typical use, with `this` the reference element:
//     const Foo& in = kindOf<Foo>(input);
//     ComparisonRule rule(into);
//     rule.text(display_name::kDocumentation, in.getDocumentation(), getDocumentation());
//     ... child collections into rule.into() ...
//     return rule.unchanged();
class ComparisonRule {
public:
    explicit ComparisonRule(DifferenceGroup& into)
        : into_(into), before_(into.children().lastFiled()) {}

    // Each takes the input model's value first, then the reference model's.
    void text(std::string_view displayName, const String& input, const String& reference);
    template <Enumeration E>
    void enumeration(std::string_view displayName, E input, E reference) {
        addDifference(into_, makeEnumChange(displayName, input, reference));
    }
    void boolean(std::string_view displayName, bool input, bool reference);
    void integer(std::string_view displayName, std::int64_t input, std::int64_t reference);
    // The labels of two bound elements (ModelElement::label).
    void label(std::string_view displayName, const ModelElement& input,
               const ModelElement& reference);
    // A property that names another element: its qualified label when both
    // sides are bound, else the stored names under the fallback display name.
    void reference(std::string_view boundName, const ModelElement* inputElement,
                   const ModelElement* referenceElement, std::string_view fallbackName,
                   const String& inputText, const String& referenceText);

    DifferenceGroup& into() const { return into_; }
    // True when nothing has been added to the group since the rule began.
    bool unchanged() const { return into_.children().lastFiled() == before_; }

private:
    void labels(std::string_view displayName, const ModelElement& input,
                const ModelElement& reference, PropertyChange::Label form);

    DifferenceGroup& into_;
    const Difference* before_;
};

}  // namespace kelvane
