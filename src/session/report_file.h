// The report file of a run. A regular file, or a name where no file is yet, is
// written under a unique name beside it and put in its place whole when the
// run ends: an existing file is changed by that rename alone, so that a run
// that stops early, fails or is interrupted leaves it as it was (an interrupt
// removes the file beside it), and two runs writing one report never mix their
// lines. A device or a pipe (/dev/null) is written directly, and a descriptor
// of the process (/dev/stdout, /dev/fd/N) through itself, at its own position:
// a regular file behind it is never emptied and receives nothing before the
// run knows that it reads none of it. A name that follows a link another user
// may have planted in a shared sticky folder is refused.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "foundation/platform_files.h"
#include "session/background_output.h"
#include "session/descriptor_output.h"
#include "session/early_writeback.h"

namespace kelvane {

class ReportFile {
public:
    ReportFile() = default;
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Prepares the report `name`; false when it cannot be created. Nothing
    // that exists is changed yet.
    bool open(const std::string& name);

    std::ostream& stream() { return stream_; }

    // The regular file that the report is to replace or write to (also
    // behind a descriptor), when there is one: a run must not read it.
    const std::optional<FileIdentity>& existingFile() const { return existing_; }

    // Both models and their units are read, and none of them is
    // existingFile(): what was held back for a regular file behind a
    // descriptor is written now, and the rest as it comes.
    void bothModelsRead();

    // Puts what was written in place; false when not all of it reached the
    // target (what did is put in place all the same).
    bool commit();

    // Leaves the target as it was; where there was no file, an empty one
    // appears. What was held back is dropped; what reached a descriptor stays.
    void abandon();

    // The descriptor of this process that the report name `name` stands for
    // (1 for /dev/stdout), when it stands for one and open() would take it.
    static std::optional<int> descriptorNamed(const std::string& name);

private:
    bool openAsNamed(const std::string& name);
    // Makes file_, when it opened, what the bytes reach.
    bool attachFile();
    bool openBeside(const std::filesystem::path& target,
                    const std::filesystem::file_status& status);
    bool openDescriptor(const std::string& name, const std::filesystem::path& link);
    void removeTemporary();

    std::ofstream file_;
    DescriptorOutput descriptor_;
    // What the bytes finally reach: file_'s buffer or descriptor_.
    std::ostream sink_{nullptr};
    // Of the file written beside the target; set before the first byte.
    std::optional<EarlyWriteback> writeback_;
    // The run writes here; its bytes reach the sink on a thread of their own.
    BackgroundOutput output_{sink_, [this](std::size_t size) {
                                 if (writeback_) writeback_->written(size);
                             }};
    // What the run writes before bothModelsRead(), when the target is a
    // regular file behind a descriptor.
    std::stringbuf held_;
    bool holding_ = false;
    std::ostream stream_{&output_};
    std::filesystem::path target_;
    // The file written in the target's place until the run ends; none when the
    // target is written directly.
    std::optional<std::filesystem::path> temporary_;
    std::optional<FileIdentity> existing_;
};

}  // namespace kelvane
