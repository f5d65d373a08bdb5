/*
 * Records two streams in one list of pieces, so that their interleaving survives until replay.
 * Each Channel tags its bytes with its stream and hands them to append.
 */
#include "driver/captured_output.h"

namespace kelvane {

CapturedOutput::CapturedOutput()
    : outChannel_(*this, false),
      errChannel_(*this, true),
      outStream_(&outChannel_),
      errStream_(&errChannel_) {}

void CapturedOutput::append(bool toErr, const char* text, std::size_t count) {
    // A new piece starts only when the stream changes: "a" and "b" to out, then "c" to err, make
    // two pieces, "ab" and "c".
    if (pieces_.empty() || pieces_.back().toErr != toErr) pieces_.push_back({toErr, {}});
    pieces_.back().text.append(text, count);
}

CapturedOutput::Channel::int_type CapturedOutput::Channel::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    owner_.append(toErr_, &byte, 1);
    return c;
}

std::streamsize CapturedOutput::Channel::xsputn(const char* text, std::streamsize count) {
    if (count > 0) owner_.append(toErr_, text, static_cast<std::size_t>(count));
    return count;
}

void CapturedOutput::replay(std::ostream& out, std::ostream& err) const {
    for (const Piece& piece : pieces_) {
        std::ostream& target = piece.toErr ? err : out;
        target.write(piece.text.data(), static_cast<std::streamsize>(piece.text.size()));
        target.flush();
    }
}

}  // namespace kelvane
