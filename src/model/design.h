// The root of one model file: its category tree, the registries by which
// categories, classes and associations are found, and forward references.
#pragma once

#include <memory>
#include <vector>

#include "element/compare_options.h"
#include "element/enumerations.h"
#include "foundation/hash_map.h"
#include "foundation/string.h"

namespace kelvane {

class Association;
class Category;
class Class;
class DifferenceList;

class Design {
public:
    Design();
    ~Design();
    Design(const Design&) = delete;
    Design& operator=(const Design&) = delete;

    // Back to an empty model named by the empty text: every element it holds
    // is destroyed and every registry emptied.
    void reset();

    // Called on the reference model with the input model: files what differs
    // into `differences` and answers whether nothing did. Both models must be
    // valid and put in order. Neither model changes, so any number of
    // comparisons may read one model at once.
    bool compare(const Design& input, DifferenceList& differences,
                 CompareOptions options = {}) const;

    const String& name() const { return name_; }
    void setName(String name) { name_ = std::move(name); }
    bool isValid() const { return valid_; }
    void setValid(bool valid) { valid_ = valid; }

    // Puts every collection of every element the model holds in order, once
    // it is built: the reader does so at the end of a successful read, and
    // code that builds a model itself, or changes one after that, must do so
    // before the model is compared or reported. Reads of collections out of order
    // are an error (see SortedCollection). Done by the thread that read the
    // model, the two models' sorts run side by side instead of within the
    // comparison.
    void putInOrder();
    Category* rootCategory() const { return root_.get(); }
    // Makes `root` the top of the tree. The previous root is kept alive,
    // uncompared, until the model is reset: registries, references and the
    // reader's context may still point into it.
    Category& replaceRootCategory(std::unique_ptr<Category> root);

    // The category of that name: a forward reference taken over, one defined
    // earlier, or a new one. Until an owner adopts it, the Design owns it.
    Category& defineCategory(const String& name);
    // Likewise for classes (nested ones by their full name); a class defined
    // earlier keeps its first class type.
    Class& defineClass(const String& name, ClassType type);
    // A defined element of that name, else a placeholder for it, created on
    // first use and taken over by the definition.
    Category& categoryReference(const String& name);
    Class& classReference(const String& name);
    // Defined elements only; the root category is never found.
    Category* lookupCategory(const String& name) const;
    Class* lookupClass(const String& name) const;

    // Hands the ownership of an element the Design holds to its new owner.
    // A category already owned by another category is detached from it first,
    // so it never has two owners. False, with nothing changed, when the
    // element is neither held here nor a child category elsewhere, or when
    // adopting it would make a category its own ancestor.
    bool adoptChildCategory(Category& parent, Category& child);
    bool adoptClass(Category& parent, Class& cls);
    bool adoptNestedClass(Class& parent, Class& nested);

    // Binds the association under its unique identifier; false when that
    // identifier is bound already (the first association stays).
    bool registerAssociation(Association& association);
    Association* lookupAssociation(const String& uniqueId) const;

private:
    // Unbinds every relationship from its supplier before the elements go.
    void releaseBindings();
    // Elements created here that no owner has adopted yet, placeholders among them.
    std::unique_ptr<Category> takeUnadopted(const Category& element);
    template <typename T>
    T* keepUnadopted(std::unique_ptr<T> created) {
        T* element = created.get();
        unadopted_.bind(element, std::move(created));
        return element;
    }

    String name_{"<UNNAMED>"};
    std::unique_ptr<Category> root_;
    bool valid_ = true;
    // An index by element name takes the key from the element: no copy of
    // the name, and no key beside the element (docs/performance.md, "Design").
    template <typename T>
    struct NameOf {
        TextRef operator()(const T* element) const { return TextRef{&element->getName()}; }
    };
    template <typename T>
    using NameIndex = HashMap<T*, TextRef, KeyHasher, NameOf<T>>;

    NameIndex<Class> classes_;
    NameIndex<Category> categories_;
    HashMap<Association*> associations_;
    // Keyed by name followed by "Category" or "Class".
    HashMap<Category*> pending_;
    // A node-based map here would cost an allocation per class and a cache
    // miss per lookup.
    HashMap<std::unique_ptr<Category>, const Category*> unadopted_;
    std::vector<std::unique_ptr<Category>> retiredRoots_;
};

}  // namespace kelvane
