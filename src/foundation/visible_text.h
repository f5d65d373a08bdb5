// Text from a model or a command line as it is shown on a terminal: each
// character that a terminal acts on instead of showing becomes a visible
// escape, so that a name cannot move the cursor, erase or recolour a line,
// or reverse the order in which the text that follows it is shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelvane {

// The length of the well-formed UTF-8 sequence that begins at `text[at]`, a
// byte from 0x80 on, or 0: overlong forms, surrogates and values past
// U+10FFFF are not well formed.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

// The escapes, one form per class of character:
//   \a \b \n \v \f \r   those six control characters;
//   \ooo                 the other C0 controls but tab, and DEL (\033, \177),
//                        in three octal digits;
//   \uXXXX               the C1 controls written as UTF-8 (U+0080 to U+009F)
//                        and the bidirectional embeddings, overrides and
//                        isolates (U+202A to U+202E, U+2066 to U+2069), in
//                        four lower-case hex digits;
//   \xXX                 a byte 0x80 to 0x9F that is no part of a well-formed
//                        UTF-8 character, which an 8-bit terminal takes for
//                        a C1 control (0x9B starts a sequence).
// Everything else, tab and a backslash included, is left as it is.
void appendVisible(std::string& out, std::string_view text);
std::string visibleText(std::string_view text);

namespace visible_text_detail {
// From the first byte of `text` that is not printable ASCII.
bool needsEscapingFrom(std::string_view text, std::size_t at);
}  // namespace visible_text_detail

// Whether appendVisible would change `text`. Printable ASCII is passed
// sixteen bytes at a time where the processor has SSE2 (every x86-64), else
// eight, so that a text with nothing to escape costs a few instructions per
// word: kelvane-diff scans every line of its report.
inline bool needsEscaping(std::string_view text) {
    using visible_text_detail::needsEscapingFrom;
    const char* data = text.data();
    const std::size_t size = text.size();
#if defined(__SSE2__)
    if (size >= 16) {
        // One more than each byte is, as signed, above 0x20 exactly for the
        // bytes from 0x20 to 0x7E. The sixteen bytes last overlap those before.
        const auto printable = [](const char* at) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            return _mm_cmpgt_epi8(_mm_add_epi8(bytes, _mm_set1_epi8(1)), _mm_set1_epi8(0x20));
        };
        __m128i all = printable(data + size - 16);
        for (std::size_t at = 0; at + 16 < size; at += 16)
            all = _mm_and_si128(all, printable(data + at));
        return _mm_movemask_epi8(all) != 0xFFFF && needsEscapingFrom(text, 0);
    }
#endif
    if (size >= 8) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        // A byte below 0x20 borrows into its high bit; one from 0x7F on has
        // it set, or gains it by the added one (0xFF carries, but has it).
        const auto plain = [](const char* at) {
            std::uint64_t word;
            std::memcpy(&word, at, 8);
            return ((((word - 0x20 * kOnes) & ~word) | word | (word + kOnes)) & (0x80 * kOnes)) ==
                   0;
        };
        std::size_t at = 0;
        for (; at + 8 <= size; at += 8) {
            if (!plain(data + at)) return needsEscapingFrom(text, at);
        }
        return at != size && !plain(data + size - 8) && needsEscapingFrom(text, size - 8);
    }
    for (std::size_t at = 0; at < size; ++at) {
        const auto byte = static_cast<unsigned char>(data[at]);
        if (byte < 0x20 || byte >= 0x7F) return needsEscapingFrom(text, at);
    }
    return false;
}

// `path` as git shows a file name in its header lines: as it is when it holds
// nothing to escape; else in double quotes, with \" and \\, the C escapes of
// \a \b \t \n \v \f \r, and three octal digits for every other control byte
// and every byte from 0x80 on, so that the quoted name gives back its bytes.
std::string quotedPath(std::string_view path);

}  // namespace kelvane
