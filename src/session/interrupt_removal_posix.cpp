#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "session/interrupt_removal.h"

namespace kelvane {
namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler may touch: a plain buffer and a lock-free flag, set before
// and cleared after the file exists under that name.
char removedPath[PATH_MAX];
std::atomic<bool> armed{false};
static_assert(std::atomic<bool>::is_always_lock_free);

sigset_t interrupts() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kInterrupts) sigaddset(&set, signal);
    return set;
}

extern "C" void removeAndEnd(int signal) {
    if (armed.load(std::memory_order_acquire)) unlink(removedPath);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // Pending until the handler returns and the signal is no longer blocked:
    // then the default action ends the process with the signal's status.
    raise(signal);
}

void installOnce() {
    static const bool installed = [] {
        struct sigaction handler {};
        handler.sa_handler = removeAndEnd;
        handler.sa_mask = interrupts();
        for (const int signal : kInterrupts) {
            struct sigaction before {};
            // nohup, or a shell's background job, ignores some: they stay so.
            if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
            sigaction(signal, &handler, nullptr);
        }
        return true;
    }();
    (void)installed;
}

}  // namespace

std::optional<std::filesystem::path> createRemovedOnInterrupt(
    const std::function<std::optional<std::filesystem::path>()>& create) {
    installOnce();
    const sigset_t held = interrupts();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &held, &before);
    std::optional<std::filesystem::path> path = create();
    if (path && path->native().size() < sizeof removedPath) {
        armed.store(false, std::memory_order_release);
        std::memcpy(removedPath, path->c_str(), path->native().size() + 1);
        armed.store(true, std::memory_order_release);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return path;
}

void keepOnInterrupt() { armed.store(false, std::memory_order_release); }

}  // namespace kelvane
