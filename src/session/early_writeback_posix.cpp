#include "session/early_writeback.h"

#include <fcntl.h>
#include <unistd.h>

namespace kelvane {

EarlyWriteback::EarlyWriteback(const std::filesystem::path& path)
    : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}

EarlyWriteback::~EarlyWriteback() {
    if (descriptor_ >= 0) close(descriptor_);
}

void EarlyWriteback::written(std::size_t size) {
    if (descriptor_ < 0 || size - started_ < kStep) return;
#ifdef __linux__
    // Only starts the writing; a failure is harmless, the rename writes it all.
    sync_file_range(descriptor_, static_cast<off_t>(started_), static_cast<off_t>(size - started_),
                    SYNC_FILE_RANGE_WRITE);
#endif
    started_ = size;
}

}  // namespace kelvane
