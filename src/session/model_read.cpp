/*
 * Reads a model through a future, or directly in finish() when none was made.
 */
#include "session/model_read.h"

#include <system_error>

#include "model/design.h"

namespace kelvane {

ModelRead::ModelRead(Design& design, std::istream& file, const ReadOptions& options, bool ahead)
    : design_(design), file_(file), options_(options) {
    if (!ahead) return;
    options_.cancelled = &cancelled_;
    const auto read = [this] { return readDesign(design_, file_, options_); };
    try {
        ahead_ = std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        // Without a thread the read runs inside finish(), or inside the wait() of cancel() with
        // the flag already set.
        ahead_ = std::async(std::launch::deferred, read);
    }
}

ModelRead::~ModelRead() { cancel(); }

void ModelRead::cancel() {
    cancelled_ = true;
    if (ahead_.valid()) ahead_.wait();
}

ReadResult ModelRead::finish() {
    // get() empties the future, so a second call would read again.
    if (!ahead_.valid()) return readDesign(design_, file_, options_);
    return ahead_.get();
}

}  // namespace kelvane
