// Makers of property-change records: display name (static text), input
// value, reference value; a record only when the two values differ.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "element/difference.h"
#include "element/enumerations.h"
#include "foundation/string.h"

namespace kelvane {

// A text that is not set differs from an empty one.
std::unique_ptr<PropertyChange> makeTextChange(std::string_view name, const String& input,
                                               const String& reference);
// Between two values known to differ, by their names.
std::unique_ptr<PropertyChange> makeNamedValueChange(std::string_view name, std::string_view input,
                                                     std::string_view reference);
// Compared by number, printed by value name.
template <Enumeration E>
std::unique_ptr<PropertyChange> makeEnumChange(std::string_view name, E input, E reference) {
    if (input == reference) return nullptr;
    return makeNamedValueChange(name, valueName(input), valueName(reference));
}
// Printed "TRUE" or "FALSE".
std::unique_ptr<PropertyChange> makeBoolChange(std::string_view name, bool input, bool reference);
// Printed in decimal.
std::unique_ptr<PropertyChange> makeIntChange(std::string_view name, std::int64_t input,
                                              std::int64_t reference);

}  // namespace kelvane
