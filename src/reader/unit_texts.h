// The unit files of one read: each file's text read once however many unit
// categories name it, held without its long runs of NUL bytes, and a bound on
// how much unit text is parsed in all, so that a file named by thousands of
// categories cannot keep a run busy for minutes.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "reader/regular_file.h"
#include "reader/sparse_text.h"

namespace kelvane {

class UnitTexts {
public:
    // Every category that names a unit file parses it again. In real models a
    // file has one category, rarely a few, so the unit text parsed in a read
    // is about the distinct unit text read. More than kRepeatFactor times
    // that plus kAllowance (a fraction of a second of parsing) only comes
    // from a model made to hold up the run, which is stopped there: the work
    // stays linear in what was read from disk.
    static constexpr std::uint64_t kRepeatFactor = 16;
    static constexpr std::uint64_t kAllowance = std::uint64_t{16} << 20;
    // What setting up a parse costs (scanner and parser buffers), counted as
    // bytes on both sides, so that empty files named a million times are
    // bounded too.
    static constexpr std::uint64_t kSetUpBytes = 4096;

    // The text of the regular file at `path`, read from the file only the
    // first time that file is met; null when it cannot be opened, is no
    // regular file or yields more than its size. The text lives as long as
    // this object. `identity`, when given, receives the identity of the file
    // opened.
    const SparseText* textOf(const std::string& path, FileIdentity* identity = nullptr);
    // Counts one parse of `text`, by the bytes it stands for; false, counting
    // nothing, when that would pass the bound.
    bool chargeParse(const SparseText& text);
    // Forgets every file (a new read begins).
    void clear();

private:
    // By identity, so that two paths to one file read it once and count once.
    std::map<FileIdentity, SparseText> texts_;
    std::uint64_t distinctBytes_ = 0;
    std::uint64_t parsedBytes_ = 0;
};

}  // namespace kelvane
