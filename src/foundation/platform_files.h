// What the program needs of the system's files and descriptors beyond the
// standard library; each call has one implementation per platform.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kelvane {

// Which file a path names: two paths name the same file, through links or a
// second hard link, exactly when their identities are equal.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file `path` names, links followed; none when there is
// no such file or it cannot be examined.
std::optional<FileIdentity> fileIdentity(const std::string& path);

// The identity of the file open on the C library's `descriptor`; none when
// it cannot be examined.
std::optional<FileIdentity> descriptorIdentity(int descriptor);

// Which of the standard input, output and error were closed.
struct ClosedStandardDescriptors {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Opens the standard input, output and error onto the null device where they
// are closed, so that no file opened later takes their place and receives
// what is meant for them; says which ones were closed.
ClosedStandardDescriptors openClosedStandardDescriptors();

// True for a link the system makes up for an open descriptor (such as
// /dev/stdout or /dev/fd/1): it names whatever the descriptor is, not a file
// in a folder that could be replaced.
bool isDescriptorLink(const std::filesystem::path& link);

// The number of this process's own descriptor that the descriptor link `link`
// stands for (/proc/self/fd/N, which /dev/stdout and /dev/fd/N lead to); none
// for a link to another process's descriptor or any other link.
std::optional<int> ownDescriptorOf(const std::filesystem::path& link);

// A new descriptor for the file open on `descriptor`, sharing its position and
// its way of writing (at the end, where it was opened to append); none when
// the descriptor is not open for writing.
std::optional<int> duplicateForWriting(int descriptor);

// The identity of the regular file open on `descriptor`; none for anything
// else (a pipe, a terminal, a device) or when it cannot be examined.
std::optional<FileIdentity> regularFileIdentity(int descriptor);

// Writes all `size` bytes to `descriptor`; false when the system refuses.
bool writeToDescriptor(int descriptor, const char* bytes, std::size_t size);

// Closes `descriptor`; false when the system reports an error, such as bytes
// it could not write.
bool closeDescriptor(int descriptor);

// True when reaching `path` follows a symbolic link, at any step, that lies in
// a sticky folder everyone may write to and belongs neither to this process's
// effective user nor to the folder's owner: one that another user may have
// planted. The system itself refuses to follow such a link where it protects
// them; this holds whatever the system is set to. Never on Windows.
bool followsPlantedLink(const std::filesystem::path& path);

// Creates a new empty file whose name is `prefix` followed by a few unique
// characters, with the permissions `perms`; its path, or none.
std::optional<std::filesystem::path> createUniqueFile(const std::filesystem::path& prefix,
                                                      std::filesystem::perms perms);

// The permissions the process gives a file it creates: all read and write
// permissions less those its creation mask takes away.
std::filesystem::perms newFilePermissions();

// Creates `path` as an empty file with the permissions of a new file, unless
// something is there already.
void createFileIfMissing(const std::filesystem::path& path);

// Puts the file `from` in the place of `to` in one step, replacing a file
// there: a reader of `to` sees the old file or the new one, never a mix. Both
// are in one folder. False when the system refuses.
bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether the process may open `path` for reading, without opening it.
bool mayOpenForReading(const std::string& path);

// Whether the standard output is a terminal (and not a file or a pipe).
bool standardOutputIsTerminal();
// Lets the standard output's terminal act on escape sequences, for colour; a
// Windows console does only when asked, and one before Windows 10 cannot
// (false). Nothing to do elsewhere, or when the output is no console.
bool enableTerminalEscapes();

}  // namespace kelvane
