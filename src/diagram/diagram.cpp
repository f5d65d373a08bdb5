#include "diagram/diagram.h"

#include "element/model_ordering.h"
#include "element/walk.h"

namespace kelvane {

// Derived constructors run later and replace this kind with their own.
Diagram::Diagram(String name) : ModelObject(std::move(name)) { setKind(kKind); }

bool Diagram::compare(const ModelElement& inputElement, DifferenceGroup& into,
                      const ComparisonContext& context) const {
    const Diagram& input = kindOf<Diagram>(inputElement);
    return compareSorted(input.views(), views(), &elementOrder<View>, into, context);
}

void Diagram::putInOrder(ModelOrdering& ordering) {
    ordering.descend(views_);
    // Lines and messages own nothing: each sorts what it lists at once.
    for (const std::unique_ptr<View>& item : items_) item->putInOrder(ordering);
}

}  // namespace kelvane
