/*
 * Reads the reference model ahead with its messages recorded for finish() to replay, or in
 * finish() itself with the messages going straight out. The constructor saves the caller's targets
 * before it redirects options_.
 */
#include "session/reference_read.h"

#include <system_error>

#include "loader/tarvo_reader.h"
#include "model/design.h"

namespace kelvane {

ReferenceRead::ReferenceRead(Design& reference, std::istream& file, const ReadOptions& options,
                             bool ahead)
    : reference_(reference),
      file_(file),
      options_(options),
      parserMessages_(*options.parserMessages),
      errors_(*options.errors),
      messageFile_(options.messageFile) {
    if (!ahead) return;
    options_.parserMessages = &output_.out();
    options_.errors = &output_.err();
    if (options_.messageFile) {
        options_.messageFile = [this](const std::string* unitFile) { output_.noteFile(unitFile); };
    }
    options_.cancelled = &cancelled_;
    const auto read = [this] { return readDesign(reference_, file_, options_); };
    try {
        ahead_ = std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        // Runs on the thread that calls finish() or cancel(), still recording its messages.
        ahead_ = std::async(std::launch::deferred, read);
    }
}

ReferenceRead::~ReferenceRead() { cancel(); }

void ReferenceRead::cancel() {
    // Set before the wait, so that a read in progress can see it.
    cancelled_ = true;
    if (ahead_.valid()) ahead_.wait();
}

bool ReferenceRead::finish() {
    if (!ahead_.valid()) return readDesign(reference_, file_, options_);
    const bool valid = ahead_.get();
    // get() has waited for the read, so nothing is still being recorded.
    output_.replay(parserMessages_, errors_, messageFile_);
    return valid;
}

}  // namespace kelvane
