#include <windows.h>

#include <string>

#include "driver/message_box.h"

namespace kelvane {

bool showMessageBox(std::string_view text, std::string_view title, int style) {
    const std::string message(text);
    const std::string caption(title);
    // The style goes through unchanged as the icon. Failure is 0 on Windows
    // and -1 under Wine without a display.
    return MessageBoxA(nullptr, message.c_str(), caption.c_str(),
                       MB_OK | static_cast<UINT>(style)) > 0;
}

}  // namespace kelvane
