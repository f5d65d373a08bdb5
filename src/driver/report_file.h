// The report file of a run. A regular file, or a name where no file is yet, is
// written under a unique name beside it and put in its place whole when the
// run ends: an existing file is changed by that rename alone, so that a run
// that stops early, fails or is interrupted leaves it as it was (an interrupt
// removes the file beside it), and two runs writing one report never mix their
// lines. A device or a pipe (/dev/null, /dev/stdout) is written directly.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "driver/background_output.h"
#include "driver/early_writeback.h"
#include "foundation/platform_files.h"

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

    // The regular file that the report is to replace or write over, when
    // there is one: a run must not read it.
    const std::optional<FileIdentity>& existingFile() const { return existing_; }

    // Puts what was written in place; false when not all of it reached the
    // target (what did is put in place all the same).
    bool commit();

    // Leaves the target as it was; where there was no file, an empty one
    // appears.
    void abandon();

private:
    bool openBeside(const std::filesystem::path& target, const std::filesystem::file_status& status);
    void removeTemporary();

    std::ofstream file_;
    // Of the file written beside the target; set before the first byte.
    std::optional<EarlyWriteback> writeback_;
    // The run writes here; its bytes reach file_ on a thread of their own.
    BackgroundOutput output_{file_, [this](std::size_t size) {
        if (writeback_) writeback_->written(size);
    }};
    std::ostream stream_{&output_};
    std::filesystem::path target_;
    // The file written in the target's place until the run ends; none when the
    // target is written directly.
    std::optional<std::filesystem::path> temporary_;
    std::optional<FileIdentity> existing_;
};

}  // namespace kelvane
