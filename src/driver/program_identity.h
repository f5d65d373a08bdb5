// The names and version compiled into the program.
#pragma once

#include <string_view>

namespace kelvane::identity {

inline constexpr std::string_view kDisplayName = "Kelvane";
inline constexpr std::string_view kShortName = "kelvane";
inline constexpr std::string_view kVersion = "4.0.00";
// In the current folder.
inline constexpr std::string_view kLogFileName = "kelvane.log";

}  // namespace kelvane::identity
