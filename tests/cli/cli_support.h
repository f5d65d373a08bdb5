// Runs the real kelvane binary in a fresh temporary folder and captures what
// it printed, wrote and returned.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvane::cli {

// True when the programs under test are a Windows build's, run under Wine (the
// build option KELVANE_WINDOWS_PROGRAMS). Their text files and streams have
// CR LF line ends, which the runs and reads below turn into LF.
#if defined(KELVANE_WINDOWS_PROGRAMS)
inline constexpr bool kWindowsPrograms = true;
#else
inline constexpr bool kWindowsPrograms = false;
#endif

// Leaves out a test of what only a POSIX system has (FIFOs, /dev, descriptors
// closed by a shell, ulimit, symbolic links, permission bits) when the programs
// are the Windows build's.
#define KELVANE_SKIP_FOR_WINDOWS_PROGRAMS(why) \
    if (::kelvane::cli::kWindowsPrograms) GTEST_SKIP() << (why)

// The sanitizers reserve far more address space than any limit set with
// `ulimit -v` allows.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KELVANE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KELVANE_SANITIZED 1
#endif
#endif
#ifdef KELVANE_SANITIZED
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

// Leaves out a test that runs the programs under `ulimit -v`.
#define KELVANE_SKIP_FOR_MEMORY_LIMITS()                            \
    KELVANE_SKIP_FOR_WINDOWS_PROGRAMS(                              \
        "ulimit -v would limit Wine, which reserves more than the " \
        "limit itself");                                            \
    if (::kelvane::cli::kSanitized)                                 \
    GTEST_SKIP() << "the sanitizers cannot run under an address-space limit"

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// The content of a file under tests/data, or of an example model, by name.
std::string testData(const std::string& relative);
std::string exampleModel(const std::string& name);
// The report of a run on `input` and `reference` that found the differences
// `lines`.
std::string differencesReport(const std::string& lines, const std::string& input = "input.tarvo",
                              const std::string& reference = "reference.tarvo");
// The report of a run on `input` and `reference` that found them identical.
std::string identicalReport(const std::string& input, const std::string& reference);

class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    void write(const std::string& name, const std::string& content) const;
    // The file's text, with CR LF as LF when the programs are the Windows build's.
    std::string read(const std::string& name) const;
    // The file's bytes as they are.
    std::string readBytes(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Runs kelvane. What a Windows build prints must end its lines with CR LF:
    // a bare LF comes back marked "[LF without CR]". Arguments are passed as they are, each quoted
    // for the shell. `setup`, when given, are shell commands run first in the same shell (limits,
    // traps).
    RunResult run(const std::vector<std::string>& args, const std::string& setup = "") const;
    // Runs another program the same way.
    RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& setup = "") const;

private:
    std::filesystem::path dir_;
};

}  // namespace kelvane::cli
