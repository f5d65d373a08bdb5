// An input stream that reads text held in memory in place, so that a unit
// file's text is parsed again without being copied.
#pragma once

#include <istream>
#include <streambuf>
#include <string_view>

namespace kelvane {

class TextStream : public std::istream {
public:
    // `text` must outlive the stream.
    explicit TextStream(std::string_view text) : std::istream(nullptr), buffer_(text) {
        rdbuf(&buffer_);
    }

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::string_view text) {
            // The get area is only read, never written through.
            char* begin = const_cast<char*>(text.data());
            setg(begin, begin, begin + text.size());
        }
    };

    Buffer buffer_;
};

}  // namespace kelvane
