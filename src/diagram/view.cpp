/*
 * Compares the boxes and notes of a diagram and keeps the lists hanging off the boxes. Relation
 * views and item lines are appended in any order; putInOrder() then sorts them, and they may be
 * read or compared only after that. Each compare() runs on the reference element, takes the input
 * as argument and writes differences to `into`. Boxes with content of their own call
 * compareRelationViews() first and then add their checks.
 */
#include "diagram/view.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <memory>

#include "diagram/relation_view.h"
#include "element/comparison_rule.h"
#include "element/difference.h"
#include "element/display_names.h"
#include "element/element_visitor.h"
#include "element/walk.h"

namespace kelvane {
namespace {

constexpr std::string_view kCompartmentItem = "Compartment Item";

}  // namespace

// Searches by pointer, not by name, so it works on an unsorted list and on a view whose equal
// neighbours must stay. Erasing keeps the order of the rest.
bool RelationViewList::remove(const RelationView* view) {
    const auto at = std::find(items_.begin(), items_.end(), view);
    if (at == items_.end()) return false;
    items_.erase(at);
    return true;
}

void RelationViewList::putInOrder() {
    // Equal lines keep the order they were added in, as they would in a
    // sorted collection that inserts after every element not greater.
    if (!inOrder()) std::stable_sort(items_.begin(), items_.end(), &elementLess<RelationView>);
}

bool RelationViewList::inOrder() const {
    return std::is_sorted(items_.begin(), items_.end(), &elementLess<RelationView>);
}

ComponentView::ComponentView(String name) : View(std::move(name)) { setKind(kKind); }

bool ComponentView::compare(const ModelElement& inputElement, DifferenceGroup& into,
                            const ComparisonContext& context) const {
    const ComponentView& input = kindOf<ComponentView>(inputElement);
    return compareRelationViews(input, into, context);
}

bool ComponentView::compareRelationViews(const ComponentView& input, DifferenceGroup& into,
                                         const ComparisonContext& context) const {
    return compareSorted(input.relationViews(), relationViews(), &elementOrder<RelationView>, into,
                         context);
}

void ComponentView::accept(ElementVisitor& visitor) const { visitor.visitComponentView(*this); }

void ComponentView::addRelationView(RelationView& view) {
    // Detaching comes first because setOwner() overwrites the only link to the previous box. If
    // that box is this one, the view moves to the end of the list instead of appearing twice.
    if (auto* previous = kindCast<ComponentView>(view.owner()))
        previous->relationViews_.remove(&view);
    view.setOwner(this);
    relationViews_.add(view);
}

void ComponentView::putInOrder(ModelOrdering&) { relationViews_.putInOrder(); }

void ComponentView::renameRelationView(RelationView& view, String name) {
    // The collection is sorted by name: out with the old key, in with the new.
    const bool held = relationViews_.remove(&view);
    view.setName(std::move(name));
    if (held) relationViews_.add(view);
}

const std::vector<String>& ListedComponentView::items() const {
    assert(std::is_sorted(items_.begin(), items_.end()));
    return items_;
}

// Sorts the relation views through the base class, then the items; a list already in order costs
// one linear check.
void ListedComponentView::putInOrder(ModelOrdering& ordering) {
    ComponentView::putInOrder(ordering);
    if (!std::is_sorted(items_.begin(), items_.end())) std::sort(items_.begin(), items_.end());
}

bool ListedComponentView::compare(const ModelElement& inputElement, DifferenceGroup& into,
                                  const ComparisonContext& context) const {
    const ListedComponentView& input = kindOf<ListedComponentView>(inputElement);
    ComparisonRule rule(into);
    compareRelationViews(input, into, context);
    // Both lists are in ascending order: walk them side by side like elements.
    const std::vector<String>& inputItems = input.items();
    const std::vector<String>& referenceItems = items();
    auto in = inputItems.begin();
    auto ref = referenceItems.begin();
    // Example: input {a, c} against reference {a, b} pairs a, reports b as deleted because b < c,
    // and leaves c for the last loop to report as added. Duplicates pair one to one: input {x}
    // against reference {x, x} reports one x as deleted.
    while (in != inputItems.end() && ref != referenceItems.end()) {
        if (*ref < *in) {
            addDifference(into, std::make_unique<PropertyItemDeleted>(kCompartmentItem, *ref++));
        } else if (*in < *ref) {
            addDifference(into, std::make_unique<PropertyItemAdded>(kCompartmentItem, *in++));
        } else {
            ++in;
            ++ref;
        }
    }
    // At most one of these two loops has work, since the walk above ends when either list runs
    // out.
    for (; ref != referenceItems.end(); ++ref)
        addDifference(into, std::make_unique<PropertyItemDeleted>(kCompartmentItem, *ref));
    for (; in != inputItems.end(); ++in)
        addDifference(into, std::make_unique<PropertyItemAdded>(kCompartmentItem, *in));
    return rule.unchanged();
}

void ListedComponentView::prefetchParts() const {
    ComponentView::prefetchParts();
    // Only a hint to the processor: an empty list may give a null pointer here, and prefetching an
    // invalid address does not fault.
    __builtin_prefetch(items_.data());
}

void ListedComponentView::accept(ElementVisitor& visitor) const {
    visitor.visitListedComponentView(*this);
}

bool ObjectIcon::compare(const ModelElement& inputElement, DifferenceGroup& into,
                         const ComparisonContext& context) const {
    const ObjectIcon& input = kindOf<ObjectIcon>(inputElement);
    ComparisonRule rule(into);
    compareRelationViews(input, into, context);
    rule.integer(display_name::kMultipleObjectsStatus, input.subobjects(), subobjects());
    return rule.unchanged();
}

void ObjectIcon::accept(ElementVisitor& visitor) const { visitor.visitObjectIcon(*this); }

bool Note::compare(const ModelElement& inputElement, DifferenceGroup& into,
                   const ComparisonContext&) const {
    const Note& input = kindOf<Note>(inputElement);
    ComparisonRule rule(into);
    rule.text(display_name::kText, input.getText(), getText());
    return rule.unchanged();
}

void Note::accept(ElementVisitor& visitor) const { visitor.visitNote(*this); }

}  // namespace kelvane
