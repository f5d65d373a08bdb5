#include "foundation/platform_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_platform.h"

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace kelvane {
namespace {

namespace fs = std::filesystem;

#if !defined(_WIN32)
// The system's rule for links in sticky folders that everyone writes to: one
// is followed only when it belongs to the caller or to the folder's owner, at
// every step of the way (a folder's link as much as the file's).
TEST(PlatformFiles, ALinkAnotherUserPlantedInASharedFolderIsFound) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    constexpr uid_t kNobody = 65534;
    const fs::path folder = test::makeTemporaryFolder("kelvane-links");
    ASSERT_FALSE(folder.empty());
    const auto make = [&](const char* name, fs::perms perms, uid_t owner) {
        fs::create_directory(folder / name);
        fs::permissions(folder / name, perms);
        ASSERT_EQ(lchown((folder / name).c_str(), owner, static_cast<gid_t>(-1)), 0);
    };
    const auto link = [&](const char* target, const char* name, uid_t owner) {
        fs::create_symlink(target, folder / name);
        ASSERT_EQ(lchown((folder / name).c_str(), owner, static_cast<gid_t>(-1)), 0);
    };
    make("shared", fs::perms(01777), 0);
    make("others", fs::perms(01777), kNobody);
    make("open", fs::perms(0777), 0);
    make("real", fs::perms(0755), 0);
    link("../real/file", "shared/planted", kNobody);
    link("../real/file", "shared/own", 0);
    link("planted", "shared/to-planted", 0);
    link("../real", "shared/folder", kNobody);
    link("../real/file", "others/owners", kNobody);
    link("../real/file", "open/planted", kNobody);
    link("../shared/planted", "real/through", 0);

    const struct {
        std::string path;
        bool planted;
    } cases[] = {
        {"shared/planted", true},
        {"shared/to-planted", true},
        {"shared/folder/file", true},
        {"real/through", true},
        {"./shared/../shared/planted", true},
        {(folder / "shared/planted").string(), true},
        {"shared/own", false},
        {"others/owners", false},
        {"open/planted", false},
        {"real/file", false},
        {"shared/absent", false},
        // Links the system makes up for a process are no one's to plant.
        {"/proc/self/cwd/shared/own", false},
        {"/dev/stdout", false},
    };
    // Relative names are taken from the folder as the current one.
    const fs::path current = fs::current_path();
    fs::current_path(folder);
    for (const auto& c : cases) {
        EXPECT_EQ(followsPlantedLink(c.path), c.planted) << c.path;
    }
    fs::current_path(current);
    fs::remove_all(folder);
}
#endif

}  // namespace
}  // namespace kelvane
