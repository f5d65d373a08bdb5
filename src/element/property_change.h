// Makers of property-change records: display name, input value, reference
// value; a record only when the two values differ.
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
// Compared by number, printed by value name.
std::unique_ptr<PropertyChange> makeEnumChange(std::string_view name, const EnumerationValue& input,
                                               const EnumerationValue& reference);
// Printed "TRUE" or "FALSE".
std::unique_ptr<PropertyChange> makeBoolChange(std::string_view name, bool input, bool reference);
// Printed in decimal.
std::unique_ptr<PropertyChange> makeIntChange(std::string_view name, std::int64_t input,
                                              std::int64_t reference);

}  // namespace kelvane
