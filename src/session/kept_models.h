// The models a program reads and the records of their differences, and when
// their memory goes back.
#pragma once

#include <memory>
#include <vector>

#include "element/difference.h"
#include "model/design.h"

namespace kelvane {

// When the models a run read and their records are freed: with the run, or
// only when the process ends, which takes back their memory at once instead of
// element by element (docs/performance.md, "KeptModels").
enum class ModelRelease { kWithRun, kAtExit };

// Owns the models and records of one run and hands them on as the run asked.
// Records go before the models they are about.
class KeptModels {
public:
    explicit KeptModels(ModelRelease release) : release_(release) {}
    ~KeptModels();
    KeptModels(const KeptModels&) = delete;
    KeptModels& operator=(const KeptModels&) = delete;

    // An empty model, kept with the others; it stays where it is.
    Design& addModel();
    // An empty list of records, kept with the models.
    DifferenceList& addDifferences();

private:
    ModelRelease release_;
    std::vector<std::unique_ptr<Design>> models_;
    std::vector<std::unique_ptr<DifferenceList>> differences_;
};

}  // namespace kelvane
