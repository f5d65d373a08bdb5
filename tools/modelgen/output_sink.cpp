/*
 * Collects model text in memory and passes it on block by block; a failed write stops further
 * writing, while counting continues until finish() reports it.
 */
#include "output_sink.h"

namespace kelvane::modelgen {

OutputSink::OutputSink(std::FILE* file) : file_(file) { buffer_.reserve(kBlock + (kBlock >> 2)); }

void OutputSink::drain() {
    if (file_ && !failed_ &&
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        failed_ = true;
    drained_ += buffer_.size();
    buffer_.clear();
}

bool OutputSink::finish() {
    drain();
    if (file_ && std::fflush(file_) != 0) failed_ = true;
    return !failed_;
}

}  // namespace kelvane::modelgen
