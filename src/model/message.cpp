/*
 * Compares the properties of two messages, input value first, and reports whether they agree.
 */
#include "model/message.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"

namespace kelvane {

// A message has no members to descend into, so the context goes unused.
bool Message::compare(const ModelElement& inputElement, DifferenceGroup& into,
                      const ComparisonContext&) const {
    const Message& input = kindOf<Message>(inputElement);
    ComparisonRule rule(into);
    rule.text(display_name::kDocumentation, input.getDocumentation(), getDocumentation());
    // A link orders its messages by name, so renumbering one from 2 to 3 shows up here as a
    // changed property.
    rule.integer(display_name::kSequenceNumber, input.sequenceNumber(), sequenceNumber());
    rule.enumeration(display_name::kFrequency, input.frequency(), frequency());
    rule.enumeration(display_name::kSynchronization, input.synchronization(), synchronization());
    rule.enumeration(display_name::kDirection, input.direction(), direction());
    return rule.unchanged();
}

void Message::accept(ElementVisitor& visitor) const { visitor.visitMessage(*this); }

}  // namespace kelvane
