// The scanner of model files: turns the bytes of one file into the tokens the
// parser reads, and keeps the line counter that every reader message quotes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string_view>

#include "foundation/string.h"
#include "reader/byte_source.h"
#include "reader/diagnostic.h"
#include "reader/token_source.h"

namespace kelvane {

class TarvoLexer : public TokenSource {
public:
    // Identifiers and numbers are held in a buffer of this size, terminator
    // included. Longer ones are consumed whole and come back as kOther: no
    // identifier that long is a keyword, and a number that long is no value the
    // reader can hold. Integers beyond 32 bits clamp to the nearer end of the
    // range.
    static constexpr std::size_t kTokenBufferSize = 32768;
    static constexpr std::size_t kMaxTokenLength = kTokenBufferSize - 1;
    // Comment and text lines longer than this come back as kOther.
    static constexpr std::size_t kMaxLineLength = kTokenBufferSize - 2;
    // A string or text this long is sized for the rest of the input.
    static constexpr std::size_t kLongText = 256 * 1024;

    // `in` is the model file opened in binary mode; carriage return + line
    // feed pairs are folded here. Parser messages are added to `messages`
    // (none: they are dropped).
    explicit TarvoLexer(std::istream& in, Diagnostics* messages = nullptr,
                        const std::atomic<bool>* cancelled = nullptr);

    int nextToken() override;
    void reportError(std::string_view message) override;

    // Line feeds consumed so far (0 on the first line).
    int lineNumber() const;
    // The column (from 1) of the next byte on its line, or 0 when the line
    // began before the bytes at hand. Found when asked, for a message.
    int columnNumber() const;

private:
    enum class LineEnd { kLineFeed, kEndOfInput, kTooLong };

    // Skips blanks; false at the end of the input.
    bool skipBlanks();
    // The common tokens, lying whole in the chunk, and the rest apart, so that
    // the common ones are quick.
    int scanIdentifier(int first);
    int scanIdentifierAcrossChunks(int first);
    int scanNumber(int first);
    int scanNumberAcrossChunks(int first);
    // The token of a number's text (at most kMaxTokenLength bytes).
    int numberValue(std::string_view text, bool real);
    int scanString();
    int scanStringInPieces();
    int scanText();
    // Reads the rest of a comment or text line and its line feed. With `keep`
    // the bytes go to the scratch text (carriage returns dropped).
    LineEnd readLine(bool keep);
    // Appends to the token buffer; bytes beyond its capacity are only counted.
    void appendToken(std::string_view bytes);
    // Starts collecting a string or text; only bytes before its first NUL are
    // kept, so a run of NULs costs no memory however long it is.
    void startScratch();
    void appendScratch(std::string_view bytes);
    // Appends bytes known to hold no NUL.
    void appendKept(std::string_view kept);

    ByteSource source_;
    Diagnostics* messages_;
    float real_ = 0.0f;
    std::size_t tokenLength_ = 0;
    std::array<char, kTokenBufferSize> token_{};
    // Text being collected; taken into the token value once complete, so an
    // unfinished string or text leaves the previous value alone.
    String::Builder scratch_;
    // A NUL has ended the kept part of the scratch text.
    bool scratchCut_ = false;
};

}  // namespace kelvane
