/*
 * Compares the lines of a diagram and attaches messages to their links. A relation view reports a
 * changed supplier end, a link view adds the comparison of its messages, and a message view
 * reports its direction. Each compare() runs on the reference element, takes the input element as
 * argument and writes differences to `into`.
 */
#include "diagram/relation_view.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"
#include "element/enumerations.h"
#include "element/walk.h"

namespace kelvane {

bool RelationView::compare(const ModelElement& inputElement, DifferenceGroup& into,
                           const ComparisonContext&) const {
    const RelationView& input = kindOf<RelationView>(inputElement);
    ComparisonRule rule(into);
    // The client end needs no comparison: partners are found among the
    // relation views of partner boxes.
    if (input.supplier() != nullptr && supplier() != nullptr) {
        rule.label(display_name::kRelationshipTarget, *input.supplier(), *supplier());
    }
    return rule.unchanged();
}

void RelationView::accept(ElementVisitor& visitor) const { visitor.visitRelationView(*this); }

LinkIcon::LinkIcon(String name)
    : RelationView(std::move(name)), messages_(&nameLess<MessageIcon>, &nameKey<MessageIcon>) {
    // The base constructors have already set their own kinds; this last call makes the link kind
    // stick.
    setKind(kKind);
}

bool LinkIcon::compare(const ModelElement& inputElement, DifferenceGroup& into,
                       const ComparisonContext& context) const {
    const LinkIcon& input = kindOf<LinkIcon>(inputElement);
    ComparisonRule rule(into);
    // Both results are dropped: the return value comes from `rule`, opened on the same group
    // beforehand.
    RelationView::compare(input, into, context);
    compareSorted(input.messages(), messages(), &nameOrder<MessageIcon>, into, context);
    return rule.unchanged();
}

void LinkIcon::accept(ElementVisitor& visitor) const { visitor.visitLinkIcon(*this); }

void LinkIcon::addMessage(MessageIcon& message) {
    // The old owner must be read before setOwner() replaces it. Adding a message again to the same
    // link removes it first, so it is not listed twice.
    if (auto* previous = kindCast<LinkIcon>(message.owner())) previous->messages_.remove(&message);
    message.setOwner(this);
    messages_.add(&message);
}

namespace {

Direction directionOf(const MessageIcon& view) {
    return Direction(view.isForward() ? Direction::kFromClientToSupplier
                                      : Direction::kToClientFromSupplier);
}

}  // namespace

bool MessageIcon::compare(const ModelElement& inputElement, DifferenceGroup& into,
                          const ComparisonContext&) const {
    const MessageIcon& input = kindOf<MessageIcon>(inputElement);
    ComparisonRule rule(into);
    rule.enumeration(display_name::kDirection, directionOf(input), directionOf(*this));
    return rule.unchanged();
}

void MessageIcon::accept(ElementVisitor& visitor) const { visitor.visitMessageIcon(*this); }

}  // namespace kelvane
