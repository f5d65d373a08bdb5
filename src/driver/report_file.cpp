#include "driver/report_file.h"

#include <system_error>

#include "driver/interrupt_removal.h"

namespace kelvane {
namespace fs = std::filesystem;
namespace {

// A text file: its lines end as the platform's do (CR LF on Windows).
constexpr std::ios::openmode kWriteMode = std::ios::out | std::ios::trunc;
// As many links as the system itself follows before it gives up.
constexpr int kMaxLinkHops = 40;
// Leaves room for the unique part within the longest file name a folder takes.
constexpr std::size_t kMaxNameInTemporary = 100;

// The file a report name finally stands for, its links followed: the link
// stays and the file it names is replaced. None when a link stands for an open
// descriptor, which is written through instead.
std::optional<fs::path> followLinks(fs::path path) {
    std::error_code error;
    for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(path, error); ++hop) {
        if (isDescriptorLink(path)) return std::nullopt;
        const fs::path next = fs::read_symlink(path, error);
        if (error) break;
        // A link's relative target is relative to the link's folder.
        path = path.parent_path() / next;
    }
    return path;
}

}  // namespace

ReportFile::~ReportFile() {
    if (!temporary_) return;
    output_.finish();
    file_.close();
    removeTemporary();
}

bool ReportFile::open(const std::string& name) {
    std::error_code error;
    const std::optional<fs::path> target = followLinks(name);
    const fs::file_status status = fs::status(target ? *target : fs::path(name), error);
    if (fs::is_regular_file(status)) existing_ = fileIdentity(name);
    const bool replaceable =
        fs::is_regular_file(status) || status.type() == fs::file_type::not_found;
    if (target && target->has_filename() && replaceable) {
        return openBeside(*target, status);
    }
    // Devices, pipes, folders and whatever cannot be examined are opened as
    // they are, and fail to open as they always did.
    file_.open(name, kWriteMode);
    return file_.is_open();
}

bool ReportFile::openBeside(const fs::path& target, const fs::file_status& status) {
    // A name under which no file can be made (too long for the system, in a
    // missing folder) fails now, not when the report is put in place; the
    // empty file stands there until then, as after a run that fails early.
    if (status.type() == fs::file_type::not_found) {
        createFileIfMissing(target);
        std::error_code error;
        if (!fs::exists(target, error)) return false;
    }
    const fs::perms perms =
        fs::is_regular_file(status) ? status.permissions() : newFilePermissions();
    // In the system's own form of names (wide on Windows), so that no
    // conversion can change a character.
    fs::path prefix = target.parent_path() / ".";
    prefix += target.filename().native().substr(0, kMaxNameInTemporary);
    prefix += ".";
    temporary_ = createRemovedOnInterrupt([&] { return createUniqueFile(prefix, perms); });
    if (!temporary_) return false;
    target_ = target;
    file_.open(*temporary_, kWriteMode);
    if (!file_.is_open()) return false;
    writeback_.emplace(*temporary_);
    return true;
}

void ReportFile::removeTemporary() {
    std::error_code ignored;
    fs::remove(*temporary_, ignored);
    keepOnInterrupt();
    temporary_.reset();
}

bool ReportFile::commit() {
    output_.finish();
    file_.flush();
    bool written = !stream_.fail() && !file_.fail();
    file_.close();
    written = written && !file_.fail();
    if (temporary_) {
        if (!replaceFile(*temporary_, target_)) {
            removeTemporary();
            return false;
        }
        keepOnInterrupt();
        temporary_.reset();
    }
    return written;
}

void ReportFile::abandon() {
    output_.finish();
    file_.close();
    if (!temporary_) return;
    removeTemporary();
    if (!existing_) createFileIfMissing(target_);
}

}  // namespace kelvane
