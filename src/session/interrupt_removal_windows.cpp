#include "session/interrupt_removal.h"

namespace kelvane {

// The report is open without sharing for deletion until it is put in place,
// so an interrupt could not remove it: it is left, as after a kill.
std::optional<std::filesystem::path> createRemovedOnInterrupt(
    const std::function<std::optional<std::filesystem::path>()>& create) {
    return create();
}

void keepOnInterrupt() {}

}  // namespace kelvane
