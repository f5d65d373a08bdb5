// Root classes of every model element: names, owners, the kind tag behind kind
// tests and downcasts, and the interface shared by the walk and the report.
#pragma once

#include <cassert>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "element/owned_collection.h"
#include "foundation/sorted_collection.h"
#include "foundation/string.h"

namespace kelvane {

class ComparisonContext;
class Design;
class DifferenceGroup;
class ElementVisitor;
class ModelOrdering;

// The kind tag of one class: its class name and its base class's tag. Each
// class defines one as its static `kKind`; an element points at its most
// derived class's tag, so kinds are told apart by address, never by name (two
// classes are named "Association").
struct ElementKind {
    std::string_view name;
    const ElementKind* base;
};

class ModelElement {
public:
    static constexpr ElementKind kKind{"ModelElement", nullptr};

    ModelElement() = default;
    explicit ModelElement(String name) : name_(std::move(name)) {}
    virtual ~ModelElement() = default;
    ModelElement(const ModelElement&) = delete;
    ModelElement& operator=(const ModelElement&) = delete;

    // `this` belongs to the reference model, `input` is its counterpart of the
    // same kind in the input model. True when nothing was added to `into`.
    // `context` knows both models, for children that moved between owners.
    virtual bool compare(const ModelElement& input, DifferenceGroup& into,
                         const ComparisonContext& context) const;
    // Name, " [", className(), "]".
    String label() const;
    // The label's bytes appended to `out`, for comparisons that should not
    // build a String per element.
    void appendLabel(std::string& out) const;
    // Name of the most derived class; a class reports its class type instead.
    virtual std::string_view className() const { return kind_->name; }
    // Prefixed with the owner's plain name and "::"; one owner level only.
    virtual String qualifiedName() const;
    String qualifiedLabel() const;
    void appendQualifiedLabel(std::string& out) const;
    virtual void accept(ElementVisitor& visitor) const;
    // The element of the same identity in the other model, or null.
    virtual const ModelElement* findCounterpart(const Design& other) const;
    // Lists what an input element without counterpart brings along into
    // `record`, looking its children up in the reference model.
    virtual void compareContents(const ComparisonContext& context, DifferenceGroup& record) const;
    // Asks the memory for what comparing the element reads first, some steps
    // before a walk gets to it; the element itself is already on its way.
    virtual void prefetchParts() const { __builtin_prefetch(name_.c_str()); }
    // Puts the collections the element holds in order and hands those of the
    // elements it owns on to `ordering` (see ModelOrdering); an element
    // without collections has nothing to do.
    virtual void putInOrder(ModelOrdering&) {}

    // True when the element is of the class tagged `kind` or derived from it.
    // Inline: the building actions ask it of every property's element
    // (docs/performance.md, "ModelElement").
    bool isKind(const ElementKind& kind) const {
        for (const ElementKind* link = kind_; link != nullptr; link = link->base) {
            if (link == &kind) return true;
        }
        return false;
    }
    // Head of the chain: the most derived class's own name, never a class type.
    std::string_view headClassName() const { return kind_->name; }
    const ElementKind& kind() const { return *kind_; }

    const String& getName() const { return name_; }
    void setName(String name) { name_ = std::move(name); }
    // The element that declares this one; not owned, null until adopted.
    ModelElement* owner() const { return owner_; }
    void setOwner(ModelElement* owner) { owner_ = owner; }

protected:
    // Every constructor calls this with its own class's entry, after its base
    // constructor has pushed the base's.
    void setKind(const ElementKind& link);

private:
    String name_;
    ModelElement* owner_ = nullptr;
    const ElementKind* kind_ = &kKind;
};

class ModelObject : public ModelElement {
public:
    static constexpr ElementKind kKind{"ModelObject", &ModelElement::kKind};

    ModelObject() { setKind(kKind); }
    explicit ModelObject(String name) : ModelElement(std::move(name)) { setKind(kKind); }

    const String& getDocumentation() const { return documentation_; }
    void setDocumentation(String documentation) { documentation_ = std::move(documentation); }

private:
    String documentation_;
};

// The single stand-in for "no object": building actions push it for object
// kinds the program does not model, and statements addressed to it are ignored.
class Token final : public ModelElement {
public:
    static constexpr ElementKind kKind{"Token", &ModelElement::kKind};

    Token() { setKind(kKind); }
};

// Order of collections that mix kinds: class name (the chain's head, bytewise
// unsigned), then name (not set first).
bool elementLess(const ModelElement* a, const ModelElement* b);

template <std::derived_from<ModelElement> T>
bool elementLess(const T* a, const T* b) {
    return elementLess(static_cast<const ModelElement*>(a), static_cast<const ModelElement*>(b));
}

// Order of collections keyed by the element name alone.
template <std::derived_from<ModelElement> T>
bool nameLess(const T* a, const T* b) {
    return a->getName() < b->getName();
}

// The same orders as three-way comparisons (negative, zero, positive): a walk
// of two sorted collections asks once per step instead of twice
// (docs/performance.md, "ModelElement").
int nameOrder(const String& a, const String& b);
int elementOrder(const ModelElement* a, const ModelElement* b);

template <std::derived_from<ModelElement> T>
int elementOrder(const T* a, const T* b) {
    return elementOrder(static_cast<const ModelElement*>(a), static_cast<const ModelElement*>(b));
}

template <std::derived_from<ModelElement> T>
int nameOrder(const T* a, const T* b) {
    return nameOrder(a->getName(), b->getName());
}

// The sort keys that elementLess and nameLess agree with.
template <std::derived_from<ModelElement> T>
SortKey elementKey(const T* e) {
    return {e->headClassName(), &e->getName()};
}
template <std::derived_from<ModelElement> T>
SortKey nameKey(const T* e) {
    return {{}, &e->getName()};
}

// The two orders of owned collections of elements, with their sort keys.
template <std::derived_from<ModelElement> T>
inline constexpr CollectionOrder<T> kElementOrder{&elementLess<T>, &elementKey<T>};
template <std::derived_from<ModelElement> T>
inline constexpr CollectionOrder<T> kNameOrder{&nameLess<T>, &nameKey<T>};

template <typename E>
concept ElementPointee = std::derived_from<std::remove_const_t<E>, ModelElement>;

// `element` as a T when it is of class T (or derived from it), else null;
// keeps the constness of the argument.
template <typename T, ElementPointee E>
auto kindCast(E* element) {
    using Result = std::conditional_t<std::is_const_v<E>, const T*, T*>;
    using Root = std::conditional_t<std::is_const_v<E>, const ModelElement*, ModelElement*>;
    if (element == nullptr || !element->isKind(T::kKind)) return Result{nullptr};
    return static_cast<Result>(static_cast<Root>(element));
}

// `element`, which the caller knows to be a T (a counterpart found in a
// collection of T's), as a T.
template <typename T>
const T& kindOf(const ModelElement& element) {
    assert(element.isKind(T::kKind));
    return static_cast<const T&>(element);
}

}  // namespace kelvane
