// The two models of a comparison run, the records of their differences, and
// when their memory goes back.
#pragma once

#include <memory>

#include "element/difference.h"
#include "model/design.h"

namespace kelvane {

// When the models a run read and their records are freed: with the run, or
// only when the process ends, which takes back their memory at once instead of
// element by element (a million change records took 0.14 s to free).
enum class ModelRelease { kWithRun, kAtExit };

// Owns the models of one run and hands them on as the run asked.
class RunModels {
public:
    explicit RunModels(ModelRelease release);
    ~RunModels();
    RunModels(const RunModels&) = delete;
    RunModels& operator=(const RunModels&) = delete;

    std::unique_ptr<Design> input;
    std::unique_ptr<Design> reference;
    // About elements of both models: goes with them.
    std::unique_ptr<DifferenceList> differences;

private:
    ModelRelease release_;
};

}  // namespace kelvane
