#include "reader/byte_source.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <streambuf>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelvane {

ByteSource::ByteSource(std::istream& in, std::size_t chunkSize, const std::atomic<bool>* cancelled)
    : in_(in),
      chunkSize_(chunkSize > 0 ? chunkSize : 1),
      cancelled_(cancelled),
      buffer_(new unsigned char[chunkSize_ + 2]()),
      pos_(buffer_.get() + 1),
      end_(pos_),
      mark_(pos_) {}

namespace {

std::int64_t lineFeedsIn(const unsigned char* first, const unsigned char* last) {
    std::int64_t count = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, in byte-wide counters that are added up before
    // they can overflow.
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (last - first >= 16) {
        const unsigned char* const stop =
            first + 16 * std::min<std::ptrdiff_t>(255, (last - first) / 16);
        __m128i counters = zero;
        for (; first != stop; first += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(bytes, lineFeed));
        }
        const __m128i sums = _mm_sad_epu8(counters, zero);
        count += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
#endif
    for (; first != last; ++first) count += *first == '\n';
    return count;
}

}  // namespace

std::int64_t ByteSource::lineFeedsConsumed() const {
    // Only unget() moves back, by one byte.
    if (pos_ >= mark_) {
        markFeeds_ += lineFeedsIn(mark_, pos_);
    } else {
        markFeeds_ -= lineFeedsIn(pos_, mark_);
    }
    mark_ = pos_;
    return chunkBase_ + markFeeds_;
}

int ByteSource::columnHint() const {
    const auto column = [](std::int64_t value) {
        return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
    };
    // The chunk's bytes and the one kept before them.
    const unsigned char* const first = buffer_.get();
    for (const unsigned char* p = pos_; p != first;) {
        if (*--p == '\n') return column(pos_ - p);
    }
    // The input's first line, begun at the chunk's first byte.
    if (firstChunk_) return column(pos_ - first);
    return 0;
}

bool ByteSource::refill() {
    if (exhausted_) return false;
    if (cancelled_ != nullptr && cancelled_->load(std::memory_order_relaxed)) {
        exhausted_ = true;
        return false;
    }
    const unsigned char last = end_[-1];
    std::streambuf* buf = in_.rdbuf();
    std::streamsize count = 0;
    if (buf != nullptr) {
        try {
            count = buf->sgetn(reinterpret_cast<char*>(buffer_.get() + 1),
                               static_cast<std::streamsize>(chunkSize_));
        } catch (...) {
            // A failing stream ends the input like end of file does.
            count = 0;
        }
    }
    if (count <= 0) {
        exhausted_ = true;
        return false;
    }
    // The old chunk is used up (the cursor is at its end): all of it counts.
    chunkBase_ += chunkFeeds_;
    // Only the first chunk follows none.
    firstChunk_ = end_ == buffer_.get() + 1;
    buffer_[0] = last;
    pos_ = buffer_.get() + 1;
    end_ = pos_ + count;
    buffer_[static_cast<std::size_t>(count) + 1] = 0;
    chunkFeeds_ = lineFeedsIn(pos_, end_);
    mark_ = pos_;
    markFeeds_ = 0;
    return true;
}

std::size_t ByteSource::remainingHint() const {
    auto remaining = static_cast<std::size_t>(end_ - pos_);
    std::streambuf* buf = in_.rdbuf();
    if (buf == nullptr || exhausted_) return remaining;
    try {
        const std::streamsize more = buf->in_avail();
        if (more > 0) remaining += static_cast<std::size_t>(more);
    } catch (...) {
        // Only a hint: a stream that cannot tell gives none.
    }
    return remaining;
}

int ByteSource::getSlow() {
    if (pos_ == end_ && !refill()) return -1;
    const unsigned char c = *pos_++;
    if (c != '\r') return c;
    // A carriage return that ends the chunk may pair with a line feed that
    // starts the next one.
    if (pos_ == end_ && !refill()) return '\r';
    if (*pos_ == '\n') {
        ++pos_;
        return '\n';
    }
    return '\r';
}

}  // namespace kelvane
