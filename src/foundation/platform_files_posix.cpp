/*
 * Answers questions about files and descriptors through POSIX calls and keeps no state of its own
 * between calls. Paths and descriptors are reduced to the same device and inode pair, so a name
 * and an open descriptor can be compared for being one file. Failures mostly come back as an empty
 * optional or false, without the cause. The recognition of links on the proc file system underlies
 * both the mapping of a path to a descriptor and the walk that looks for planted links. Filling
 * closed standard descriptors belongs before other opens, which would otherwise take the free low
 * numbers.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/platform_files.h"

#if defined(__linux__)
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace kelvane {

namespace {

FileIdentity identityOf(const struct stat& status) {
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace

// stat follows links, so a link and its target give the same identity; a dangling link gives none.
std::optional<FileIdentity> fileIdentity(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return identityOf(status);
}

std::optional<FileIdentity> descriptorIdentity(int descriptor) {
    struct stat status;
    if (fstat(descriptor, &status) != 0) return std::nullopt;
    return identityOf(status);
}

ClosedStandardDescriptors openClosedStandardDescriptors() {
    ClosedStandardDescriptors closed;
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        // With 0 and 2 closed and 1 open, the first open gets 0 and the second gets 2. The flag is
        // set even if /dev/null cannot be opened.
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        (descriptor == 0 ? closed.input : descriptor == 1 ? closed.output : closed.error) = true;
        // The lowest free descriptor: this one, as those below it are open by now.
        const int opened = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened > descriptor) {
            dup2(opened, descriptor);
            close(opened);
        }
    }
    return closed;
}

bool isDescriptorLink(const std::filesystem::path& link) {
#if defined(__linux__)
    struct statfs folder;
    // A bare file name has an empty parent, which statfs would refuse, so the current folder
    // stands in.
    const std::filesystem::path parent = link.has_parent_path() ? link.parent_path() : ".";
    return statfs(parent.c_str(), &folder) == 0 && folder.f_type == PROC_SUPER_MAGIC;
#else
    (void)link;
    return false;
#endif
}

std::optional<int> ownDescriptorOf(const std::filesystem::path& link) {
#if defined(__linux__)
    if (!isDescriptorLink(link)) return std::nullopt;
    // The folder of this process's descriptors under any of its names
    // (/proc/self/fd, /dev/fd, /proc/PID/fd), not another process's.
    struct stat folder;
    if (stat(link.parent_path().c_str(), &folder) != 0) return std::nullopt;
    bool own = false;
    // A thread's own fd folder has a different inode from the process's, so either match counts.
    for (const char* descriptors : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        struct stat ours;
        own = own || (stat(descriptors, &ours) == 0 && identityOf(ours) == identityOf(folder));
    }
    if (!own) return std::nullopt;
    const std::string number = link.filename().string();
    int descriptor = -1;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), descriptor);
    // The whole name must be a number: "12" gives 12, while "12x" stops early and "-1" parses but
    // is negative.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        descriptor < 0) {
        return std::nullopt;
    }
    return descriptor;
#else
    (void)link;
    return std::nullopt;
#endif
}

std::optional<int> duplicateForWriting(int descriptor) {
    const int flags = fcntl(descriptor, F_GETFL);
    // The access mode is a field, not a set of bits: O_RDONLY is 0 on Linux, so it has to be
    // masked and compared.
    if (flags == -1 || (flags & O_ACCMODE) == O_RDONLY) return std::nullopt;
    // The duplicate shares the file offset with the original but needs its own close.
    const int duplicate = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (duplicate < 0) return std::nullopt;
    return duplicate;
}

std::optional<FileIdentity> regularFileIdentity(int descriptor) {
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return identityOf(status);
}

bool writeToDescriptor(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        // A write may take only part: of 10000 bytes with 4096 taken, 5904 remain for the next
        // round. After a failure, the earlier parts stay written.
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool closeDescriptor(int descriptor) {
    // Linux frees the descriptor even when interrupted.
    return close(descriptor) == 0 || errno == EINTR;
}

bool followsPlantedLink(const std::filesystem::path& path) {
    // The path is walked as the system resolves it, one name at a time: `at`
    // is the part resolved so far, which holds no link; `pending` the names
    // still to walk, the next one last.
    std::string at = path.is_absolute() ? "/" : ".";
    std::vector<std::string> pending;
    const auto walkNext = [&pending](const std::filesystem::path& names) {
        std::vector<std::string> parts;
        for (const std::filesystem::path& part : names.relative_path()) {
            if (!part.empty() && part != ".") parts.push_back(part.string());
        }
        // Reversed so that the back is the next name: "a/b" is stored as b, a. A link's target
        // thus goes ahead of the names left after the link.
        pending.insert(pending.end(), parts.rbegin(), parts.rend());
    };
    walkNext(path);
    const uid_t caller = geteuid();
    for (int links = 0; !pending.empty();) {
        std::string next = at;
        if (!next.ends_with('/')) next += '/';
        next += pending.back();
        pending.pop_back();
        struct stat link;
        // A link the system makes up for a descriptor or a folder of a
        // process is resolved by the system itself and cannot be planted.
        if (lstat(next.c_str(), &link) != 0 || !S_ISLNK(link.st_mode) || isDescriptorLink(next)) {
            at = next;
            continue;
        }
        // As many as the system follows: beyond, it gives up itself.
        if (++links > 40) return false;
        struct stat folder;
        if (stat(at.c_str(), &folder) != 0) return false;
        // Both bits are needed, as on a /tmp of mode 1777: anyone may add names there, but not
        // remove those of others.
        const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
        if (shared && link.st_uid != caller && link.st_uid != folder.st_uid) return true;
        // The extra byte reveals a target that grew after lstat: for a size of 5 the buffer holds
        // 6, and a length of 6 may be cut short.
        std::string target(static_cast<std::size_t>(link.st_size) + 1, '\0');
        const ssize_t length = readlink(next.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return false;
        target.resize(static_cast<std::size_t>(length));
        // A relative target continues from the folder holding the link, since `at` was not
        // advanced to the link itself.
        if (target.starts_with('/')) at.assign(1, '/');
        walkNext(target);
    }
    return false;
}

std::optional<std::filesystem::path> createUniqueFile(const std::filesystem::path& prefix,
                                                      std::filesystem::perms perms) {
    std::string name = prefix.string() + "XXXXXX";
    // mkstemp writes the chosen letters into `name` and creates the file for its owner only;
    // fchmod then sets `perms` unaffected by the umask.
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) return std::nullopt;
    const bool ready =
        fchmod(descriptor, static_cast<mode_t>(perms & std::filesystem::perms::mask)) == 0;
    close(descriptor);
    if (!ready) {
        unlink(name.c_str());
        return std::nullopt;
    }
    return std::filesystem::path(name);
}

std::filesystem::perms newFilePermissions() {
    // The mask can only be read by setting it; it is put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    // A mask of 022 gives 0644.
    return static_cast<std::filesystem::perms>(0666 & ~mask);
}

void createFileIfMissing(const std::filesystem::path& path) {
    // O_EXCL makes the call fail on an existing name, even a dangling link, so nothing present is
    // touched.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (descriptor >= 0) close(descriptor);
}

bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // rename swaps the target in one step but fails across file systems, leaving both files as
    // they were.
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool mayOpenForReading(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

bool standardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

bool enableTerminalEscapes() { return true; }

}  // namespace kelvane
