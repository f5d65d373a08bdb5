// Reading and comparing a pair of models, the sequence every comparing
// program shares: the reference (old) model is read ahead on a second thread
// where its text allows it while the input (new) model is read; a failed
// input stops the reference's read; the reference compares itself with the
// input into the pair's records. Each read hands back its diagnostics, which
// the program shows in its own form between the steps. The models and
// records are kept as the program asked (session/kept_models.h).
#pragma once

#include <istream>
#include <memory>
#include <optional>

#include "element/compare_options.h"
#include "session/kept_models.h"
#include "session/model_read.h"

namespace kelvane {

class ModelPair {
public:
    explicit ModelPair(ModelRelease release);
    ~ModelPair();
    ModelPair(const ModelPair&) = delete;
    ModelPair& operator=(const ModelPair&) = delete;

    // Begins the reference's read: ahead now when `ahead`, otherwise at
    // finishReference(), until when `text` may be opened. `text` must last
    // until the read is finished or stopped.
    void startReference(std::istream& text, const ReadOptions& options, bool ahead);
    // Reads the input model now. When that fails, the reference's read is
    // stopped and waited for, or none is begun.
    ReadResult readInput(std::istream& text, const ReadOptions& options);
    // The outcome of the reference's read, after a successful readInput().
    ReadResult finishReference();
    // Compares both models once read; true when they are identical.
    bool compare(const CompareOptions& options);

    Design& input() { return input_; }
    Design& reference() { return reference_; }
    const Design& input() const { return input_; }
    const Design& reference() const { return reference_; }
    DifferenceList& differences() { return differences_; }
    const DifferenceList& differences() const { return differences_; }

private:
    KeptModels kept_;
    Design& input_;
    Design& reference_;
    DifferenceList& differences_;
    std::optional<ModelRead> referenceRead_;
};

}  // namespace kelvane
