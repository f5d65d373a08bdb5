// The words kelvane-diff's messages share: its name, and a quoted text.
#pragma once

#include <string>
#include <string_view>

#include "foundation/visible_text.h"

namespace kelvane {

inline constexpr std::string_view kDiffProgramName = "kelvane-diff";

// `text` in single quotes, as GNU tools quote names in messages, with what a
// terminal would act on shown as escapes.
inline std::string singleQuoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    appendVisible(quoted, text);
    quoted += '\'';
    return quoted;
}

}  // namespace kelvane
