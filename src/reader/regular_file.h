// Reading a file that a model names, which is outside data: only a regular
// file is read, finding out never blocks (a FIFO nobody writes, a terminal),
// and no read goes on without end (/dev/zero) or past the size the file had
// when it was opened (/proc/self/pagemap, of size 0).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/platform_files.h"
#include "reader/sparse_text.h"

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
    // Appends the whole content to `text`, chunk by chunk; a read error ends
    // it there, as an error ends the input of the scanner. False, the read
    // stopped, when the file yields more than the size it had when opened:
    // what says it is that small and gives more may give without end.
    bool readAll(SparseText& text);

private:
    RegularFile(int descriptor, FileIdentity identity, std::uint64_t size)
        : descriptor_(descriptor), identity_(identity), size_(size) {}

    int descriptor_;
    FileIdentity identity_;
    std::uint64_t size_;
};

}  // namespace kelvane
