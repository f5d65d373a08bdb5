// The standard output and error of a model read that runs alongside another:
// recorded in the order written, with the changes of the file they belong to,
// and replayed once the read before it is done.
#pragma once

#include <functional>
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

    // Records that what follows belongs to `unitFile` (null: the model file).
    void noteFile(const std::string* unitFile);

    // Writes everything recorded, each piece to its stream and in the order
    // it was written, flushing between the two streams; a change of file is
    // passed to `fileChanged`, when set, at its place.
    void replay(std::ostream& out, std::ostream& err,
                const std::function<void(const std::string*)>& fileChanged = {}) const;

private:
    enum class To { kOut, kErr, kFile };
    struct Piece {
        To to;
        // Text written, or the unit file's path.
        std::string text;
        // For a change of file: whether it names a unit file.
        bool unitFile = false;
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
