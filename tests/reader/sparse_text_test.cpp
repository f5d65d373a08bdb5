// A text held without its long runs of NUL bytes gives back every byte it
// was given, however the pieces and the reads are cut, and holds a long run
// as its length only.
#include "reader/sparse_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace kelvane {
namespace {

// What a stream over `text` gives when read `chunk` bytes at a time, as the
// scanner reads it.
std::string readInChunks(const SparseText& text, std::size_t chunk) {
    SparseTextStream stream(text);
    std::string all;
    std::string buffer(chunk, 'x');
    for (;;) {
        const std::streamsize count =
            stream.rdbuf()->sgetn(buffer.data(), static_cast<std::streamsize>(chunk));
        if (count <= 0) return all;
        all.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

// The same byte by byte, through the stream's own reads.
std::string readByBytes(const SparseText& text) {
    SparseTextStream stream(text);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::string nuls(std::size_t count) { return std::string(count, '\0'); }

TEST(SparseText, GivesBackEveryByteWhereverTheRunsAndCutsFall) {
    const std::size_t kRun = SparseText::kShortestRun;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"no NUL", "(object Tarvo version 40)\n"},
        {"short runs", "a" + nuls(1) + "b" + nuls(kRun - 1) + "c"},
        {"runs at the shortest length and one more", "a" + nuls(kRun) + "b" + nuls(kRun + 1) + "c"},
        {"a run first and last", nuls(3 * kRun) + "middle" + nuls(2 * kRun)},
        {"only NULs", nuls(5 * kRun + 3)},
        {"short runs that add up", "x" + nuls(kRun - 2) + nuls(kRun - 2) + "y"},
        {"a long run among line ends", "\"doc\n" + nuls(100000) + "\r\n\"" + nuls(7) + "\n"},
    };
    for (const auto& [title, bytes] : cases) {
        SCOPED_TRACE(title);
        // Appended whole, and cut at every point (a run split across two reads
        // of the file).
        for (std::size_t cut = 0; cut <= std::min<std::size_t>(bytes.size(), 4 * kRun); ++cut) {
            SparseText text;
            text.append(std::string_view(bytes).substr(0, cut));
            text.append(std::string_view(bytes).substr(cut));
            ASSERT_EQ(text.size(), bytes.size()) << cut;
            ASSERT_EQ(readInChunks(text, 64 * 1024), bytes) << cut;
        }
        SparseText text;
        for (const char byte : bytes) text.append(std::string_view(&byte, 1));
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, kRun, std::size_t{1000}})
            EXPECT_EQ(readInChunks(text, chunk), bytes) << chunk;
        EXPECT_EQ(readByBytes(text), bytes);
    }
}

TEST(SparseText, ALongRunIsHeldAsItsLength) {
    constexpr std::uint64_t kHole = std::uint64_t{1} << 30;
    const std::string head = "(object Class_Category \"Loans\" documentation \"";
    const std::string tail = "\")\n";
    SparseText text;
    text.append(head);
    const std::string chunk = nuls(64 * 1024);
    for (std::uint64_t added = 0; added < kHole; added += chunk.size()) text.append(chunk);
    text.append(tail);
    EXPECT_EQ(text.size(), head.size() + kHole + tail.size());
    EXPECT_LT(text.heldBytes(), std::size_t{1024});

    // Read back in the scanner's chunks: the text around the hole, and the
    // hole's NULs, all of them.
    SparseTextStream stream(text);
    std::string buffer(64 * 1024, 'x');
    std::uint64_t total = 0;
    std::uint64_t zeros = 0;
    std::string ends;
    for (std::streamsize count; (count = stream.rdbuf()->sgetn(buffer.data(), 64 * 1024)) > 0;) {
        const auto n = static_cast<std::size_t>(count);
        zeros +=
            static_cast<std::uint64_t>(std::count(buffer.begin(), buffer.begin() + count, '\0'));
        if (total < head.size()) ends += buffer.substr(0, std::min(n, head.size()));
        total += n;
        if (total == text.size()) ends += buffer.substr(n - tail.size(), tail.size());
        // The rest, as a file tells it, for the scanner to size a long text.
        const std::uint64_t left = text.size() - total;
        EXPECT_EQ(stream.rdbuf()->in_avail(), left == 0 ? -1 : static_cast<std::streamsize>(left));
    }
    EXPECT_EQ(total, text.size());
    EXPECT_EQ(zeros, kHole);
    EXPECT_EQ(ends, head + tail);
}

}  // namespace
}  // namespace kelvane
