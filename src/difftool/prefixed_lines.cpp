/*
 * Prefixes lines as their bytes arrive through an unbuffered stream, so a change of file name
 * needs no flush first.
 */
#include "difftool/prefixed_lines.h"

#include "foundation/visible_text.h"

namespace kelvane {

PrefixedLines::PrefixedLines(std::string prefix)
    : prefix_(std::move(prefix)), buffer_(*this), stream_(&buffer_) {}

void PrefixedLines::nameFile(const std::string* unitFile) {
    inUnit_ = false;
    if (unitFile == nullptr) return;
    // A path from the model, shown as a terminal can take it.
    unitPrefix_ = visibleText(*unitFile) + ": ";
    // Set only once the prefix is complete: if building it throws, lines keep the model's prefix.
    inUnit_ = true;
}

void PrefixedLines::append(const char* text, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // The prefix is chosen at a line's first byte, so nameFile() in mid-line takes effect from
        // the next line.
        if (atLineStart_) text_ += inUnit_ ? unitPrefix_ : prefix_;
        text_ += text[i];
        atLineStart_ = text[i] == '\n';
    }
}

std::string PrefixedLines::text() const { return atLineStart_ ? text_ : text_ + '\n'; }

PrefixedLines::Buffer::int_type PrefixedLines::Buffer::overflow(int_type c) {
    // An eof argument carries no byte; returning anything but eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    owner_.append(&byte, 1);
    return c;
}

std::streamsize PrefixedLines::Buffer::xsputn(const char* text, std::streamsize count) {
    if (count > 0) owner_.append(text, static_cast<std::size_t>(count));
    return count;
}

}  // namespace kelvane
