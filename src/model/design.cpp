#include "model/design.h"

#include <cassert>
#include <vector>

#include "element/difference.h"
#include "element/model_ordering.h"
#include "element/walk.h"
#include "model/association.h"
#include "model/category.h"
#include "model/class.h"

namespace kelvane {

namespace {

// The kind suffix lets one table hold both kinds: a category and a class named "A" wait under
// "ACategory" and "AClass".
String pendingKey(const String& name, const ElementKind& kind) { return name + kind.name; }

// True when `element` is `category` or one of its owners.
bool isSelfOrAncestor(const Category& element, const Category& category) {
    if (&element == &category) return true;
    // Categories are owned only as child categories, classes or nested
    // classes. An element that holds none, as every element just defined,
    // owns no category at any depth: the walk up, which would make building
    // a deep chain quadratic, is spared.
    const Class* cls = kindCast<Class>(&element);
    if (element.childCategories().empty() && element.classes().empty() &&
        (cls == nullptr || cls->nestedClasses().empty()))
        return false;
    // With A owning B and B owning C, adopting A under C walks from C to B to A and answers true,
    // which stops the cycle.
    for (const ModelElement* e = category.owner(); e != nullptr; e = e->owner()) {
        if (e == &element) return true;
    }
    return false;
}

}  // namespace

Design::Design() = default;

Design::~Design() { releaseBindings(); }

void Design::releaseBindings() {
    // A supplier is always a class or category by name, defined or a
    // placeholder (associations are not), and so in one of these; both are
    // the Design's own elements.
    classes_.forEachValue([](Class* cls) { cls->releaseReferrers(); });
    categories_.forEachValue([](Category* category) { category->releaseReferrers(); });
    pending_.forEachValue([](Category* placeholder) { placeholder->releaseReferrers(); });
}

void Design::reset() {
    name_ = String("");
    valid_ = true;
    releaseBindings();
    // Registries first: they own nothing and must not outlive their elements.
    classes_.clear();
    categories_.clear();
    associations_.clear();
    pending_.clear();
    root_.reset();
    retiredRoots_.clear();
    unadopted_.clear();
}

bool Design::compare(const Design& input, DifferenceList& differences,
                     CompareOptions options) const {
    // Only models read without error are compared, and every read gives a root.
    assert(valid_ && input.valid_ && root_ != nullptr && input.root_ != nullptr);
    // Started only by a walk long enough to share.
    ComparisonWorker worker;
    const ComparisonContext context(input, *this, options, &worker);
    auto record = std::make_unique<ElementChanged>(*input.root_);
    if (!root_->compare(*input.root_, *record, context))
        addDifference(differences, std::move(record));
    return differences.empty();
}

void Design::putInOrder() {
    // Every element is owned by exactly one of these, or by an element below one.
    ModelOrdering ordering;
    if (root_ != nullptr) ordering.order(*root_);
    for (const std::unique_ptr<Category>& retired : retiredRoots_) ordering.order(*retired);
    unadopted_.forEachValue(
        [&ordering](const std::unique_ptr<Category>& element) { ordering.order(*element); });
}

// The new root must not be null, since it is dereferenced for the result. It is not entered in
// categories_.
Category& Design::replaceRootCategory(std::unique_ptr<Category> root) {
    if (root_ != nullptr) retiredRoots_.push_back(std::move(root_));
    root_ = std::move(root);
    return *root_;
}

Category& Design::defineCategory(const String& name) {
    // Most models define what they name before naming it: no key to build.
    const String key = pending_.empty() ? String() : pendingKey(name, Category::kKind);
    if (Category* const* placeholder = pending_.valueOf(key)) {
        Category* category = *placeholder;
        category->setPlaceholder(false);
        categories_.bind(TextRef{&category->getName()}, category);
        pending_.unbind(key);
        return *category;
    }
    return *categories_.valueOrBind(
        TextRef{&name}, [&] { return keepUnadopted(std::make_unique<Category>(name)); });
}

Class& Design::defineClass(const String& name, ClassType type) {
    const String key = pending_.empty() ? String() : pendingKey(name, Class::kKind);
    if (Category* const* placeholder = pending_.valueOf(key)) {
        Class* cls = kindCast<Class>(*placeholder);
        cls->setPlaceholder(false);
        cls->setClassType(type);
        classes_.bind(TextRef{&cls->getName()}, cls);
        pending_.unbind(key);
        return *cls;
    }
    return *classes_.valueOrBind(
        TextRef{&name}, [&] { return keepUnadopted(std::make_unique<Class>(name, type)); });
}

Category& Design::categoryReference(const String& name) {
    if (Category* const* defined = categories_.valueOf(TextRef{&name})) return **defined;
    const String key = pendingKey(name, Category::kKind);
    if (Category* const* placeholder = pending_.valueOf(key)) return **placeholder;
    Category* category = keepUnadopted(std::make_unique<Category>(name, true));
    pending_.bind(key, category);
    return *category;
}

Class& Design::classReference(const String& name) {
    if (Class* const* defined = classes_.valueOf(TextRef{&name})) return **defined;
    const String key = pendingKey(name, Class::kKind);
    if (Category* const* placeholder = pending_.valueOf(key)) return *kindCast<Class>(*placeholder);
    Class* cls = keepUnadopted(std::make_unique<Class>(name, ClassType(ClassType::kClass), true));
    pending_.bind(key, cls);
    return *cls;
}

Category* Design::lookupCategory(const String& name) const {
    Category* const* found = categories_.valueOf(TextRef{&name});
    return found == nullptr ? nullptr : *found;
}

Class* Design::lookupClass(const String& name) const {
    Class* const* found = classes_.valueOf(TextRef{&name});
    return found == nullptr ? nullptr : *found;
}

std::unique_ptr<Category> Design::takeUnadopted(const Category& element) {
    std::optional<std::unique_ptr<Category>> taken = unadopted_.take(&element);
    return taken ? std::move(*taken) : nullptr;
}

bool Design::adoptChildCategory(Category& parent, Category& child) {
    if (isSelfOrAncestor(child, parent)) return false;
    std::unique_ptr<Category> taken = takeUnadopted(child);
    if (taken == nullptr) {
        if (Category* owner = kindCast<Category>(child.owner()))
            taken = owner->releaseChildCategory(child);
    }
    if (taken == nullptr) return false;
    parent.addChildCategory(std::move(taken));
    return true;
}

bool Design::adoptClass(Category& parent, Class& cls) {
    if (isSelfOrAncestor(cls, parent)) return false;
    std::unique_ptr<Category> taken = takeUnadopted(cls);
    // Unlike a child category, a class that already has an owner is not moved: a second adoption
    // fails and the first owner keeps it.
    if (taken == nullptr) return false;
    parent.addClass(std::unique_ptr<Class>(static_cast<Class*>(taken.release())));
    return true;
}

bool Design::adoptNestedClass(Class& parent, Class& nested) {
    if (isSelfOrAncestor(nested, parent)) return false;
    std::unique_ptr<Category> taken = takeUnadopted(nested);
    if (taken == nullptr) return false;
    // unadopted_ stores categories, so the pointer is released and wrapped again as a Class; the
    // cast holds because `nested` is itself a Class.
    parent.addNestedClass(std::unique_ptr<Class>(static_cast<Class*>(taken.release())));
    return true;
}

bool Design::registerAssociation(Association& association) {
    return associations_.bind(association.uniqueId(), &association);
}

Association* Design::lookupAssociation(const String& uniqueId) const {
    Association* const* found = associations_.valueOf(uniqueId);
    return found == nullptr ? nullptr : *found;
}

}  // namespace kelvane
