#include "element/enumerations.h"

namespace kelvane {

std::int32_t enumerationFromText(std::span<const std::string_view> names, std::int32_t absentValue,
                                 const char* text) {
    if (text == nullptr) return absentValue;
    const std::string_view wanted(text);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == wanted) return static_cast<std::int32_t>(i);
    }
    return 0;
}

std::string_view enumerationName(std::span<const std::string_view> names, std::int32_t value) {
    // Values come from the table, but a stray integer must not read past it.
    if (value < 0 || static_cast<std::size_t>(value) >= names.size()) return names[0];
    return names[static_cast<std::size_t>(value)];
}

}  // namespace kelvane
