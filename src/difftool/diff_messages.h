// The words kelvane-diff's messages share: its name, and a quoted text.
#pragma once

#include <string>
#include <string_view>

namespace kelvane {

inline constexpr std::string_view kDiffProgramName = "kelvane-diff";

// `text` in single quotes, as GNU tools quote names in messages.
inline std::string singleQuoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace kelvane
