// Both platforms' C libraries have read and close on descriptors (Windows'
// by these names too).
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "reader/regular_file.h"

namespace kelvane {

// The source keeps -1, which its destructor skips, so the descriptor is closed once.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      identity_(other.identity_),
      size_(other.size_) {}

RegularFile::~RegularFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool RegularFile::readAll(SparseText& text) {
    std::uint64_t total = 0;
    char chunk[64 * 1024];
    for (;;) {
        const auto count = ::read(descriptor_, chunk, sizeof chunk);
        if (count > 0) {
            total += static_cast<std::uint64_t>(count);
            // Tested before appending, so this call never adds more than size_ bytes; chunks
            // appended earlier stay in the text.
            if (total > size_) return false;
            text.append(std::string_view(chunk, static_cast<std::size_t>(count)));
        } else if (count < 0 && errno == EINTR) {
            // A signal interrupted the call before it delivered data, so reading is simply tried
            // again.
            continue;
        } else {
            return true;
        }
    }
}

}  // namespace kelvane
