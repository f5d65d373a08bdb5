#include "session/report_file.h"

#include <system_error>

#include "session/interrupt_removal.h"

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
// stays and the file it names is replaced. A link that stands for an open
// descriptor ends the way; that descriptor is written through instead.
struct Followed {
    fs::path path;
    bool descriptorLink = false;
};

Followed followLinks(fs::path path) {
    std::error_code error;
    for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(path, error); ++hop) {
        if (isDescriptorLink(path)) return {path, true};
        const fs::path next = fs::read_symlink(path, error);
        if (error) break;
        // A link's relative target is relative to the link's folder.
        path = path.parent_path() / next;
    }
    return {path, false};
}

}  // namespace

ReportFile::~ReportFile() {
    if (!temporary_) return;
    output_.finish();
    file_.close();
    removeTemporary();
}

std::optional<int> ReportFile::descriptorNamed(const std::string& name) {
    if (followsPlantedLink(name)) return std::nullopt;
    const Followed target = followLinks(name);
    if (!target.descriptorLink) return std::nullopt;
    return ownDescriptorOf(target.path);
}

bool ReportFile::open(const std::string& name) {
    // The program follows the report's links itself, so the system's own
    // protection against planted ones never applies: the rule is kept here.
    if (followsPlantedLink(name)) return false;
    const Followed target = followLinks(name);
    if (target.descriptorLink) return openDescriptor(name, target.path);
    std::error_code error;
    const fs::file_status status = fs::status(target.path, error);
    if (fs::is_regular_file(status)) existing_ = fileIdentity(name);
    const bool replaceable =
        fs::is_regular_file(status) || status.type() == fs::file_type::not_found;
    if (target.path.has_filename() && replaceable) return openBeside(target.path, status);
    // Devices, pipes, folders and whatever cannot be examined are opened as
    // they are, and fail to open as they always did.
    return openAsNamed(name);
}

bool ReportFile::openAsNamed(const std::string& name) {
    file_.open(name, kWriteMode);
    return attachFile();
}

bool ReportFile::attachFile() {
    if (!file_.is_open()) return false;
    sink_.rdbuf(file_.rdbuf());
    return true;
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
    if (!attachFile()) return false;
    writeback_.emplace(*temporary_);
    return true;
}

bool ReportFile::openDescriptor(const std::string& name, const fs::path& link) {
    const std::optional<int> own = ownDescriptorOf(link);
    if (!own) {
        // Another process's descriptor, or another link the system makes up:
        // opened as named, which would empty a regular file behind it.
        std::error_code error;
        if (fs::is_regular_file(link, error)) return false;
        return openAsNamed(name);
    }
    const std::optional<int> duplicate = duplicateForWriting(*own);
    if (!duplicate) return false;
    descriptor_.adopt(*duplicate);
    sink_.rdbuf(&descriptor_);
    // Unit files are found only while the models are read: until then a
    // regular file gets nothing, in case it is one of them.
    existing_ = regularFileIdentity(*duplicate);
    if (existing_) {
        holding_ = true;
        stream_.rdbuf(&held_);
    }
    return true;
}

void ReportFile::bothModelsRead() {
    if (!holding_) return;
    holding_ = false;
    const std::string held = held_.str();
    held_.str({});
    const std::ios::iostate state = stream_.rdstate();
    stream_.rdbuf(&output_);
    stream_.clear(state);
    stream_.write(held.data(), static_cast<std::streamsize>(held.size()));
    stream_.flush();
}

void ReportFile::removeTemporary() {
    std::error_code ignored;
    fs::remove(*temporary_, ignored);
    keepOnInterrupt();
    temporary_.reset();
}

bool ReportFile::commit() {
    bothModelsRead();
    output_.finish();
    sink_.flush();
    bool written = !stream_.fail() && !sink_.fail();
    if (file_.is_open()) {
        file_.close();
        written = written && !file_.fail();
    }
    written = descriptor_.close() && written;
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
    holding_ = false;
    held_.str({});
    output_.finish();
    if (file_.is_open()) file_.close();
    descriptor_.close();
    if (!temporary_) return;
    removeTemporary();
    if (!existing_) createFileIfMissing(target_);
}

}  // namespace kelvane
