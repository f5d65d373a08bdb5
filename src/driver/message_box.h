// The platform's message box, where it has one.
#pragma once

#include <string_view>

namespace kelvane {

// Shows a modal box without owner window: `text`, the caption `title`, an OK
// button and the icon that `style` (16, 48 or 64) selects. False when no box
// could be shown: the platform has none, or there is no desktop to show it on.
bool showMessageBox(std::string_view text, std::string_view title, int style);

}  // namespace kelvane
