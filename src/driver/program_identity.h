// The names and version compiled into the program.
#pragma once

#include <string_view>

// kVersion, generated from the build's project version.
#include "session/program_version.h"

namespace kelvane::identity {

inline constexpr std::string_view kDisplayName = "Kelvane";
inline constexpr std::string_view kShortName = "kelvane";
// In the current folder.
inline constexpr std::string_view kLogFileName = "kelvane.log";

}  // namespace kelvane::identity
