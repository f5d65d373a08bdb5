// Where a model's bytes go: a file, written in large blocks, or nowhere, when
// only the number of bytes matters (sizing and the regeneration of a base).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace kelvane::modelgen {

class OutputSink {
public:
    // A null file only counts.
    explicit OutputSink(std::FILE* file = nullptr);
    OutputSink(const OutputSink&) = delete;
    OutputSink& operator=(const OutputSink&) = delete;

    void append(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= kBlock) drain();
    }
    void append(char c) {
        buffer_.push_back(c);
        if (buffer_.size() >= kBlock) drain();
    }
    std::uint64_t bytes() const { return drained_ + buffer_.size(); }
    // Writes what is left; false when any write failed.
    bool finish();

private:
    static constexpr std::size_t kBlock = 1 << 20;
    void drain();

    std::FILE* file_;
    std::string buffer_;
    std::uint64_t drained_ = 0;
    bool failed_ = false;
};

}  // namespace kelvane::modelgen
