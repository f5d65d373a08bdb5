/*
 * Keeps a scenario's objects both in a name-sorted collection that owns them and in a hash index
 * of plain pointers for lookup, and compares, orders and visits them.
 */
#include "model/mechanism.h"

#include "element/element_visitor.h"
#include "element/model_ordering.h"
#include "element/walk.h"

namespace kelvane {

bool Mechanism::compare(const ModelElement& inputElement, DifferenceGroup& into,
                        const ComparisonContext& context) const {
    const Mechanism& input = kindOf<Mechanism>(inputElement);
    return compareSorted(input.objects(), objects(), &nameOrder<Object>, into, context);
}

void Mechanism::accept(ElementVisitor& visitor) const { visitor.visitMechanism(*this); }

void Mechanism::putInOrder(ModelOrdering& ordering) { ordering.descend(objects_); }

Object& Mechanism::findOrCreateObject(const String& name) {
    if (Object* const* found = objectIndex_.valueOf(name)) return **found;
    auto object = std::make_unique<Object>(name);
    object->setOwner(this);
    Object& added = objects_.add(std::move(object));
    // The index points at what objects_ owns, so each new object goes into both; a second call
    // with this name then returns at the lookup above.
    objectIndex_.bind(name, &added);
    return added;
}

}  // namespace kelvane
