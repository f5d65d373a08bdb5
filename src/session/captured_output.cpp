/*
 * Records two streams in one list of pieces, so that their order relative to each other survives
 * until replay. The channels have no put area, so each write reaches the list at once.
 */
#include "session/captured_output.h"

namespace kelvane {

CapturedOutput::CapturedOutput()
    : outChannel_(*this, false),
      errChannel_(*this, true),
      outStream_(&outChannel_),
      errStream_(&errChannel_) {}

void CapturedOutput::append(bool toErr, const char* text, std::size_t count) {
    const To to = toErr ? To::kErr : To::kOut;
    // Writes to the same stream grow one piece: "a" and "b" to out, then "c" to err, give "ab" and
    // "c". A file note in between also starts a new piece.
    if (pieces_.empty() || pieces_.back().to != to) pieces_.push_back({to, {}});
    pieces_.back().text.append(text, count);
}

void CapturedOutput::noteFile(const std::string* unitFile) {
    // The flag keeps a null path apart from an empty one.
    pieces_.push_back({To::kFile, unitFile != nullptr ? *unitFile : std::string(), unitFile != nullptr});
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

void CapturedOutput::replay(std::ostream& out, std::ostream& err,
                            const std::function<void(const std::string*)>& fileChanged) const {
    for (const Piece& piece : pieces_) {
        if (piece.to == To::kFile) {
            if (fileChanged) fileChanged(piece.unitFile ? &piece.text : nullptr);
            continue;
        }
        std::ostream& target = piece.to == To::kErr ? err : out;
        target.write(piece.text.data(), static_cast<std::streamsize>(piece.text.size()));
        // Keeps the order when both streams end in the same place.
        target.flush();
    }
}

}  // namespace kelvane
