// The unit files of one read: read once per file whatever path names it, only
// when they are regular files that give no more than their size, and parsed
// again only up to the bound.
#include "reader/unit_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/test_platform.h"

namespace kelvane {
namespace {

std::string bytesOf(const SparseText* text) {
    if (text == nullptr) return "<none>";
    SparseTextStream stream(*text);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

class UnitTextsTest : public ::testing::Test {
protected:
    UnitTextsTest() : dir_(test::makeTemporaryFolder("kelvane-texts")) {}
    ~UnitTextsTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return path(name);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(UnitTextsTest, AFileIsReadOnceWhateverPathNamesIt) {
    const std::string unit = write("a.unit", "first");
    ASSERT_TRUE(test::linkTo(unit, dir_ / "link.unit"));
    UnitTexts texts;
    const SparseText* text = texts.textOf(unit);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(bytesOf(text), "first");
    write("a.unit", "second");
    EXPECT_EQ(texts.textOf(path("link.unit")), text);
    EXPECT_EQ(texts.textOf(dir_.string() + "/./a.unit"), text);
    EXPECT_EQ(bytesOf(text), "first");
    // A new read starts from the files as they are.
    texts.clear();
    EXPECT_EQ(bytesOf(texts.textOf(unit)), "second");
}

TEST_F(UnitTextsTest, OnlyRegularFilesAreRead) {
    std::vector<std::string> names = test::nonRegularFiles(dir_);
    ASSERT_FALSE(names.empty());
    std::filesystem::create_directory(dir_ / "folder");
    names.push_back(path("folder"));
    names.push_back(path("absent"));
    UnitTexts texts;
    for (const std::string& name : names) {
        EXPECT_EQ(texts.textOf(name), nullptr) << name;
    }
}

// A file that gives more than the size it had when opened may give without
// end: /proc/self/pagemap is 0 bytes and gives hundreds of gigabytes.
TEST_F(UnitTextsTest, AFileGivingMoreThanItsSizeIsRefused) {
    const std::string pagemap = "/proc/self/pagemap";
    if (!std::filesystem::is_regular_file(pagemap)) GTEST_SKIP() << "no " << pagemap << " here";
    UnitTexts texts;
    EXPECT_EQ(texts.textOf(pagemap), nullptr);
    // Asked again, it is refused again: nothing of the first try was kept.
    EXPECT_EQ(texts.textOf(pagemap), nullptr);
}

// A file with a hole reads as its NULs, which cost no memory.
TEST_F(UnitTextsTest, AHoleIsReadAsNulsThatCostNoMemory) {
    constexpr std::uint64_t kHole = std::uint64_t{256} << 20;
    const std::string unit = write("hole.unit", "head");
    std::filesystem::resize_file(unit, 4 + kHole);
    std::ofstream(unit, std::ios::binary | std::ios::app) << "tail";
    UnitTexts texts;
    const SparseText* text = texts.textOf(unit);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->size(), 8 + kHole);
    EXPECT_LT(text->heldBytes(), std::size_t{1024});
}

// With a file of exactly one mebibyte of cost per parse, the bound admits the
// repeat factor plus the allowance in mebibytes; charging is refused from
// there on and nothing more is counted.
TEST_F(UnitTextsTest, ParsesBeyondTheBoundAreRefused) {
    constexpr std::uint64_t kCost = std::uint64_t{1} << 20;
    UnitTexts texts;
    const SparseText* text =
        texts.textOf(write("big.unit", std::string(kCost - UnitTexts::kSetUpBytes, 'x')));
    ASSERT_NE(text, nullptr);
    const std::uint64_t allowed = UnitTexts::kRepeatFactor + UnitTexts::kAllowance / kCost;
    for (std::uint64_t parse = 0; parse < allowed; ++parse)
        ASSERT_TRUE(texts.chargeParse(*text)) << parse;
    EXPECT_FALSE(texts.chargeParse(*text));
    // A new distinct file raises the bound by its own repeats.
    const SparseText* small = texts.textOf(write("small.unit", ""));
    for (std::uint64_t parse = 0; parse < UnitTexts::kRepeatFactor; ++parse)
        EXPECT_TRUE(texts.chargeParse(*small)) << parse;
    EXPECT_FALSE(texts.chargeParse(*small));
}

}  // namespace
}  // namespace kelvane
