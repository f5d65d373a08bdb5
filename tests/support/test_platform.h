// What the tests ask of the system that differs between POSIX and Windows,
// kept in one place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include <windows.h>

// After windows.h, whose types it uses.
#include <psapi.h>
#else
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace kelvane::test {

// A new empty folder in the system's temporary folder whose name begins
// with `stem`; an empty path when none could be made.
inline std::filesystem::path makeTemporaryFolder(const std::string& stem) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
#if defined(_WIN32)
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder = base / (stem + "-" + std::to_string(seed()));
        std::error_code error;
        if (std::filesystem::create_directory(folder, error)) return folder;
    }
    return {};
#else
    std::string pattern = (base / (stem + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                              : std::filesystem::path();
#endif
}

// The most memory the process has held so far, in bytes.
inline std::uint64_t peakResidentBytes() {
#if defined(_WIN32)
    PROCESS_MEMORY_COUNTERS counters{};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize;
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
#endif
}

// Paths that name no regular file but something that opens without a
// writer and reads without end, or not at all (a FIFO, devices); those that
// must exist first are made in `folder`.
inline std::vector<std::string> nonRegularFiles(const std::filesystem::path& folder) {
#if defined(_WIN32)
    (void)folder;
    return {"NUL", "CON"};
#else
    const std::string fifo = (folder / "fifo").string();
    if (mkfifo(fifo.c_str(), 0600) != 0) return {};
    return {fifo, "/dev/zero", "/dev/null"};
#endif
}

// A second name for `file` that leads to it through a symbolic link where
// the platform lets any user make one, else through a hard link.
inline bool linkTo(const std::filesystem::path& file, const std::filesystem::path& link) {
    std::error_code error;
#if defined(_WIN32)
    std::filesystem::create_hard_link(file, link, error);
#else
    std::filesystem::create_symlink(file, link, error);
#endif
    return !error;
}

}  // namespace kelvane::test
