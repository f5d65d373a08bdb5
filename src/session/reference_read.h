// The read of the reference model. A regular file is read ahead on a second
// thread while the input model is read, its messages held back until the
// input's are out. Anything else (a pipe, a device) may block or never end, so
// it is read only after the input model, and not at all when that failed.
// Either way the output is that of one read after the other.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <istream>
#include <ostream>
#include <string>

#include "session/captured_output.h"
#include "reader/read_options.h"

namespace kelvane {

class Design;

class ReferenceRead {
public:
    // `file` is read by finish() when not read ahead; it may be opened until
    // then. Messages go where `options` sends them, also when read ahead.
    ReferenceRead(Design& reference, std::istream& file, const ReadOptions& options, bool ahead);
    ~ReferenceRead();
    ReferenceRead(const ReferenceRead&) = delete;
    ReferenceRead& operator=(const ReferenceRead&) = delete;

    // The input model failed: a read ahead is stopped and waited for, and
    // none is begun.
    void cancel();
    // Whether the reference model was read: the outcome of the read ahead,
    // its messages shown now, or of a read made now.
    bool finish();

private:
    Design& reference_;
    std::istream& file_;
    ReadOptions options_;
    std::ostream& parserMessages_;
    std::ostream& errors_;
    std::function<void(const std::string*)> messageFile_;
    CapturedOutput output_;
    std::atomic<bool> cancelled_{false};
    std::future<bool> ahead_;
};

}  // namespace kelvane
