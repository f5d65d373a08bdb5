#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "reader/regular_file.h"

namespace kelvane {

// Windows opens without waiting whatever a path names; only a file on a disk
// (not a pipe, a console or a device such as NUL or CON) is read.
std::optional<RegularFile> RegularFile::open(const std::string& path) {
    const int descriptor = ::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (descriptor < 0) return std::nullopt;
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    const std::optional<FileIdentity> identity = descriptorIdentity(descriptor);
    LARGE_INTEGER size{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !identity || !GetFileSizeEx(handle, &size)) {
        ::_close(descriptor);
        return std::nullopt;
    }
    return RegularFile(descriptor, *identity, static_cast<std::uint64_t>(size.QuadPart));
}

}  // namespace kelvane
