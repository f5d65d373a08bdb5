#include "driver/run_models.h"

#include <exception>
#include <new>
#include <utility>
#include <vector>

namespace kelvane {
namespace {

// Models left to the end of the process stay reachable from here, so that a
// leak check does not take them for lost.
std::vector<std::unique_ptr<Design>>& modelsKeptUntilExit() {
    static auto* kept = new std::vector<std::unique_ptr<Design>>();
    return *kept;
}

}  // namespace

RunModels::RunModels(ModelRelease release)
    : input(std::make_unique<Design>()), reference(std::make_unique<Design>()), release_(release) {}

RunModels::~RunModels() {
    // A run that ends in an exception (out of memory) frees them here, so
    // that its notice finds memory.
    if (release_ != ModelRelease::kAtExit || std::uncaught_exceptions() > 0) return;
    // Short of memory, the models are freed here instead.
    try {
        auto& kept = modelsKeptUntilExit();
        kept.reserve(kept.size() + 2);
        kept.push_back(std::move(input));
        kept.push_back(std::move(reference));
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace kelvane
