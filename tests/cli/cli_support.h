// Runs the real kelvane binary in a fresh temporary folder and captures what
// it printed, wrote and returned.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvane::cli {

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

class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Runs kelvane. Arguments are passed as they are, each quoted for the shell.
    // `setup`, when given, are shell commands run first in the same shell
    // (limits, traps).
    RunResult run(const std::vector<std::string>& args, const std::string& setup = "") const;
    // Runs another program the same way.
    RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& setup = "") const;

private:
    std::filesystem::path dir_;
};

}  // namespace kelvane::cli
