#include "reader/byte_source.h"

#include <streambuf>

namespace kelvane {

ByteSource::ByteSource(std::istream& in, std::size_t chunkSize, const std::atomic<bool>* cancelled)
    : in_(in),
      chunkSize_(chunkSize > 0 ? chunkSize : 1),
      cancelled_(cancelled),
      buffer_(new unsigned char[chunkSize_ + 1]()),
      pos_(buffer_.get() + 1),
      end_(pos_) {}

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
    buffer_[0] = last;
    pos_ = buffer_.get() + 1;
    end_ = pos_ + count;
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
