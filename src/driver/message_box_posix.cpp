/*
 * Shows nothing and returns false, so Notifier::box writes to its terminal stream.
 */
#include "driver/message_box.h"

namespace kelvane {

bool showMessageBox(std::string_view, std::string_view, int) { return false; }

}  // namespace kelvane
