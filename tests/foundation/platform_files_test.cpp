#include "foundation/platform_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_platform.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

// A file about to be replaced is emptied only while it is still the file
// examined before and has no second name that would keep its contents.
TEST(PlatformFiles, AFileIsEmptiedBeforeReplacingOnlyWhileItIsTheSameAndAlone) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows leaves the file to be freed when it is replaced";
#endif
    const fs::path folder = test::makeTemporaryFolder("kelvane-empty");
    ASSERT_FALSE(folder.empty());
    const auto write = [&](const char* name) {
        std::ofstream(folder / name) << "an earlier report\n";
        return *fileIdentity((folder / name).string());
    };
    const auto size = [&](const char* name) { return fs::file_size(folder / name); };

    const FileIdentity alone = write("alone.txt");
    EXPECT_TRUE(emptyBeforeReplacing(folder / "alone.txt", alone));
    EXPECT_EQ(size("alone.txt"), 0u);

    const FileIdentity linked = write("linked.txt");
    fs::create_hard_link(folder / "linked.txt", folder / "twin.txt");
    EXPECT_FALSE(emptyBeforeReplacing(folder / "linked.txt", linked));
    EXPECT_EQ(size("twin.txt"), 18u);

    // Another run put its report in the file's place meanwhile.
    const FileIdentity earlier = write("earlier.txt");
    write("replaced.txt");
    fs::rename(folder / "replaced.txt", folder / "earlier.txt");
    EXPECT_FALSE(emptyBeforeReplacing(folder / "earlier.txt", earlier));
    EXPECT_EQ(size("earlier.txt"), 18u);

    fs::create_symlink("alone.txt", folder / "link.txt");
    EXPECT_FALSE(emptyBeforeReplacing(folder / "link.txt", alone));
    EXPECT_FALSE(emptyBeforeReplacing(folder / "absent.txt", alone));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kelvane
