// A text held in memory without its long runs of NUL bytes, which are kept as
// lengths, and a stream that gives every byte back as it was appended: a unit
// file with a hole of a gigabyte costs the memory of its data, and the scanner
// still meets each NUL where the file had it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

class SparseText {
public:
    // Runs of NULs at least this long are kept as their length, in a quarter
    // of their size; shorter ones as bytes, so that no text holds more than
    // the bytes it stands for.
    static constexpr std::size_t kShortestRun = 64;

    void append(std::string_view bytes);
    // The bytes the text stands for, NULs included.
    std::uint64_t size() const { return size_; }
    // The bytes it takes in memory beyond the object, about.
    std::size_t heldBytes() const { return bytes_.size() + runs_.size() * sizeof(Run); }

private:
    friend class SparseTextStream;

    // `length` NULs stand before bytes_[at]; no two runs share a place.
    struct Run {
        std::size_t at;
        std::uint64_t length;
    };

    void appendNuls(std::uint64_t count);

    std::string bytes_;
    std::vector<Run> runs_;
    std::uint64_t size_ = 0;
    // NULs at the end of bytes_, which a longer run may still take over.
    std::size_t trailingNuls_ = 0;
};

// Reads a SparseText from its start; the text must outlive the stream.
class SparseTextStream : public std::istream {
public:
    explicit SparseTextStream(const SparseText& text);

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(const SparseText& text) : text_(text) {}

    protected:
        // Copies straight into the reader's buffer, and leaves no get area
        // behind, so that in_avail() asks showmanyc() for the whole rest as a
        // file's buffer does.
        std::streamsize xsgetn(char* into, std::streamsize count) override;
        int_type underflow() override;
        std::streamsize showmanyc() override;

    private:
        // Up to `count` bytes from the position on, into `into`; advances.
        std::size_t take(char* into, std::size_t count);

        const SparseText& text_;
        // Where reading stands: at bytes_[at_], runTaken_ NULs into runs_[run_]
        // when that run (the first not read whole) stands there.
        std::size_t at_ = 0;
        std::size_t run_ = 0;
        std::uint64_t runTaken_ = 0;
        // Bytes given so far.
        std::uint64_t consumed_ = 0;
        // The byte underflow() shows.
        char one_ = 0;
    };

    Buffer buffer_;
};

}  // namespace kelvane
