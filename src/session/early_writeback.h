// Starts the system's writing of a report file to disk while the report is
// still being written. A report renamed over an existing file is written out
// during the rename (the file system's guard against losing a replaced file);
// started early, that work falls on the writing thread instead of the end of
// the run. A request only: no byte of the file depends on it.
//
// Measurements: docs/performance.md, "EarlyWriteback".
#pragma once

#include <cstddef>
#include <filesystem>

namespace kelvane {

class EarlyWriteback {
public:
    // Of the file `path`; does nothing where the system has no such request.
    explicit EarlyWriteback(const std::filesystem::path& path);
    ~EarlyWriteback();
    EarlyWriteback(const EarlyWriteback&) = delete;
    EarlyWriteback& operator=(const EarlyWriteback&) = delete;

    // The first `size` bytes have been written: the writing out of what came
    // since the last request is started, a few MB at a time.
    void written(std::size_t size);

private:
    static constexpr std::size_t kStep = 8 << 20;

    int descriptor_ = -1;
    std::size_t started_ = 0;
};

}  // namespace kelvane
