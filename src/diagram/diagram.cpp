#include "diagram/diagram.h"

#include "element/walk.h"

namespace kelvane {

Diagram::Diagram(String name) : ModelObject(std::move(name)) { setKind(kKind); }

bool Diagram::compare(const ModelElement& inputElement, DifferenceGroup& into,
                      const ComparisonContext& context) const {
    const Diagram& input = kindOf<Diagram>(inputElement);
    return compareSorted(input.views(), views(), &elementOrder<View>, into, context);
}

}  // namespace kelvane
