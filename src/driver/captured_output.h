// The standard output and error of a model read that runs alongside another:
// recorded in the order written, and replayed once the read before it is done.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace kelvane {

class CapturedOutput {
public:
    CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Stands in for standard output.
    std::ostream& out() { return outStream_; }
    // Stands in for standard error.
    std::ostream& err() { return errStream_; }

    // Writes everything recorded, each piece to its stream and in the order
    // it was written, flushing between the two streams.
    void replay(std::ostream& out, std::ostream& err) const;

private:
    struct Piece {
        bool toErr;
        std::string text;
    };

    class Channel : public std::streambuf {
    public:
        Channel(CapturedOutput& owner, bool toErr) : owner_(owner), toErr_(toErr) {}

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;

    private:
        CapturedOutput& owner_;
        bool toErr_;
    };

    void append(bool toErr, const char* text, std::size_t count);

    std::vector<Piece> pieces_;
    Channel outChannel_;
    Channel errChannel_;
    std::ostream outStream_;
    std::ostream errStream_;
};

}  // namespace kelvane
