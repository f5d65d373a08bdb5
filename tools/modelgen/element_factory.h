// Builds the descriptions of logical model elements. Every element draws from
// a random stream of its own key, and takes its keys from one KeySource, so the
// same group and seed always give the same elements.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "element_key.h"
#include "logical_draft.h"
#include "random_source.h"

namespace kelvane::modelgen {

// What the classes of one group may refer to.
struct Neighbourhood {
    // The path written before class names in views and qualified suppliers.
    std::string categoryName;
    // Classes built earlier in the same category.
    std::span<const ClassDraft> peers;
    // Classes of the shared category, usable everywhere.
    std::span<const std::string> shared;
};

class ElementFactory {
public:
    ElementFactory(std::uint64_t seed, KeySource keys) : seed_(seed), keys_(keys) {}

    // A class of that kind named with `number`, with members and relationships
    // to its peers. `light` classes carry a single attribute and operation.
    ClassDraft makeClass(ClassKind kind, int number, const Neighbourhood& around,
                         bool light = false);
    ClassDraft makeUseCase(int number, std::span<const ClassDraft> earlier);
    AttributeDraft makeAttribute(std::span<const AttributeDraft> siblings,
                                 const Neighbourhood& around);
    OperationDraft makeOperation(std::span<const OperationDraft> siblings,
                                 const Neighbourhood& around);
    ParameterDraft makeParameter(std::span<const ParameterDraft> siblings,
                                 const Neighbourhood& around);
    RelationshipDraft makeRelationship(RelationKind kind, const ClassDraft& supplier);
    // A relationship to a class outside the peers, named only.
    RelationshipDraft makeRelationship(RelationKind kind, const std::string& supplier);
    AssociationDraft makeAssociation(const Neighbourhood& around);

    Documentation makeDocumentation(RandomSource& random, int percentPresent);
    std::string typeName(RandomSource& random, const Neighbourhood& around);

    std::uint64_t seed() const { return seed_; }
    KeySource& keys() { return keys_; }
    RandomSource streamFor(Key key) const { return RandomSource(seed_, key); }

private:
    void addMembers(ClassDraft& made, const Neighbourhood& around, RandomSource& random,
                    bool light);
    void addRelationships(ClassDraft& made, const Neighbourhood& around, RandomSource& random);
    SemanticDraft makeSemantic(RandomSource& random);

    std::uint64_t seed_;
    KeySource keys_;
};

// A class name: two nouns and the class's number, unique in the model.
std::string className(std::uint64_t seed, int number);

}  // namespace kelvane::modelgen
