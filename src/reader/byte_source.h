// Buffered byte reader for the scanner: reads a stream in large chunks, folds
// each carriage return + line feed pair into one line feed, allows one byte of
// push-back, lets the scanner take whole runs of bytes without a call per
// byte, and counts the line feeds consumed.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <limits>
#include <memory>
#include <string_view>

namespace kelvane {

class ByteSource {
public:
    static constexpr std::size_t kDefaultChunkSize = 64 * 1024;

    // Once `cancelled` (if given) is set, the input ends at the next chunk.
    explicit ByteSource(std::istream& in, std::size_t chunkSize = kDefaultChunkSize,
                        const std::atomic<bool>* cancelled = nullptr);
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    // Next byte (0..255), or -1 at end of input or on a read error.
    int get() {
        if (pos_ < end_ && *pos_ != '\r') return *pos_++;
        return getSlow();
    }

    // Pushes back the byte the last get() returned (not -1). A folded pair comes
    // back as its line feed. Only one byte can be pending.
    void unget() { --pos_; }

    // Consumes the longest run of bytes that `accept` admits, at most `limit`
    // of them, handing each piece that lies contiguously in the buffer to
    // `sink(std::string_view)`. Carriage returns always end the run so that
    // they reach get() and its folding. The byte that ended the run is not
    // consumed. Returns the number of bytes consumed. An `accept` with a static
    // runEnd(first, last) finds the end of a run itself, carriage returns
    // included.
    template <typename Accept, typename Sink>
    std::size_t consumeRun(Accept accept, Sink sink,
                           std::size_t limit = std::numeric_limits<std::size_t>::max());

    // Direct access for the scanner's fast paths: the unread bytes of the
    // current chunk, [cursor(), limit()), taken raw (carriage returns not
    // folded), and the point up to which they were consumed. The byte before
    // cursor() is the one the last get() returned.
    const unsigned char* cursor() const { return pos_; }
    const unsigned char* limit() const { return end_; }
    void moveTo(const unsigned char* p) { pos_ = p; }
    // Bytes still to come as far as the stream knows (the rest of a file, of a
    // text in memory); a pipe may bring more.
    std::size_t remainingHint() const;
    // Reads the next chunk once the current one is used up; false at the end.
    // Keeps the last byte of the old chunk in front of the new one so unget()
    // still works. The byte past the chunk is a NUL, so that a loop over bytes
    // of a class without NUL stops at limit() with no test of its own.
    bool refill();

    // Line feeds before cursor(). A folded pair holds one, a carriage return
    // of its own none. Counted when asked, over what was consumed since the
    // last time: the scanner asks for a line number only for a message, and
    // counting each line feed as it passed put a test on every blank
    // (docs/performance.md, "ByteSource").
    std::int64_t lineFeedsConsumed() const;
    // The column (from 1, in bytes) of cursor() on its line, when the line
    // began in the current chunk or the chunk is the input's first; 0
    // otherwise. Looked for when asked.
    int columnHint() const;

private:
    int getSlow();

    std::istream& in_;
    std::size_t chunkSize_;
    const std::atomic<bool>* cancelled_;
    std::unique_ptr<unsigned char[]> buffer_;
    const unsigned char* pos_;
    const unsigned char* end_;
    bool exhausted_ = false;
    // The current chunk is the input's first (kept in what was padding, so
    // that the scanner's layout stays as it was).
    bool firstChunk_ = false;
    // Line feeds before the current chunk, and in all of it: a chunk is
    // counted as it arrives, while its bytes are still in the cache.
    std::int64_t chunkBase_ = 0;
    std::int64_t chunkFeeds_ = 0;
    // Line feeds from the chunk's start to mark_, a point in the chunk or the
    // byte kept before it (then -1 or 0).
    mutable std::int64_t markFeeds_ = 0;
    mutable const unsigned char* mark_;
};

template <typename Accept, typename Sink>
std::size_t ByteSource::consumeRun(Accept accept, Sink sink, std::size_t limit) {
    std::size_t taken = 0;
    for (;;) {
        const unsigned char* const start = pos_;
        const auto available = static_cast<std::size_t>(end_ - start);
        const unsigned char* const stop =
            available > limit - taken ? start + (limit - taken) : end_;
        const unsigned char* p = start;
        if constexpr (requires { Accept::runEnd(start, stop); }) {
            p = Accept::runEnd(start, stop);
        } else {
            while (p != stop && *p != '\r' && accept(*p)) ++p;
        }
        if (p != start) {
            const auto count = static_cast<std::size_t>(p - start);
            sink(std::string_view(reinterpret_cast<const char*>(start), count));
            taken += count;
            pos_ = p;
        }
        if (p != end_ || !refill()) return taken;
    }
}

}  // namespace kelvane
