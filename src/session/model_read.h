// The read of one model, now or ahead. A read ahead runs on a thread of its
// own while the program reads another model; it is for a regular file only,
// since anything else (a pipe, a device) may block or never end. A read that
// is not ahead is made by finish(). Either way its diagnostics come back with
// its result, so that the program shows them in the order of one read after
// the other.
#pragma once

#include <atomic>
#include <future>
#include <istream>

#include "loader/tarvo_reader.h"
#include "reader/read_options.h"

namespace kelvane {

class Design;

class ModelRead {
public:
    // `file` is read by finish() when not read ahead; it may be opened until
    // then.
    ModelRead(Design& design, std::istream& file, const ReadOptions& options, bool ahead);
    ~ModelRead();
    ModelRead(const ModelRead&) = delete;
    ModelRead& operator=(const ModelRead&) = delete;

    // A read ahead is stopped and waited for, and none is begun; its result is
    // of no use.
    void cancel();
    // The outcome of the read ahead, or of a read made now.
    ReadResult finish();

private:
    Design& design_;
    std::istream& file_;
    ReadOptions options_;
    std::atomic<bool> cancelled_{false};
    std::future<ReadResult> ahead_;
};

}  // namespace kelvane
