#include "session/kept_models.h"

#include <exception>
#include <new>
#include <utility>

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

Design& KeptModels::addModel() { return *models_.emplace_back(std::make_unique<Design>()); }

DifferenceList& KeptModels::addDifferences() {
    return *differences_.emplace_back(std::make_unique<DifferenceList>());
}

KeptModels::~KeptModels() {
    // A run that ends in an exception (out of memory) frees them here, so
    // that its notice finds memory.
    if (release_ == ModelRelease::kAtExit && std::uncaught_exceptions() == 0) {
        // Short of memory, the models are freed here instead.
        try {
            auto& kept = keptUntilExit();
            kept.models.reserve(kept.models.size() + models_.size());
            kept.differences.reserve(kept.differences.size() + differences_.size());
            for (auto& model : models_) kept.models.push_back(std::move(model));
            for (auto& records : differences_) kept.differences.push_back(std::move(records));
        } catch (const std::bad_alloc&) {}
    }
    differences_.clear();
    models_.clear();
}

}  // namespace kelvane
