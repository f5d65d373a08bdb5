// A stream buffer that writes straight to a descriptor it owns, at that
// descriptor's own position: the end of a file opened to append.
#pragma once

#include <streambuf>

namespace kelvane {

class DescriptorOutput : public std::streambuf {
public:
    DescriptorOutput() = default;
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // Writes to `descriptor` from now on, and closes it in the end.
    void adopt(int descriptor);
    // False when the descriptor could not be closed without an error.
    bool close();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

private:
    int descriptor_ = -1;
};

}  // namespace kelvane
