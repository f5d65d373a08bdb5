/*
 * Runs command-line programs in a temporary directory of their own and hands back their exit
 * status and output, and builds the report texts that tests expect. A test writes its input files
 * into a Sandbox, starts a program there and reads back the files it left; the destructor then
 * removes the directory. Each run becomes one shell command whose output goes to two hidden files,
 * which are read and deleted afterwards. Output of Windows programs is brought to LF line ends
 * before it is compared.
 */
#include "cli/cli_support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kelvane::cli {
namespace {

// Quotes a word for a POSIX shell. A single quote cannot stand inside single quotes, so it closes
// them, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

// A file that cannot be opened gives an empty string, the same as an empty file; use
// Sandbox::exists to tell them apart.
std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a Windows build's output as on POSIX: CR LF as LF. When
// `strict`, an LF without its CR is marked so that no comparison passes.
std::string posixLines(const std::string& text, bool strict) {
    if (!kWindowsPrograms) return text;
    std::string lines;
    lines.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            // The CR was already copied, so it is taken back from the result. A CR without an LF
            // after it stays.
            if (!lines.empty() && lines.back() == '\r') {
                lines.pop_back();
            } else if (strict) {
                lines += "[LF without CR]";
            }
        }
        lines += c;
    }
    return lines;
}

}  // namespace

std::string testData(const std::string& relative) {
    return readWhole(std::string(KELVANE_TEST_DATA) + "/" + relative);
}

std::string exampleModel(const std::string& name) {
    return readWhole(std::string(KELVANE_EXAMPLES) + "/" + name);
}

namespace {

// The lines every report of a run that read both models begins with.
std::string readLines(const std::string& input, const std::string& reference) {
    return "Reading \"" + input + "\" ...\nReading \"" + reference +
           "\" (reference model) ...\nComparing model '" + input + "' to reference model '" +
           reference + "'...\n";
}

}  // namespace

// Each of the lines must bring its own line end; the one before Done then makes an empty line.
std::string differencesReport(const std::string& lines, const std::string& input,
                              const std::string& reference) {
    return readLines(input, reference) + "There are differences - outputing results...\n" + lines +
           "\nDone.\n";
}

std::string identicalReport(const std::string& input, const std::string& reference) {
    return readLines(input, reference) + "Models are identical\nDone.\n";
}

Sandbox::Sandbox() {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-cli-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) dir_ = made;
}

Sandbox::~Sandbox() {
    // With an error code, a failed removal is ignored instead of thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void Sandbox::write(const std::string& name, const std::string& content) const {
    // The temporary stream closes at the end of the statement, so the content is on disk before a
    // run starts.
    std::ofstream(dir_ / name, std::ios::binary) << content;
}

std::string Sandbox::read(const std::string& name) const {
    // Not strict, because files written by the test itself may hold a bare LF.
    return posixLines(readBytes(name), false);
}

std::string Sandbox::readBytes(const std::string& name) const {
    return readWhole((dir_ / name).string());
}

bool Sandbox::exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

RunResult Sandbox::run(const std::vector<std::string>& args, const std::string& setup) const {
    return runProgram(KELVANE_BINARY, args, setup);
}

RunResult Sandbox::runProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& setup) const {
    std::string command = "cd " + quote(dir_.string()) + " && ";
    // The setup is shell text and stays unquoted. It runs in the same shell, so limits and open
    // descriptors reach the program; if it fails, the program does not start.
    if (!setup.empty()) command += setup + " && ";
    command += quote(program);
    for (const auto& a : args) command += " " + quote(a);
    command += " >.stdout 2>.stderr </dev/null";
    int raw = std::system(command.c_str());
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // Other programs (git running kelvane-diff) may mix their own lines in.
    const bool ours = program == KELVANE_BINARY || program == KELVANE_DIFF_BINARY;
    result.out = posixLines(readBytes(".stdout"), ours);
    result.err = posixLines(readBytes(".stderr"), ours);
    // Removed so that a later run cannot read stale output.
    std::filesystem::remove(dir_ / ".stdout");
    std::filesystem::remove(dir_ / ".stderr");
    return result;
}

}  // namespace kelvane::cli
