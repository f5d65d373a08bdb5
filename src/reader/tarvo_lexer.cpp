#include "reader/tarvo_lexer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#include "reader/keywords.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelvane {
namespace {

// Byte classes of the "C" locale; bytes of 128 and above belong to none.
enum : unsigned char {
    kBlank = 1,
    kIdentifierStart = 2,
    kIdentifierPart = 4,
    kDigit = 8,
    kRealPart = 16,     // digits, '.', '+', '-', 'e', 'E'
    kStringPlain = 32,  // everything a string stores without a second look
    kStringFast = 64,   // the same but NUL, which ends what a string keeps
};

constexpr std::array<unsigned char, 256> makeClasses() {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned char k = 0;
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') k |= kBlank;
        if (letter || c == '_') k |= kIdentifierStart | kIdentifierPart;
        if (digit) k |= kDigit | kIdentifierPart | kRealPart;
        if (c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E') k |= kRealPart;
        if (c != '"' && c != '\\' && c != '\n' && c != '\r') k |= kStringPlain;
        if (c != '"' && c != '\\' && c != '\n' && c != '\r' && c != 0) k |= kStringFast;
        classes[static_cast<std::size_t>(c)] = k;
    }
    return classes;
}

constexpr std::array<unsigned char, 256> kClasses = makeClasses();

// A text's users see it only up to its first NUL byte.
std::string_view untilNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// End of the run of bytes of class `klass` that starts at `p`, at most `end`.
const unsigned char* scalarRunEnd(const unsigned char* p, const unsigned char* end,
                                  unsigned char klass) {
    while (p != end && (kClasses[*p] & klass) != 0) ++p;
    return p;
}

// Blanks, identifiers, strings and text lines are most of a model's bytes.
// Where the processor has SSE2 (every x86-64) their runs are found sixteen
// bytes at a time; the last bytes of a chunk, and other processors, go byte by
// byte.
#if defined(__SSE2__)
__m128i bytesAt(const unsigned char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
__m128i each(char c) { return _mm_set1_epi8(c); }
// Bytes in [low, high], both below 128 (bytes of 128 and above are none).
__m128i inRange(__m128i v, char low, char high) {
    return _mm_and_si128(_mm_cmpgt_epi8(v, each(static_cast<char>(low - 1))),
                         _mm_cmpgt_epi8(each(static_cast<char>(high + 1)), v));
}
unsigned maskOf(__m128i v) { return static_cast<unsigned>(_mm_movemask_epi8(v)); }

// One bit for each of the 16 bytes at `p` that ends a run of the class.
unsigned notIdentifierPart(const unsigned char* p) {
    const __m128i v = bytesAt(p);
    const __m128i letter = inRange(_mm_or_si128(v, each(0x20)), 'a', 'z');
    const __m128i part =
        _mm_or_si128(_mm_or_si128(letter, inRange(v, '0', '9')), _mm_cmpeq_epi8(v, each('_')));
    return ~maskOf(part) & 0xFFFFu;
}
unsigned notStringPlain(const unsigned char* p) {
    const __m128i v = bytesAt(p);
    return maskOf(
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, each('"')), _mm_cmpeq_epi8(v, each('\\'))),
                     _mm_or_si128(_mm_cmpeq_epi8(v, each('\n')), _mm_cmpeq_epi8(v, each('\r')))));
}
unsigned nuls(const unsigned char* p) {
    return maskOf(_mm_cmpeq_epi8(bytesAt(p), _mm_setzero_si128()));
}
unsigned notStringFast(const unsigned char* p) { return notStringPlain(p) | nuls(p); }
unsigned lineEnds(const unsigned char* p) {
    const __m128i v = bytesAt(p);
    return maskOf(_mm_or_si128(_mm_cmpeq_epi8(v, each('\n')), _mm_cmpeq_epi8(v, each('\r'))));
}
unsigned lineEndsOrNul(const unsigned char* p) { return lineEnds(p) | nuls(p); }

template <unsigned (*Stops)(const unsigned char*)>
const unsigned char* wideRunEnd(const unsigned char* p, const unsigned char* end) {
    for (; end - p >= 16; p += 16) {
        if (const unsigned stops = Stops(p)) return p + std::countr_zero(stops);
    }
    return p;
}
#endif

// A byte class as the run loops of ByteSource take it: a test of one byte and
// the end of a run, neither of which lets a carriage return through.
template <unsigned char Klass>
struct InClass {
    constexpr bool operator()(unsigned char c) const { return (kClasses[c] & Klass) != 0; }
    static const unsigned char* runEnd(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
        if constexpr (Klass == kIdentifierPart) p = wideRunEnd<notIdentifierPart>(p, end);
        if constexpr (Klass == kStringPlain) p = wideRunEnd<notStringPlain>(p, end);
        if constexpr (Klass == kStringFast) p = wideRunEnd<notStringFast>(p, end);
#endif
        return scalarRunEnd(p, end, Klass);
    }
};

// The bytes of a comment or text line; with StopAtNul, only those before a
// NUL.
struct NotLineEnd {
    constexpr bool operator()(unsigned char c) const { return c != '\n' && c != '\r'; }
    template <bool StopAtNul = false>
    static const unsigned char* runEnd(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
        p = wideRunEnd < StopAtNul ? lineEndsOrNul : lineEnds > (p, end);
#endif
        while (p != end && *p != '\n' && *p != '\r' && (!StopAtNul || *p != 0)) ++p;
        return p;
    }
};

// Optional minus sign and decimal digits, clamped to the 32-bit range; a
// lone "-" is 0.
std::int32_t integerValue(std::string_view text) {
    constexpr std::int64_t kMagnitudeLimit = std::int64_t{1} << 31;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::int64_t magnitude = 0;
    for (const char digit : text) {
        magnitude = std::min(magnitude * 10 + (digit - '0'), kMagnitudeLimit);
    }
    if (negative) return static_cast<std::int32_t>(-magnitude);
    return static_cast<std::int32_t>(std::min(magnitude, kMagnitudeLimit - 1));
}

}  // namespace

TarvoLexer::TarvoLexer(std::istream& in, Diagnostics* messages, const std::atomic<bool>* cancelled)
    : source_(in, ByteSource::kDefaultChunkSize, cancelled), messages_(messages) {}

int TarvoLexer::lineNumber() const {
    // 64 bits count the line feeds, so that no file can overflow them.
    return static_cast<int>(
        std::min<std::int64_t>(source_.lineFeedsConsumed(), std::numeric_limits<int>::max()));
}

int TarvoLexer::columnNumber() const { return source_.columnHint(); }

void TarvoLexer::reportError(std::string_view message) {
    if (messages_ == nullptr) return;
    Diagnostic diagnostic;
    diagnostic.kind = DiagnosticKind::kParserStop;
    diagnostic.message = std::string(message);
    diagnostic.line = std::int64_t{lineNumber()} + 1;
    diagnostic.column = columnNumber();
    messages_->add(std::move(diagnostic));
}

bool TarvoLexer::skipBlanks() {
    // Carriage returns are blanks too, so no folding is needed here. The NUL
    // past the chunk ends the loop at its end.
    do {
        const unsigned char* p = source_.cursor();
        while ((kClasses[*p] & kBlank) != 0) ++p;
        source_.moveTo(p);
        if (p != source_.limit()) return true;
    } while (source_.refill());
    return false;
}

// Inline in nextToken(): they run for most tokens.
inline int TarvoLexer::scanIdentifier(int first) {
    // Most identifiers end inside the chunk they start in: look them up where
    // they lie.
    const unsigned char* const start = source_.cursor() - 1;
    const unsigned char* const end = source_.limit();
    const unsigned char* const p = InClass<kIdentifierPart>::runEnd(source_.cursor(), end);
    if (p == end) return scanIdentifierAcrossChunks(first);
    source_.moveTo(p);
    const auto length = static_cast<std::size_t>(p - start);
    if (length > kMaxTokenLength) return kOther;
    return keywordCode(std::string_view(reinterpret_cast<const char*>(start), length));
}

inline int TarvoLexer::scanString() {
    // The common string ends inside the chunk it starts in, with no escape, no
    // line break and no NUL: take it as it lies.
    const unsigned char* const start = source_.cursor();
    const unsigned char* const end = source_.limit();
    const unsigned char* const p = InClass<kStringFast>::runEnd(start, end);
    if (p == end || *p != '"') return scanStringInPieces();
    value_.text = String(std::string_view(reinterpret_cast<const char*>(start),
                                          static_cast<std::size_t>(p - start)));
    source_.moveTo(p + 1);
    return kString;
}

int TarvoLexer::nextToken() {
    for (;;) {
        if (!skipBlanks()) return kEndOfInput;
        // The byte after blanks is no carriage return, so it needs no folding.
        const unsigned char* const at = source_.cursor();
        const unsigned char c = *at;
        source_.moveTo(at + 1);
        if ((kClasses[c] & kIdentifierStart) != 0) return scanIdentifier(c);
        if ((kClasses[c] & kDigit) != 0 || c == '-') return scanNumber(c);
        switch (c) {
            case '(': return kOpen;
            case ')': return kClose;
            case ',': return kComma;
            case '@': return kAt;
            case '"': return scanString();
            case '|': return scanText();
            case '#':
                switch (readLine(false)) {
                    case LineEnd::kLineFeed: continue;
                    case LineEnd::kEndOfInput: return kEndOfInput;
                    case LineEnd::kTooLong: return kOther;
                }
                return kOther;
            default: return kOther;
        }
    }
}

void TarvoLexer::appendToken(std::string_view bytes) {
    if (tokenLength_ < kMaxTokenLength) {
        const std::size_t room = kMaxTokenLength - tokenLength_;
        std::memcpy(token_.data() + tokenLength_, bytes.data(), std::min(room, bytes.size()));
    }
    // Counting stops one past the limit; that is all the callers need to know.
    tokenLength_ = std::min(tokenLength_ + bytes.size(), kTokenBufferSize);
}

void TarvoLexer::startScratch() {
    scratch_.clear();
    scratchCut_ = false;
}

void TarvoLexer::appendScratch(std::string_view bytes) {
    if (scratchCut_) return;
    const std::string_view kept = untilNul(bytes);
    appendKept(kept);
    scratchCut_ = kept.size() != bytes.size();
}

void TarvoLexer::appendKept(std::string_view kept) {
    // A text that grows long gets room for the rest of the input at once, so
    // that it is held once, never copied to a larger block on the way. Where
    // that much is not to be had, it grows as it comes.
    const std::size_t length = scratch_.length();
    if (length < kLongText && length + kept.size() >= kLongText) {
        static_cast<void>(scratch_.reserve(length + kept.size() + source_.remainingHint()));
    }
    scratch_.append(kept);
}

int TarvoLexer::scanIdentifierAcrossChunks(int first) {
    token_[0] = static_cast<char>(first);
    tokenLength_ = 1;
    source_.consumeRun(InClass<kIdentifierPart>(),
                       [this](std::string_view run) { appendToken(run); });
    // An identifier that runs into the end of the file ends the input.
    if (source_.get() < 0) return kEndOfInput;
    source_.unget();
    if (tokenLength_ > kMaxTokenLength) return kOther;
    return keywordCode(std::string_view(token_.data(), tokenLength_));
}

int TarvoLexer::scanNumber(int first) {
    // Most numbers end inside the chunk they start in: read them where they lie.
    const unsigned char* const start = source_.cursor() - 1;
    const unsigned char* const end = source_.limit();
    const unsigned char* p = scalarRunEnd(source_.cursor(), end, kDigit);
    if (p == end) return scanNumberAcrossChunks(first);
    const bool real = *p == '.' || *p == 'e' || *p == 'E';
    if (real) {
        p = scalarRunEnd(p + 1, end, kRealPart);
        if (p == end) return scanNumberAcrossChunks(first);
    }
    source_.moveTo(p);
    const auto length = static_cast<std::size_t>(p - start);
    if (length > kMaxTokenLength) return kOther;
    return numberValue(std::string_view(reinterpret_cast<const char*>(start), length), real);
}

int TarvoLexer::scanNumberAcrossChunks(int first) {
    token_[0] = static_cast<char>(first);
    tokenLength_ = 1;
    const auto append = [this](std::string_view run) { appendToken(run); };
    source_.consumeRun(InClass<kDigit>(), append);
    int next = source_.get();
    if (next < 0) return kEndOfInput;
    const bool real = next == '.' || next == 'e' || next == 'E';
    if (real) {
        const char marker = static_cast<char>(next);
        appendToken(std::string_view(&marker, 1));
        source_.consumeRun(InClass<kRealPart>(), append);
        next = source_.get();
        if (next < 0) return kEndOfInput;
    }
    source_.unget();
    if (tokenLength_ > kMaxTokenLength) return kOther;
    return numberValue(std::string_view(token_.data(), tokenLength_), real);
}

int TarvoLexer::numberValue(std::string_view text, bool real) {
    if (!real) {
        value_.integer = integerValue(text);
        return kInteger;
    }
    // The longest prefix that reads as a number counts ("1.0-2" is 1.0, "1.2.3"
    // is 1.2); text with no such prefix keeps the previous value.
    float parsed = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec == std::errc()) {
        real_ = parsed;
    } else if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a float: let the C library pick the
        // infinity, zero or denormal.
        if (text.data() != token_.data()) std::memcpy(token_.data(), text.data(), text.size());
        token_[text.size()] = '\0';
        real_ = std::strtof(token_.data(), nullptr);
    }
    value_.real = real_;
    return kReal;
}

int TarvoLexer::scanStringInPieces() {
    startScratch();
    const auto append = [this](std::string_view run) { appendScratch(run); };
    const auto appendByte = [this](int c) {
        const char byte = static_cast<char>(c);
        appendScratch(std::string_view(&byte, 1));
    };
    for (;;) {
        source_.consumeRun(InClass<kStringPlain>(), append);
        const int c = source_.get();
        switch (c) {
            case -1: return kEndOfInput;
            case '"': value_.text = scratch_.take(); return kString;
            case '\n': appendByte('\n'); break;
            case '\\': {
                const int escaped = source_.get();
                if (escaped < 0) return kEndOfInput;
                if (escaped == '"' || escaped == '\\') {
                    appendByte(escaped);
                } else {
                    // Only \" and \\ are escapes; any other byte after a
                    // backslash is read again as an ordinary one.
                    appendByte('\\');
                    source_.unget();
                }
                break;
            }
            default:  // a carriage return without a line feed
                appendByte(c);
                break;
        }
    }
}

int TarvoLexer::scanText() {
    startScratch();
    for (;;) {
        // The common line ends inside the chunk with a line feed and holds no
        // carriage return and no NUL: it goes in as it lies, with its line
        // feed when the text goes on.
        const unsigned char* const start = source_.cursor();
        const unsigned char* const end = source_.limit();
        const unsigned char* const p = NotLineEnd::runEnd<true>(start, end);
        if (end - p >= 2 && *p == '\n' && static_cast<std::size_t>(p - start) <= kMaxLineLength) {
            const bool goesOn = p[1] == '|';
            if (!scratchCut_) {
                appendKept(
                    std::string_view(reinterpret_cast<const char*>(start),
                                     static_cast<std::size_t>(p - start) + (goesOn ? 1 : 0)));
            }
            source_.moveTo(goesOn ? p + 2 : p + 1);
            if (goesOn) continue;
            break;
        }
        switch (readLine(true)) {
            case LineEnd::kLineFeed: break;
            case LineEnd::kEndOfInput: return kEndOfInput;
            case LineEnd::kTooLong: return kOther;
        }
        // Only a bar in the very first column continues the text.
        const int next = source_.get();
        if (next != '|') {
            if (next >= 0) source_.unget();
            break;
        }
        appendScratch("\n");
    }
    value_.text = scratch_.take();
    return kText;
}

TarvoLexer::LineEnd TarvoLexer::readLine(bool keep) {
    std::size_t count = 0;
    for (;;) {
        if (keep) {
            count += source_.consumeRun(
                NotLineEnd(), [this](std::string_view run) { appendScratch(run); },
                kMaxLineLength - count);
        } else {
            count += source_.consumeRun(
                NotLineEnd(), [](std::string_view) {}, kMaxLineLength - count);
        }
        const int c = source_.get();
        if (c < 0) return LineEnd::kEndOfInput;
        if (c == '\n') return LineEnd::kLineFeed;
        // A carriage return of its own counts towards the line length but is
        // never part of a text.
        if (c == '\r' && count < kMaxLineLength) {
            ++count;
            continue;
        }
        source_.unget();
        return LineEnd::kTooLong;
    }
}

}  // namespace kelvane
