/*
 * Turns two differing property values into one record that holds both as text, input before
 * reference; equal values give null, except in the by-name maker, which leaves that test to its
 * caller.
 */
#include "element/property_change.h"

#include <string>

namespace kelvane {

namespace {

String boolText(bool value) { return value ? "TRUE" : "FALSE"; }

}  // namespace

std::unique_ptr<PropertyChange> makeTextChange(std::string_view name, const String& input,
                                               const String& reference) {
    if (input == reference) return nullptr;
    return std::make_unique<PropertyChange>(name, input, reference);
}

std::unique_ptr<PropertyChange> makeNamedValueChange(std::string_view name, std::string_view input,
                                                     std::string_view reference) {
    // No equality test here: makeEnumChange() has already compared the numbers, and different
    // numbers can share a text, as 0 and a value outside the table both read "IllegalValue".
    return std::make_unique<PropertyChange>(name, String(input), String(reference));
}

std::unique_ptr<PropertyChange> makeBoolChange(std::string_view name, bool input, bool reference) {
    if (input == reference) return nullptr;
    return std::make_unique<PropertyChange>(name, boolText(input), boolText(reference));
}

std::unique_ptr<PropertyChange> makeIntChange(std::string_view name, std::int64_t input,
                                              std::int64_t reference) {
    // Comparing the numbers first means equal values build no text; 7 against -7 is recorded as
    // "7" and "-7".
    if (input == reference) return nullptr;
    return std::make_unique<PropertyChange>(name, String(std::to_string(input)),
                                            String(std::to_string(reference)));
}

}  // namespace kelvane
