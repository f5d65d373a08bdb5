#include "session/report_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "support/test_platform.h"

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace kelvane {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t filesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A run that gives up once both models are read (out of memory while
// comparing or writing) and one that ends on an exception leave the earlier
// report as it was: only a completed run's rename changes it.
TEST(ReportFile, AReportNotCompletedLeavesTheEarlierOne) {
    const fs::path folder = test::makeTemporaryFolder("kelvane-report");
    ASSERT_FALSE(folder.empty());
    const fs::path earlier = folder / "report.txt";
    for (const bool abandoned : {true, false}) {
        SCOPED_TRACE(abandoned ? "abandoned" : "destroyed");
        std::ofstream(earlier, std::ios::binary) << "an earlier report\n";
        {
            ReportFile report;
            ASSERT_TRUE(report.open(earlier.string()));
            report.stream() << "Reading \"input.tarvo\" ...\n" << std::flush;
            report.bothModelsRead();
            report.stream()
                << "Comparing model 'input.tarvo' to reference model 'reference.tarvo'...\n";
            if (abandoned) report.abandon();
        }
        EXPECT_EQ(contentOf(earlier), "an earlier report\n");
        EXPECT_EQ(filesIn(folder), 1u);
    }
    fs::remove_all(folder);
}

#if defined(__linux__)
// The names under which a process reaches its own descriptors, and names
// that look alike but stand for something else.
TEST(ReportFile, ANameStandsForADescriptorOnlyWhenItIsTheProcesssOwn) {
    const std::string parent = "/proc/" + std::to_string(getppid());
    const struct {
        std::string name;
        std::optional<int> descriptor;
    } cases[] = {
        {"/dev/stdout", 1},
        {"/dev/stderr", 2},
        {"/dev/fd/1", 1},
        {"/proc/self/fd/2", 2},
        {"/proc/" + std::to_string(getpid()) + "/fd/1", 1},
        {"/proc/thread-self/fd/1", 1},
        // Another process's descriptor is not this one's.
        {parent + "/fd/1", std::nullopt},
        {"/proc/self/cwd", std::nullopt},
        {"/proc/self/exe", std::nullopt},
        {"/dev/null", std::nullopt},
        {"report.txt", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReportFile::descriptorNamed(c.name), c.descriptor) << c.name;
    }
}
#endif

}  // namespace
}  // namespace kelvane
