// A stream buffer whose bytes a thread of its own hands to the file, so that
// the run goes on formatting while the system copies. The bytes reach the
// sink in the order they were given, in blocks of which at most three are
// held; a flush and finish() return once the sink has every byte. Where no
// thread or no block can be had, the bytes go to the sink on the caller's
// thread. One thread at a time writes into the buffer.
//
// Measurements: docs/performance.md, "BackgroundOutput".
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <thread>
#include <vector>

namespace kelvane {

class BackgroundOutput : public std::streambuf {
public:
    // Writes to `sink`, which must outlive it; `written` (if any) is told on
    // the thread how many bytes have reached the sink so far.
    explicit BackgroundOutput(std::ostream& sink, std::function<void(std::size_t)> written = {});
    ~BackgroundOutput() override;
    BackgroundOutput(const BackgroundOutput&) = delete;
    BackgroundOutput& operator=(const BackgroundOutput&) = delete;

    // Hands on what is left and waits until the sink has it; the thread ends.
    void finish();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    // A flush: returns when the sink has every byte (and has flushed), so that
    // what a run announces is out before it goes on.
    int sync() override;

private:
    // Enough to keep the thread busy; few, so that their memory is touched once.
    static constexpr std::size_t kBlock = 128 * 1024;
    static constexpr std::size_t kBlocks = 3;

    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
    };

    // Queues the block being filled and takes an empty one, waiting for the
    // thread to free one when all are queued.
    void handOver();
    void waitUntilWritten();
    void run();

    std::ostream& sink_;
    std::function<void(std::size_t)> written_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Block> queued_;
    std::vector<Block> spare_;
    Block filling_;
    std::size_t allocated_ = 0;
    bool writing_ = false;
    // No thread could be started.
    bool alone_ = false;
    bool stopping_ = false;
    std::size_t total_ = 0;
    std::thread thread_;
};

}  // namespace kelvane
