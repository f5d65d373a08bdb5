#include "session/model_pair.h"

#include "element/walk.h"

namespace kelvane {

ModelPair::ModelPair(ModelRelease release)
    : kept_(release),
      input_(kept_.addModel()),
      reference_(kept_.addModel()),
      differences_(kept_.addDifferences()) {}

// A read ahead ends before the models go.
ModelPair::~ModelPair() { referenceRead_.reset(); }

void ModelPair::startReference(std::istream& text, const ReadOptions& options, bool ahead) {
    referenceRead_.emplace(reference_, text, options, ahead);
}

ReadResult ModelPair::readInput(std::istream& text, const ReadOptions& options) {
    ReadResult result = readDesign(input_, text, options);
    // Stops a read ahead and waits for it.
    if (!result.valid) referenceRead_.reset();
    return result;
}

ReadResult ModelPair::finishReference() {
    ReadResult result = referenceRead_->finish();
    // Nothing reads the reference's text any more.
    referenceRead_.reset();
    return result;
}

bool ModelPair::compare(const CompareOptions& options) {
    return reference_.compare(input_, differences_, options);
}

}  // namespace kelvane
