/*
 * Keeps a category's children in sorted collections that are allocated when first needed, and
 * compares category trees. compare matches the contents of two categories, while compareContents
 * lists the contents of one category into a record. Both open a walk scope, hand its context to
 * the calls below them and finish it at the end. The adders take ownership of a child and set its
 * owner, and putInOrder passes the collections on so that the whole tree gets sorted.
 */
#include "model/category.h"

#include "diagram/diagram.h"
#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"
#include "element/model_ordering.h"
#include "element/walk.h"
#include "model/association.h"
#include "model/category_walk.h"
#include "model/class.h"
#include "model/design.h"
#include "model/mechanism.h"

namespace kelvane {

Category::Category(String name, bool placeholder) : CrossRefObject(std::move(name), placeholder) {
    setKind(kKind);
}

// These orders are the ones compare passes when it matches two categories, so an order changed
// here has to be changed there too.
Category::Contents::Contents()
    : childCategories(kNameOrder<Category>),
      classes(kNameOrder<Class>),
      mechanisms(kNameOrder<Mechanism>),
      associations(kUniqueIdOrder),
      classDiagrams(kElementOrder<ClassDiagram>),
      scenarioDiagrams(kElementOrder<Diagram>) {}

const Category::Contents& Category::emptyContents() {
    static const Contents empty;
    return empty;
}

void Category::setSubsystemName(String name) {
    // An unset name on a category without contents changes nothing, so no contents are allocated
    // for it. Where contents exist, an unset name does replace the earlier one.
    if (!name.isSet() && !contents_) return;
    makeContents().subsystemName = std::move(name);
}

Category::Contents& Category::makeContents() {
    if (!contents_) contents_ = std::make_unique<Contents>();
    return *contents_;
}

Category::~Category() {
    if (!contents_) return;
    // Categories nested through unit files can be deeper than the stack.
    contents_->childCategories.clearTree([](Category& child) {
        // Null tells clearTree that this child has nothing below it.
        return child.contents_ ? &child.contents_->childCategories : nullptr;
    });
}

bool Category::compare(const ModelElement& inputElement, DifferenceGroup& into,
                       const ComparisonContext& given) const {
    const Category& input = kindOf<Category>(inputElement);
    // The group may already hold differences from the caller, so a change shows as growth and not
    // as a count above zero: 2 before and 3 after means this category differs.
    const std::size_t before = childCount(into);
    CategoryWalk::Scope walk(given, into);
    const ComparisonContext& context = walk.context();
    ComparisonRule rule(into);
    rule.text(display_name::kDocumentation, input.getDocumentation(), getDocumentation());
    rule.enumeration(display_name::kExportControl, input.exportControl(), exportControl());
    rule.boolean(display_name::kGlobalStatus, input.isGlobal(), isGlobal());
    rule.text(display_name::kSubsystemName, input.subsystemName(), subsystemName());
    compareSorted(input.relationships(), relationships(), &elementOrder<Relationship>, into,
                  context);
    compareSorted(input.associations(), associations(), &uniqueIdLess, into, context);
    compareSorted(input.classes(), classes(), &nameOrder<Class>, into, context);
    // Mechanisms are left out together with the diagrams, not just the diagrams themselves.
    if (!context.skipDiagrams()) {
        compareSorted(input.mechanisms(), mechanisms(), &nameOrder<Mechanism>, into, context);
        compareSorted(input.scenarioDiagrams(), scenarioDiagrams(), &elementOrder<Diagram>, into,
                      context);
        compareSorted(input.classDiagrams(), classDiagrams(), &elementOrder<ClassDiagram>, into,
                      context);
    }
    // Child categories go through the walk of category trees.
    walkSorted(
        input.childCategories().sorted(), childCategories().sorted(), &nameOrder<Category>, into,
        context,
        [](const Category& ref, const Category& in, DifferenceGroup& to,
           const ComparisonContext& c) { compareCategoryPair(ref, in, to, c); },
        [](const Category& in, DifferenceGroup& to, const ComparisonContext& c) {
            recordUnmatchedCategory(in, to, c);
        });
    // The walk is finished before the children are counted again, so that whatever it adds to the
    // group counts as a difference of this category.
    walk.finish();
    return childCount(into) == before;
}

void Category::accept(ElementVisitor& visitor) const { visitor.visitCategory(*this); }

const ModelElement* Category::findCounterpart(const Design& other) const {
    // The name alone is the key, with no regard to the parent, so a category that moved to another
    // parent is still found, while a renamed one is not.
    return other.lookupCategory(getName());
}

void Category::compareContents(const ComparisonContext& given, DifferenceGroup& record) const {
    // Moved children are compared with their old selves; the rest are listed
    // with their own contents. Relationships are not listed, and diagrams are
    // listed even when the walk skips them.
    CategoryWalk::Scope walk(given, record);
    const ComparisonContext& context = walk.context();
    for (const Category* child : childCategories())
        recordUnmatchedCategory(*child, record, context);
    for (const Class* child : classes()) recordUnmatchedInput(*child, record, context);
    for (const Association* child : associations()) recordUnmatchedInput(*child, record, context);
    // Mechanisms and diagrams are recorded as added straight away, without the context that the
    // categories, classes and associations above are given.
    for (const Mechanism* child : mechanisms())
        addDifference(record, std::make_unique<ElementAdded>(*child));
    for (const ClassDiagram* child : classDiagrams())
        addDifference(record, std::make_unique<ElementAdded>(*child));
    for (const Diagram* child : scenarioDiagrams())
        addDifference(record, std::make_unique<ElementAdded>(*child));
    walk.finish();
}

const OwnedSortedCollection<Category>& Category::childCategoriesInOrder() {
    // Sorting here lets the reader walk the children by name before the model as a whole has been
    // put in order. Without contents there is nothing to sort.
    if (contents_) contents_->childCategories.putInOrder();
    return childCategories();
}

void Category::putInOrder(ModelOrdering& ordering) {
    RefObject::putInOrder(ordering);
    if (!contents_) return;
    // The collections are handed to the ordering instead of being recursed into here. A collection
    // added to Contents needs its line here as well, or it is not passed on for sorting.
    ordering.descend(contents_->childCategories);
    ordering.descend(contents_->classes);
    ordering.descend(contents_->mechanisms);
    ordering.descend(contents_->associations);
    ordering.descend(contents_->classDiagrams);
    ordering.descend(contents_->scenarioDiagrams);
}

namespace {

template <typename T, typename Stored>
T& adopt(ModelElement& owner, OwnedSortedCollection<Stored>& collection, std::unique_ptr<T> item) {
    // The item must not be null. T can be a class derived from Stored, as with an
    // InteractionDiagram kept among Diagrams, so the reference is taken before the move and the
    // caller gets back the exact type it passed in.
    item->setOwner(&owner);
    T& added = *item;
    collection.add(std::move(item));
    return added;
}

}  // namespace

Category& Category::addChildCategory(std::unique_ptr<Category> category) {
    return adopt(*this, makeContents().childCategories, std::move(category));
}

Class& Category::addClass(std::unique_ptr<Class> cls) {
    return adopt(*this, makeContents().classes, std::move(cls));
}

Mechanism& Category::addMechanism(std::unique_ptr<Mechanism> mechanism) {
    return adopt(*this, makeContents().mechanisms, std::move(mechanism));
}

Association& Category::addAssociation(std::unique_ptr<Association> association) {
    return adopt(*this, makeContents().associations, std::move(association));
}

ClassDiagram& Category::addClassDiagram(std::unique_ptr<ClassDiagram> diagram) {
    return adopt(*this, makeContents().classDiagrams, std::move(diagram));
}

// Object and interaction diagrams share one collection, so compare and compareContents handle both
// through their common base.
ObjectDiagram& Category::addScenarioDiagram(std::unique_ptr<ObjectDiagram> diagram) {
    return adopt(*this, makeContents().scenarioDiagrams, std::move(diagram));
}

InteractionDiagram& Category::addScenarioDiagram(std::unique_ptr<InteractionDiagram> diagram) {
    return adopt(*this, makeContents().scenarioDiagrams, std::move(diagram));
}

void Category::renameMechanism(Mechanism& mechanism, String name) {
    // The collection is sorted by name, so the mechanism is taken out before its name changes and
    // put back afterwards; renamed in place, it could end up out of order. A mechanism that this
    // category does not hold is renamed all the same, but not added. Its owner stays as it was.
    std::unique_ptr<Mechanism> held = makeContents().mechanisms.release(&mechanism);
    mechanism.setName(std::move(name));
    if (held != nullptr) makeContents().mechanisms.add(std::move(held));
}

std::unique_ptr<Category> Category::releaseChildCategory(const Category& category) {
    if (!contents_) return nullptr;
    std::unique_ptr<Category> released = contents_->childCategories.release(&category);
    // The owner is cleared because the caller now holds the category, which may outlive this one.
    // The child is found by its address, and null comes back when it is not among the children.
    if (released != nullptr) released->setOwner(nullptr);
    return released;
}

}  // namespace kelvane
