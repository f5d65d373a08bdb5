/*
 * Runs an external generator twice, first for a base model and then for a revision made from that
 * base, and keeps both texts for the life of the process. The first call to an accessor triggers
 * this work in generated(); later calls return references to the same strings. The view counts
 * that the generator prints decide the dictionary size handed out in readOptions().
 */
#include "model_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace kelvane::bench {
namespace {

struct Generated {
    std::string base;
    std::string revised;
    std::size_t numberedViews = 0;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the generator; returns what it printed (it names the numbered views).
std::string generate(const std::string& arguments) {
    const std::string command = std::string(KELVANE_MODELGEN) + " " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::string printed;
    char chunk[4096];
    while (std::size_t count = std::fread(chunk, 1, sizeof chunk, pipe))
        printed.append(chunk, count);
    // pclose waits for the generator to exit, so its output file is finished before slurp opens
    // it.
    if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
    return printed;
}

// Yields 0 when the output names no count; dictionarySizeNeeded() then falls back to the default
// capacity.
std::size_t numberedViews(const std::string& printed) {
    std::smatch match;
    if (!std::regex_search(printed, match, std::regex("numbered-views=([0-9]+)"))) return 0;
    return std::stoul(match[1].str());
}

const Generated& generated() {
    // A throw in here leaves the static uninitialized, so the next call generates again.
    static const Generated models = [] {
        const char* size = std::getenv("KELVANE_BENCH_MB");
        const std::string megabytes = size != nullptr ? size : "16";
        const char* shape = std::getenv("KELVANE_BENCH_SHAPE");
        const std::string shapeArgument = shape != nullptr ? std::string(" --shape ") + shape : "";
        char folder[] = "/tmp/kelvane-bench-XXXXXX";
        if (mkdtemp(folder) == nullptr) throw std::runtime_error("no temporary folder");
        const std::string base = std::string(folder) + "/base.tarvo";
        const std::string revised = std::string(folder) + "/revised.tarvo";
        Generated result;
        result.numberedViews =
            numberedViews(generate("--size " + megabytes + shapeArgument + " --seed 1 -o " + base));
        // One dictionary size must serve both models, so the larger count is kept.
        result.numberedViews = std::max(
            result.numberedViews,
            numberedViews(generate("--revise 0.01 --from " + base + " --seed 2 -o " + revised)));
        result.base = slurp(base);
        result.revised = slurp(revised);
        std::remove(base.c_str());
        std::remove(revised.c_str());
        // rmdir removes only an empty folder, so both files must go first.
        rmdir(folder);
        return result;
    }();
    return models;
}

}  // namespace

const std::string& baseModel() { return generated().base; }
const std::string& revisedModel() { return generated().revised; }
std::size_t dictionarySizeNeeded() {
    return std::max<std::size_t>(generated().numberedViews, IdMap::kDefaultCapacity);
}

ReadOptions readOptions() {
    ReadOptions options;
    options.dictionarySize = dictionarySizeNeeded();
    return options;
}

}  // namespace kelvane::bench
