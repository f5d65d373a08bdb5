// Reading a file that a model names, which is outside data: only a regular
// file is read, and finding out never blocks (a FIFO nobody writes, a
// terminal) nor reads without end (/dev/zero).
#pragma once

#include <optional>
#include <string>

#include "foundation/platform_files.h"

namespace kelvane {

// An open regular file, closed with the object.
class RegularFile {
public:
    // Empty when `path` cannot be opened or is no regular file.
    static std::optional<RegularFile> open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    const FileIdentity& identity() const { return identity_; }
    // The whole content; a read error ends it there, as an error ends the
    // input of the scanner.
    std::string readAll();

private:
    RegularFile(int descriptor, FileIdentity identity) : descriptor_(descriptor), identity_(identity) {}

    int descriptor_;
    FileIdentity identity_;
};

}  // namespace kelvane
