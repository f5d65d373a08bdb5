// Windows' side of the files and descriptors: identities from the volume and
// the file index, the C library's descriptors, no links made up for them.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>

#include "foundation/platform_files.h"

namespace kelvane {
namespace {

std::optional<FileIdentity> handleIdentity(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information;
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &information)) {
        return std::nullopt;
    }
    return FileIdentity{
        information.dwVolumeSerialNumber,
        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

// Opened only to be examined; nobody else is kept from anything meanwhile.
HANDLE openForExamining(const std::string& path) {
    return CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// A path's names go to Windows in their wide form: the narrow one of the C++
// library is UTF-8, not the code page of the narrow calls.
HANDLE createNew(const std::filesystem::path& path) {
    return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

}  // namespace

std::optional<FileIdentity> fileIdentity(const std::string& path) {
    const HANDLE handle = openForExamining(path);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    const std::optional<FileIdentity> identity = handleIdentity(handle);
    CloseHandle(handle);
    return identity;
}

std::optional<FileIdentity> descriptorIdentity(int descriptor) {
    return handleIdentity(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
}

ClosedStandardDescriptors openClosedStandardDescriptors() {
    ClosedStandardDescriptors closed;
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        // -2: the descriptor exists but has no stream, as in a process started without one.
        const intptr_t handle = _get_osfhandle(descriptor);
        if (handle != -1 && handle != -2) continue;
        (descriptor == 0 ? closed.input : descriptor == 1 ? closed.output : closed.error) = true;
        const int opened = _open("NUL", descriptor == 0 ? _O_RDONLY : _O_WRONLY);
        if (opened >= 0 && opened != descriptor) {
            _dup2(opened, descriptor);
            _close(opened);
        }
    }
    return closed;
}

bool isDescriptorLink(const std::filesystem::path&) { return false; }

std::optional<int> ownDescriptorOf(const std::filesystem::path&) { return std::nullopt; }

std::optional<int> duplicateForWriting(int descriptor) {
    const int duplicate = _dup(descriptor);
    if (duplicate < 0) return std::nullopt;
    return duplicate;
}

std::optional<FileIdentity> regularFileIdentity(int descriptor) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK)
        return std::nullopt;
    return handleIdentity(handle);
}

bool writeToDescriptor(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        const unsigned int piece = static_cast<unsigned int>(std::min<std::size_t>(size, 1u << 30));
        const int written = _write(descriptor, bytes, piece);
        if (written < 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool closeDescriptor(int descriptor) { return _close(descriptor) == 0; }

// Windows folders have no sticky bit, so no folder is shared that way.
bool followsPlantedLink(const std::filesystem::path&) { return false; }

// Windows gives a new file the access of its folder; a read-only attribute
// would only keep the report from being written, so `perms` sets nothing.
std::optional<std::filesystem::path> createUniqueFile(const std::filesystem::path& prefix,
                                                      std::filesystem::perms) {
    static constexpr wchar_t kLetters[] =
        L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::minstd_rand random(seed());
    std::uniform_int_distribution<std::size_t> letter(0, std::size(kLetters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path name = prefix;
        for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
        const HANDLE handle = createNew(name);
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
            return name;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return std::nullopt;
    }
    return std::nullopt;
}

std::filesystem::perms newFilePermissions() {
    using std::filesystem::perms;
    return perms::owner_read | perms::owner_write | perms::group_read | perms::group_write |
           perms::others_read | perms::others_write;
}

void createFileIfMissing(const std::filesystem::path& path) {
    const HANDLE handle = createNew(path);
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
}

// MoveFileEx replaces the target in one step within a volume; copying is not
// allowed, as a copy could leave half a file. A target that another process
// holds open at that moment (another run examining it, a virus scanner, an
// indexer) cannot be replaced: that is tried again for about a second.
bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), kFlags)) return true;
        const DWORD error = GetLastError();
        const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
        if (!held || attempt == 100) return false;
        Sleep(10);
    }
}

bool mayOpenForReading(const std::string& path) { return _access(path.c_str(), 4) == 0; }

// A console, not just any character device (the null device is one too).
bool standardOutputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

// Turned on only for colour: without it the console shows what it is given.
bool enableTerminalEscapes() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(output, &mode) == 0) return true;
    return SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace kelvane
