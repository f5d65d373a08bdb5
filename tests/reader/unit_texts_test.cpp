// The unit files of one read: read once per file whatever path names it, only
// when they are regular files, and parsed again only up to the bound.
#include "reader/unit_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_platform.h"

namespace kelvane {
namespace {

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
    const std::string* text = texts.textOf(unit);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "first");
    write("a.unit", "second");
    EXPECT_EQ(texts.textOf(path("link.unit")), text);
    EXPECT_EQ(texts.textOf(dir_.string() + "/./a.unit"), text);
    EXPECT_EQ(*text, "first");
    // A new read starts from the files as they are.
    texts.clear();
    EXPECT_EQ(*texts.textOf(unit), "second");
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

// With a file of exactly one mebibyte of cost per parse, the bound admits the
// repeat factor plus the allowance in mebibytes; charging is refused from
// there on and nothing more is counted.
TEST_F(UnitTextsTest, ParsesBeyondTheBoundAreRefused) {
    constexpr std::uint64_t kCost = std::uint64_t{1} << 20;
    UnitTexts texts;
    const std::string* text = texts.textOf(write("big.unit", std::string(kCost - UnitTexts::kSetUpBytes, 'x')));
    ASSERT_NE(text, nullptr);
    const std::uint64_t allowed = UnitTexts::kRepeatFactor + UnitTexts::kAllowance / kCost;
    for (std::uint64_t parse = 0; parse < allowed; ++parse) ASSERT_TRUE(texts.chargeParse(*text)) << parse;
    EXPECT_FALSE(texts.chargeParse(*text));
    // A new distinct file raises the bound by its own repeats.
    const std::string* small = texts.textOf(write("small.unit", ""));
    for (std::uint64_t parse = 0; parse < UnitTexts::kRepeatFactor; ++parse)
        EXPECT_TRUE(texts.chargeParse(*small)) << parse;
    EXPECT_FALSE(texts.chargeParse(*small));
}

}  // namespace
}  // namespace kelvane
