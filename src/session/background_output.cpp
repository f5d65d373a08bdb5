/*
 * Takes bytes as a stream buffer and passes them to the sink from a second thread, so the producer
 * can go on while a block is written. Bytes gather in filling_; handOver queues that block, and
 * run writes queued blocks in order and returns them to spare_ for reuse. The mutex guards the
 * queue and the spares, and changed_ wakes both sides. While the thread runs, code outside run
 * must call waitUntilWritten before it touches the sink.
 */
#include "session/background_output.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

namespace kelvane {

BackgroundOutput::BackgroundOutput(std::ostream& sink, std::function<void(std::size_t)> written)
    : sink_(sink), written_(std::move(written)) {}

BackgroundOutput::~BackgroundOutput() { finish(); }

void BackgroundOutput::finish() {
    handOver();
    waitUntilWritten();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    {
        std::lock_guard lock(mutex_);
        // Cleared again so that a thread started by later output keeps waiting for blocks, rather
        // than ending the first time its queue is empty.
        stopping_ = false;
    }
}

BackgroundOutput::int_type BackgroundOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    xsputn(&byte, 1);
    return c;
}

std::streamsize BackgroundOutput::xsputn(const char* bytes, std::streamsize count) {
    std::size_t left = static_cast<std::size_t>(count);
    while (left > 0) {
        if (!filling_.bytes || filling_.size == kBlock) {
            handOver();
            if (!filling_.bytes) {
                // Out of memory for a block: the bytes go straight to the sink.
                waitUntilWritten();
                // The wait lets earlier blocks reach the sink first, which keeps the bytes in
                // order.
                sink_.write(bytes, static_cast<std::streamsize>(left));
                return count;
            }
        }
        const std::size_t n = std::min(left, kBlock - filling_.size);
        std::memcpy(filling_.bytes.get() + filling_.size, bytes, n);
        filling_.size += n;
        bytes += n;
        left -= n;
    }
    return count;
}

int BackgroundOutput::sync() {
    handOver();
    waitUntilWritten();
    sink_.flush();
    return sink_.fail() ? -1 : 0;
}

void BackgroundOutput::handOver() {
    std::unique_lock lock(mutex_);
    if (filling_.bytes && filling_.size > 0) {
        queued_.push_back(std::move(filling_));
        filling_ = Block();
        if (!thread_.joinable() && !alone_) {
            try {
                thread_ = std::thread([this] { run(); });
            } catch (const std::system_error&) {
                alone_ = true;
            }
        }
        if (alone_) {
            // No thread to be had: the blocks are written here and now.
            for (Block& block : queued_) {
                sink_.write(block.bytes.get(), static_cast<std::streamsize>(block.size));
                total_ += block.size;
                if (written_) written_(total_);
                spare_.push_back(std::move(block));
            }
            queued_.clear();
        }
        changed_.notify_all();
    }
    if (filling_.bytes) return;
    if (spare_.empty() && allocated_ < kBlocks) {
        spare_.push_back({std::unique_ptr<char[]>(new (std::nothrow) char[kBlock]), 0});
        if (!spare_.back().bytes) {
            spare_.pop_back();
            // filling_ stays without bytes, which tells xsputn to write to the sink itself.
            return;
        }
        ++allocated_;
    }
    // With all kBlocks blocks in use the producer waits here for the thread to return one, which
    // bounds the memory held.
    changed_.wait(lock, [this] { return !spare_.empty() || allocated_ == 0; });
    if (spare_.empty()) return;
    filling_ = std::move(spare_.back());
    spare_.pop_back();
    filling_.size = 0;
}

void BackgroundOutput::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    // Both tests are needed: the block being written has already left the queue.
    changed_.wait(lock, [this] { return queued_.empty() && !writing_; });
}

void BackgroundOutput::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queued_.empty() || stopping_; });
        // Even when stopping, the thread ends only once the queue is drained.
        if (queued_.empty()) return;
        Block block = std::move(queued_.front());
        queued_.erase(queued_.begin());
        writing_ = true;
        // The lock is released for the slow write, so the producer can queue and take blocks
        // meanwhile.
        lock.unlock();
        sink_.write(block.bytes.get(), static_cast<std::streamsize>(block.size));
        total_ += block.size;
        if (written_) written_(total_);
        lock.lock();
        writing_ = false;
        spare_.push_back(std::move(block));
        changed_.notify_all();
    }
}

}  // namespace kelvane
