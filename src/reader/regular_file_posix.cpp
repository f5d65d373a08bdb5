#include "reader/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvane {

std::optional<RegularFile> RegularFile::open(const std::string& path) {
    // Without O_NONBLOCK opening a FIFO waits for a writer; the type is only
    // known once the file is open.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    const FileIdentity identity{static_cast<std::uint64_t>(status.st_dev),
                                static_cast<std::uint64_t>(status.st_ino)};
    return RegularFile(descriptor, identity, static_cast<std::uint64_t>(status.st_size));
}

}  // namespace kelvane
