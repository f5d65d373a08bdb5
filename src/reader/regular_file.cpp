// Both platforms' C libraries have read and close on descriptors (Windows'
// by these names too).
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "reader/regular_file.h"

namespace kelvane {

RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), identity_(other.identity_) {}

RegularFile::~RegularFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::string RegularFile::readAll() {
    std::string text;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(descriptor_, chunk, sizeof chunk);
        if (count > 0) {
            text.append(chunk, static_cast<std::size_t>(count));
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            return text;
        }
    }
}

}  // namespace kelvane
