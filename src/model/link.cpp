/*
 * Compares links, takes in their messages and decides which elements may stand at either end. A
 * comparison covers the base relationship's properties first, then containment and visibility at
 * both ends, then the messages, with the same difference group passed to each step.
 */
#include "model/link.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"
#include "element/walk.h"
#include "model/object.h"

namespace kelvane {

bool Link::compare(const ModelElement& inputElement, DifferenceGroup& into,
                   const ComparisonContext& context) const {
    const Link& input = kindOf<Link>(inputElement);
    ComparisonRule rule(into);
    Relationship::compare(input, into, context);
    // Both ends share their display names; only their order tells them apart.
    rule.enumeration(display_name::kContainmentType, input.clientContainment(),
                     clientContainment());
    rule.enumeration(display_name::kVisibility, input.clientVisibility(), clientVisibility());
    rule.enumeration(display_name::kContainmentType, input.supplierContainment(),
                     supplierContainment());
    rule.enumeration(display_name::kVisibility, input.supplierVisibility(), supplierVisibility());
    // The name order given here has to match the one messages_ is kept sorted by.
    compareSorted(input.messages(), messages(), &nameOrder<Message>, into, context);
    return rule.unchanged();
}

void Link::accept(ElementVisitor& visitor) const { visitor.visitLink(*this); }

bool Link::isValidClient(const ModelElement& client) const { return client.isKind(Object::kKind); }

bool Link::isValidSupplier(const ModelElement& supplier) const {
    return supplier.isKind(Object::kKind);
}

Message& Link::addMessage(std::unique_ptr<Message> message) {
    // Must come before the move, which leaves `message` null; a null message may not be passed in.
    message->setOwner(this);
    return messages_.add(std::move(message));
}

}  // namespace kelvane
