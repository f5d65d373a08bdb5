// Collects text written to a stream with a prefix at the start of each line,
// so that messages read from several files say which file they come from:
// the model's name, or a unit file's while its messages come.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace kelvane {

class PrefixedLines {
public:
    explicit PrefixedLines(std::string prefix);
    PrefixedLines(const PrefixedLines&) = delete;
    PrefixedLines& operator=(const PrefixedLines&) = delete;

    std::ostream& stream() { return stream_; }
    // Lines from now on begin with `unitFile`, what a terminal would act on
    // in it shown as escapes, and ": ", or with the prefix given at
    // construction again when it is null (which never throws).
    void nameFile(const std::string* unitFile);
    // Everything written so far; a last line without its end gets one.
    std::string text() const;

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(PrefixedLines& owner) : owner_(owner) {}

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;

    private:
        PrefixedLines& owner_;
    };

    void append(const char* text, std::size_t count);

    std::string prefix_;
    std::string unitPrefix_;
    bool inUnit_ = false;
    std::string text_;
    bool atLineStart_ = true;
    Buffer buffer_;
    std::ostream stream_;
};

}  // namespace kelvane
