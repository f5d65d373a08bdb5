// The unfinished report that an interrupt removes: on SIGINT, SIGTERM or
// SIGHUP the file is unlinked and the process then ends of that signal, as it
// would have without it. A signal that the process was started to ignore
// stays ignored. One file at a time; a kill that cannot be caught (SIGKILL)
// leaves it. On Windows nothing is removed.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace kelvane {

// Runs `create`, which makes a file and gives its path, with the interrupts
// held back on the calling thread: from the moment the file exists, an
// interrupt removes it.
std::optional<std::filesystem::path> createRemovedOnInterrupt(
    const std::function<std::optional<std::filesystem::path>()>& create);

// The file is no longer removed on an interrupt: it has been put in its place
// or removed.
void keepOnInterrupt();

}  // namespace kelvane
