/*
 * Stores text with its long NUL runs reduced to lengths and plays the same bytes back as a stream.
 * Appending splits the input into stretches of data and of NULs, and each run is recorded by the
 * index in bytes_ that it precedes. On reading, take merges the two again, and both xsgetn and
 * underflow draw on it, so they share one position.
 */
#include "reader/sparse_text.h"

#include <algorithm>
#include <cstring>

namespace kelvane {
namespace {

// The length of the run of NULs at the start of [p, p + count), eight bytes
// at a time: a hole is mostly that.
std::size_t nulRunLength(const char* p, std::size_t count) {
    std::size_t length = 0;
    for (std::uint64_t word = 0; count - length >= sizeof word; length += sizeof word) {
        std::memcpy(&word, p + length, sizeof word);
        // At least one of these eight bytes is not NUL; the byte loop below finds where the run
        // ends.
        if (word != 0) break;
    }
    while (length < count && p[length] == '\0') ++length;
    return length;
}

}  // namespace

void SparseText::append(std::string_view bytes) {
    size_ += bytes.size();
    while (!bytes.empty()) {
        const auto* nul = static_cast<const char*>(std::memchr(bytes.data(), '\0', bytes.size()));
        const std::size_t data =
            nul == nullptr ? bytes.size() : static_cast<std::size_t>(nul - bytes.data());
        if (data > 0) {
            bytes_.append(bytes.data(), data);
            // Data now follows the held NULs, so a later run must not absorb them.
            trailingNuls_ = 0;
            bytes.remove_prefix(data);
        }
        if (bytes.empty()) return;
        const std::size_t nuls = nulRunLength(bytes.data(), bytes.size());
        appendNuls(nuls);
        bytes.remove_prefix(nuls);
    }
}

void SparseText::appendNuls(std::uint64_t count) {
    // Nothing was stored since the last run, so even a single NUL extends it, also across calls.
    // This keeps the runs at distinct, ascending places, as take expects.
    if (!runs_.empty() && runs_.back().at == bytes_.size()) {
        runs_.back().length += count;
        return;
    }
    // If 40 NULs are held and 30 more arrive, 70 reaches the limit of 64: the 40 leave bytes_ and
    // a run of 70 is recorded.
    if (trailingNuls_ + count < kShortestRun) {
        bytes_.append(static_cast<std::size_t>(count), '\0');
        trailingNuls_ += static_cast<std::size_t>(count);
        return;
    }
    // The NULs already held join the run.
    bytes_.resize(bytes_.size() - trailingNuls_);
    runs_.push_back(Run{bytes_.size(), trailingNuls_ + count});
    trailingNuls_ = 0;
}

SparseTextStream::SparseTextStream(const SparseText& text) : std::istream(nullptr), buffer_(text) {
    // The base is constructed before buffer_, so the buffer is attached here; rdbuf also clears
    // the bad state set by the null buffer.
    rdbuf(&buffer_);
}

std::size_t SparseTextStream::Buffer::take(char* into, std::size_t count) {
    const std::string& bytes = text_.bytes_;
    const std::vector<SparseText::Run>& runs = text_.runs_;
    std::size_t done = 0;
    while (done < count) {
        // A run comes before the byte at its place, so it is tried first; this also delivers a run
        // at the very end.
        if (run_ < runs.size() && runs[run_].at == at_) {
            const std::size_t n = static_cast<std::size_t>(
                std::min<std::uint64_t>(runs[run_].length - runTaken_, count - done));
            std::memset(into + done, 0, n);
            done += n;
            runTaken_ += n;
            if (runTaken_ == runs[run_].length) {
                ++run_;
                runTaken_ = 0;
            }
            continue;
        }
        const std::size_t stop = run_ < runs.size() ? runs[run_].at : bytes.size();
        if (at_ == stop) break;
        const std::size_t n = std::min(stop - at_, count - done);
        std::memcpy(into + done, bytes.data() + at_, n);
        at_ += n;
        done += n;
    }
    consumed_ += done;
    return done;
}

std::streamsize SparseTextStream::Buffer::xsgetn(char* into, std::streamsize count) {
    if (count <= 0) return 0;
    std::size_t done = 0;
    // The byte underflow() left for a look ahead.
    if (gptr() != egptr()) {
        *into = *gptr();
        done = 1;
    }
    setg(nullptr, nullptr, nullptr);
    done += take(into + done, static_cast<std::size_t>(count) - done);
    return static_cast<std::streamsize>(done);
}

SparseTextStream::Buffer::int_type SparseTextStream::Buffer::underflow() {
    if (gptr() != egptr()) return traits_type::to_int_type(*gptr());
    if (take(&one_, 1) == 0) return traits_type::eof();
    setg(&one_, &one_, &one_ + 1);
    // The conversion keeps a byte of 0xFF distinct from eof.
    return traits_type::to_int_type(one_);
}

std::streamsize SparseTextStream::Buffer::showmanyc() {
    const std::uint64_t left = text_.size_ - consumed_;
    // By the streambuf convention -1 means the end is certain, while 0 would mean unknown.
    return left == 0 ? -1 : static_cast<std::streamsize>(left);
}

}  // namespace kelvane
