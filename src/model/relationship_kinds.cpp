/*
 * Adds to the common relationship rule what single kinds need: extra compared fields for has,
 * inherit and uses, and limits on both ends for metaclass, instantiation and import. Each extended
 * compare runs the base rule into the same group, then its own fields if the input is of the same
 * kind. The end checks look at one element at a time and change nothing.
 */
#include "model/relationship_kinds.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "model/class.h"

namespace kelvane {
namespace {

bool isClassOfType(const ModelElement& element, std::initializer_list<ClassType> types) {
    const Class* cls = kindCast<Class>(&element);
    // An element that is not a class, such as a plain category, fails here whatever types are
    // listed.
    if (cls == nullptr) return false;
    for (ClassType type : types) {
        if (cls->classType() == type) return true;
    }
    return false;
}

// The own fields are compared only between relationships of one kind, which
// the pairing by elementLess guarantees; the check keeps a stray call harmless.
template <typename T>
const T* sameKind(const T& reference, const ModelElement& input) {
    const T* other = kindCast<T>(&input);
    // The cast alone is not enough: the reported class names must match too. Null tells the caller
    // to skip its own fields.
    if (other == nullptr || other->className() != reference.className()) return nullptr;
    return other;
}

}  // namespace

bool HasRel::compare(const ModelElement& inputElement, DifferenceGroup& into,
                     const ComparisonContext& context) const {
    // Built before the base call, whose result is dropped: the returned value depends on
    // unchanged() also covering the differences the base rule adds to the group after this point.
    // Keep this order in the sibling methods too.
    ComparisonRule rule(into);
    Relationship::compare(inputElement, into, context);
    // Given a UsesRel as input, the pointer is null and only the common properties are compared.
    if (const HasRel* input = sameKind(*this, inputElement)) {
        rule.enumeration(display_name::kAccessLevel, input->accessLevel(), accessLevel());
        rule.enumeration(display_name::kContainmentType, input->containment(), containment());
        rule.boolean(display_name::kStaticStatus, input->isStatic(), isStatic());
    }
    return rule.unchanged();
}

bool InheritRel::compare(const ModelElement& inputElement, DifferenceGroup& into,
                         const ComparisonContext& context) const {
    ComparisonRule rule(into);
    Relationship::compare(inputElement, into, context);
    if (const InheritRel* input = sameKind(*this, inputElement)) {
        rule.enumeration(display_name::kAccessLevel, input->accessLevel(), accessLevel());
        rule.boolean(display_name::kFriendshipStatus, input->isFriend(), isFriend());
        rule.boolean(display_name::kVirtualStatus, input->isVirtual(), isVirtual());
    }
    return rule.unchanged();
}

bool UsesRel::compare(const ModelElement& inputElement, DifferenceGroup& into,
                      const ComparisonContext& context) const {
    ComparisonRule rule(into);
    Relationship::compare(inputElement, into, context);
    if (const UsesRel* input = sameKind(*this, inputElement)) {
        rule.enumeration(display_name::kAccessLevel, input->accessLevel(), accessLevel());
        rule.boolean(display_name::kFriendshipStatus, input->isFriend(), isFriend());
    }
    return rule.unchanged();
}

bool MetaRel::isValidClient(const ModelElement& client) const {
    // A metaclass is itself an accepted client, so one metaclass may have another as its
    // metaclass.
    return isClassOfType(client, {ClassType::kClass, ClassType::kParameterizedClass,
                                  ClassType::kInstantiatedClass, ClassType::kMetaClass});
}

bool MetaRel::isValidSupplier(const ModelElement& supplier) const {
    return isClassOfType(supplier, {ClassType::kMetaClass});
}

bool InstantiationRel::isValidClient(const ModelElement& client) const {
    // The ends are judged separately: an instantiated class utility passes here and a
    // parameterized class passes below, so no check ties a utility to a utility.
    return isClassOfType(client,
                         {ClassType::kInstantiatedClass, ClassType::kInstantiatedClassUtility});
}

bool InstantiationRel::isValidSupplier(const ModelElement& supplier) const {
    return isClassOfType(supplier,
                         {ClassType::kParameterizedClass, ClassType::kParameterizedClassUtility});
}

bool ImportRel::isValidClient(const ModelElement& client) const {
    // This tests the element's kind, not its class type, so a class passes whatever its ClassType.
    return client.isKind(Category::kKind);
}

bool ImportRel::isValidSupplier(const ModelElement& supplier) const {
    return supplier.isKind(Category::kKind);
}

}  // namespace kelvane
