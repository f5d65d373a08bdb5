// What every generated model has around its shape: the file header, the
// design with its use cases, the root category, the shared classes and the
// overview diagram of the top-level categories.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagram_draft.h"
#include "element_key.h"
#include "model_header.h"
#include "reviser.h"
#include "tarvo_writer.h"

namespace kelvane::modelgen {

// One writing pass over a model.
struct Generation {
    Generation(const ModelParameters& model_, TarvoWriter& out_, Reviser* reviser_,
               std::string firstLine_)
        : model(model_), out(out_), reviser(reviser_), firstLine(std::move(firstLine_)) {}

    const ModelParameters& model;
    TarvoWriter& out;
    // Null while the base model is written.
    Reviser* reviser;
    std::string firstLine;
    std::vector<std::string> shared;
    std::uint64_t nextGroup = 0;

    std::uint64_t takeGroup() { return nextGroup++; }
    std::uint64_t seed() const { return model.seed; }
};

struct TopCategory {
    std::string name;
    Key key = 0;
};

// What a shape puts into the root category, besides the shared classes.
class Shape {
public:
    virtual ~Shape() = default;
    // Fixes the amounts that depend on the target size; may write trial models.
    virtual void prepare(const ModelParameters& model) { (void)model; }
    // Writes the top-level categories as items of the root's model list.
    virtual void writeBody(Generation& generation, std::vector<TopCategory>& tops) = 0;
    // After a first pass: later passes write exactly what that pass wrote.
    virtual void freeze() {}
};

void writeModel(Generation& generation, Shape& shape);
// The size of the base model the shape writes now, written nowhere.
std::uint64_t trialBytes(const ModelParameters& model, Shape& shape);

// Two packages in a category of their own: what a special shape needs beside
// its one large element, so that every kind of element and change occurs.
void writeCompanions(Generation& generation, std::vector<TopCategory>& tops);
// A diagram of the categories a container holds, keyed in the container's group.
ClassDiagramDraft containerDiagram(std::uint64_t seed, std::uint64_t group, const std::string& name,
                                   const std::vector<TopCategory>& shown);
// A package with everything in it, revised when the pass revises.
void writePackage(Generation& generation, std::uint64_t group, const std::string& name);

}  // namespace kelvane::modelgen
