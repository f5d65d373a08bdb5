#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "reader/byte_source.h"

using kelvane::ByteSource;

namespace {

// Every carriage return + line feed pair becomes a line feed; all else stays.
std::string folded(const std::string& raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // In "\r\r\n" only the second carriage return is dropped. One at the very end stays,
        // because the length test fails before raw[i + 1] is looked at.
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
        out += raw[i];
    }
    return out;
}

const std::string kInputs[] = {
    "",
    "\r",
    "\r\n",
    "\n\r",
    "a\r\nb\rc\r\r\nd\n\r\r",
    "line one\r\nline two\r\n\r\nend\r",
    std::string("\0\r\n\xff\r\0", 6),
};

// Every chunk size puts the chunk boundary between each pair of bytes
// somewhere. The line feeds counted are always those handed out so far, also
// right after a byte was pushed back.
TEST(ByteSource, FoldsPairsAndCountsLineFeedsAtEveryChunkBoundary) {
    for (const auto& raw : kInputs) {
        for (std::size_t chunk = 1; chunk <= raw.size() + 1; ++chunk) {
            SCOPED_TRACE("input of " + std::to_string(raw.size()) + " bytes, chunk " +
                         std::to_string(chunk));
            std::istringstream in(raw);
            ByteSource source(in, chunk);
            std::string got;
            for (int c = source.get(); c >= 0; c = source.get()) {
                // A byte pushed back comes again, as the same byte.
                source.unget();
                EXPECT_EQ(source.lineFeedsConsumed(), std::count(got.begin(), got.end(), '\n'));
                EXPECT_EQ(source.get(), c);
                got += static_cast<char>(c);
                EXPECT_EQ(source.lineFeedsConsumed(), std::count(got.begin(), got.end(), '\n'));
            }
            EXPECT_EQ(got, folded(raw));
            EXPECT_EQ(source.get(), -1);
        }
    }
}

// Long inputs are counted sixteen bytes at a time: every length and offset of
// the fast part, and more line feeds than a byte-wide counter holds.
TEST(ByteSource, CountsLineFeedsOfLongRuns) {
    for (const std::size_t length : {15, 16, 17, 255 * 16, 255 * 16 + 1, 10000}) {
        for (const bool allFeeds : {false, true}) {
            std::string raw;
            for (std::size_t i = 0; i < length; ++i) raw += allFeeds || i % 7 == 3 ? '\n' : 'x';
            SCOPED_TRACE(std::to_string(length) + (allFeeds ? " line feeds" : " bytes"));
            std::istringstream in(raw);
            ByteSource source(in, 4096);
            source.consumeRun([](unsigned char) { return true; }, [](std::string_view) {});
            EXPECT_EQ(source.lineFeedsConsumed(), std::count(raw.begin(), raw.end(), '\n'));
        }
    }
}

TEST(ByteSource, RunsStopAtRefusedBytesCarriageReturnsAndTheLimit) {
    const auto notSemicolon = [](unsigned char c) { return c != ';'; };
    for (std::size_t chunk = 1; chunk <= 12; ++chunk) {
        SCOPED_TRACE("chunk " + std::to_string(chunk));
        std::istringstream in("abcdefgh;ij\r\nkl");
        ByteSource source(in, chunk);
        std::string run;
        const auto sink = [&run](std::string_view piece) { run.append(piece); };
        // The limit ends this run after "abcde". The next one takes "fgh" and leaves the refused
        // ';' for get().
        EXPECT_EQ(source.consumeRun(notSemicolon, sink, 5), 5u);
        EXPECT_EQ(source.consumeRun(notSemicolon, sink), 3u);
        EXPECT_EQ(run, "abcdefgh");
        EXPECT_EQ(source.get(), ';');
        // The predicate would accept a carriage return, yet the run stops after "ij", and get()
        // then delivers the pair as one line feed.
        EXPECT_EQ(source.consumeRun(notSemicolon, sink), 2u);
        EXPECT_EQ(source.get(), '\n');
        EXPECT_EQ(source.consumeRun(notSemicolon, sink), 2u);
        EXPECT_EQ(run, "abcdefghijkl");
        EXPECT_EQ(source.consumeRun(notSemicolon, sink), 0u);
        EXPECT_EQ(source.get(), -1);
    }
}

TEST(ByteSource, UnreadableStreamIsEmpty) {
    std::istream detached(nullptr);
    ByteSource source(detached);
    EXPECT_EQ(source.get(), -1);
}

}  // namespace

namespace {

TEST(ByteSource, CancelledSourceEndsAtTheNextChunk) {
    std::istringstream in("abcdefgh");
    std::atomic<bool> cancelled{false};
    // The first get() loads "abcd" as one chunk, so raising the flag after 'a' still leaves three
    // bytes to read.
    ByteSource source(in, 4, &cancelled);
    EXPECT_EQ(source.get(), 'a');
    cancelled = true;
    // The chunk in hand is still read out; nothing after it.
    EXPECT_EQ(source.get(), 'b');
    EXPECT_EQ(source.get(), 'c');
    EXPECT_EQ(source.get(), 'd');
    EXPECT_EQ(source.get(), -1);
}

}  // namespace
