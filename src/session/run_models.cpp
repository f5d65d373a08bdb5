#include "session/run_models.h"

#include <exception>
#include <new>
#include <utility>
#include <vector>

namespace kelvane {
namespace {

// Models and records left to the end of the process stay reachable from here,
// so that a leak check does not take them for lost.
struct KeptUntilExit {
    std::vector<std::unique_ptr<Design>> models;
    std::vector<std::unique_ptr<DifferenceList>> differences;
};

KeptUntilExit& keptUntilExit() {
    static auto* kept = new KeptUntilExit();
    return *kept;
}

}  // namespace

RunModels::RunModels(ModelRelease release)
    : input(std::make_unique<Design>()),
      reference(std::make_unique<Design>()),
      differences(std::make_unique<DifferenceList>()),
      release_(release) {}

RunModels::~RunModels() {
    // A run that ends in an exception (out of memory) frees them here, so
    // that its notice finds memory.
    if (release_ != ModelRelease::kAtExit || std::uncaught_exceptions() > 0) return;
    // Short of memory, the models are freed here instead.
    try {
        auto& kept = keptUntilExit();
        kept.models.reserve(kept.models.size() + 2);
        kept.differences.reserve(kept.differences.size() + 1);
        kept.models.push_back(std::move(input));
        kept.models.push_back(std::move(reference));
        kept.differences.push_back(std::move(differences));
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace kelvane
