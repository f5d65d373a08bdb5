/*
 * Builds, compares and sorts classes, which are categories with members of their own. Rarely used
 * properties live in a Details object made on first need; until then the getters read one shared
 * constant instance. Members enter through the adders, which set the owner; putInOrder() must
 * follow before compare(), whose collection comparisons need both sides sorted.
 */
#include "model/class.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"
#include "element/model_ordering.h"
#include "element/walk.h"
#include "model/attribute.h"
#include "model/design.h"
#include "model/operation.h"
#include "model/parameter.h"

namespace kelvane {

Class::Class(String name, ClassType type, bool placeholder)
    : Category(std::move(name), placeholder),
      classType_(type),
      attributes_(kNameOrder<Attribute>),
      operations_(kNameOrder<Operation>) {
    setKind(kKind);
}

// Defined here because the header only forward-declares the member types, and destroying the
// collections needs them complete.
Class::~Class() = default;

Class::Details::Details()
    : formalParameters(kNameOrder<Parameter>), nestedClasses(kNameOrder<Class>) {}

const Class::Details& Class::noDetails() {
    // Initialised once even when several threads call first, and const after that, so concurrent
    // comparisons can all read it.
    static const Details none;
    return none;
}

void Class::setCardinality(String value) {
    // Setting "n" on a class without details changes nothing and allocates nothing; "1" creates
    // them. Once they exist "n" is stored too, or an earlier "1" would remain.
    if (!details_ && value == noDetails().cardinality) return;
    makeDetails().cardinality = std::move(value);
}

Class::Details& Class::makeDetails() {
    if (!details_) details_ = std::make_unique<Details>();
    return *details_;
}

bool Class::compare(const ModelElement& inputElement, DifferenceGroup& into,
                    const ComparisonContext& context) const {
    // This object is the reference class, so the input's value goes first in each call below and
    // this class's second. Category::compare() is not called: a property takes part only if it has
    // a line here.
    const Class& input = kindOf<Class>(inputElement);
    ComparisonRule rule(into);
    rule.text(display_name::kDocumentation, input.getDocumentation(), getDocumentation());
    rule.enumeration(display_name::kClassType, input.classType(), classType());
    rule.enumeration(display_name::kExportControl, input.exportControl(), exportControl());
    rule.boolean(display_name::kNonClassStatus, input.isNonClass(), isNonClass());
    rule.text(display_name::kNonClassName, input.nonClassName(), nonClassName());
    rule.enumeration(display_name::kConcurrency, input.concurrency(), concurrency());
    rule.enumeration(display_name::kPersistence, input.persistence(), persistence());
    rule.boolean(display_name::kAbstract, input.isAbstract(), isAbstract());
    rule.text(display_name::kCardinality, input.cardinality(), cardinality());
    rule.text(display_name::kSpaceComplexity, input.spaceComplexity(), spaceComplexity());
    rule.text(display_name::kModuleName, input.moduleName(), moduleName());
    compareSorted(input.formalParameters(), formalParameters(), &nameOrder<Parameter>, into,
                  context);
    compareSorted(input.attributes(), attributes(), &nameOrder<Attribute>, into, context);
    compareSorted(input.operations(), operations(), &nameOrder<Operation>, into, context);
    compareSorted(input.relationships(), relationships(), &elementOrder<Relationship>, into,
                  context);
    compareSorted(input.nestedClasses(), nestedClasses(), &nameOrder<Class>, into, context);
    return rule.unchanged();
}

void Class::accept(ElementVisitor& visitor) const { visitor.visitClass(*this); }

void Class::prefetchParts() const {
    ModelElement::prefetchParts();
    __builtin_prefetch(getDocumentation().c_str());
    __builtin_prefetch(attributes_.storage());
    __builtin_prefetch(operations_.storage());
    __builtin_prefetch(relationships().storage());
    // May be null: a prefetch is only a hint and does not fault on an invalid address.
    __builtin_prefetch(details_.get());
}

void Class::putInOrder(ModelOrdering& ordering) {
    Category::putInOrder(ordering);
    // Attributes and parameters hold no collections.
    attributes_.putInOrder();
    ordering.descend(operations_);
    // Without details there are no parameters or nested classes to sort, and none need be
    // allocated.
    if (!details_) return;
    details_->formalParameters.putInOrder();
    ordering.descend(details_->nestedClasses);
}

const ModelElement* Class::findCounterpart(const Design& other) const {
    // Null when the other model has not defined the class; a mere placeholder is not found.
    return other.lookupClass(getName());
}

void Class::compareContents(const ComparisonContext&, DifferenceGroup&) const {}

namespace {

template <typename T>
T& adopt(ModelElement& owner, OwnedSortedCollection<T>& collection, std::unique_ptr<T> item) {
    // Must come before the move, which leaves `item` null.
    item->setOwner(&owner);
    return collection.add(std::move(item));
}

}  // namespace

Attribute& Class::addAttribute(std::unique_ptr<Attribute> attribute) {
    return adopt(*this, attributes_, std::move(attribute));
}

Operation& Class::addOperation(std::unique_ptr<Operation> operation) {
    return adopt(*this, operations_, std::move(operation));
}

Parameter& Class::addParameter(std::unique_ptr<Parameter> parameter) {
    return adopt(*this, makeDetails().formalParameters, std::move(parameter));
}

Class& Class::addNestedClass(std::unique_ptr<Class> nested) {
    // The caller must have ruled out that `nested` contains this class, as
    // Design::adoptNestedClass() does: classes owning each other in a circle would never be freed.
    return adopt(*this, makeDetails().nestedClasses, std::move(nested));
}

}  // namespace kelvane
