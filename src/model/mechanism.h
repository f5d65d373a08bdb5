// A scenario of a category: the objects its object and interaction diagrams
// show, found by name while the model file is read.
#pragma once

#include <memory>

#include "element/model_element.h"
#include "element/owned_collection.h"
#include "foundation/hash_map.h"
#include "model/object.h"

namespace kelvane {

class Mechanism : public ModelObject {
public:
    static constexpr ElementKind kKind{"Mechanism", &ModelObject::kKind};

    Mechanism() { setKind(kKind); }
    explicit Mechanism(String name) : ModelObject(std::move(name)) { setKind(kKind); }

    // Only the objects are compared; the documentation is not.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;
    void putInOrder(ModelOrdering& ordering) override;

    // The object of that name, created (owned here) on first use.
    Object& findOrCreateObject(const String& name);
    // By name.
    const OwnedSortedCollection<Object>& objects() const { return objects_; }

private:
    OwnedSortedCollection<Object> objects_{kNameOrder<Object>};
    HashMap<Object*> objectIndex_;
};

}  // namespace kelvane
