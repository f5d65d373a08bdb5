// The building actions of the logical model's skeleton (root category,
// categories, use-case package, classes and use cases, and the statements every
// element shares), run on the building context of one read: the Design being
// filled, the stack of category contexts and the unit mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/string.h"
#include "model/model_element.h"
#include "reader/grammar_actions.h"

namespace kelvane {

class Category;
class Design;

class ModelActions : public GrammarActions {
public:
    ModelActions(Design& design, ReaderDiagnostics& diagnostics, std::size_t dictionarySize);

    Design& design() const { return design_; }
    // Set while a separately stored unit is read into the model already built.
    bool unitMode() const { return unitMode_; }
    // The category that additions belonging to the whole model go to; null
    // when no file or category is open.
    Category* modelContext() const;
    std::size_t modelContextDepth() const { return modelContexts_.size(); }

    // ---- Categories -------------------------------------------------------------
    ModelElement* rootCategoryBegin(const String& name) override;
    void rootCategoryObject(ModelElement* category) override;
    ModelElement* categoryBegin(const String& name) override;
    ModelElement* useCasePackageBegin(const String& name) override;
    void categoryObject(ModelElement* category) override;
    void categorySubsystem(const String& name) override;
    void categoryGlobal(bool global) override;

    // ---- Classes and use cases -----------------------------------------------------
    ModelElement* classBegin(const String& name, std::int32_t kind) override;
    void classObject(ModelElement* cls) override;
    void classSpace(const String& text) override;
    void classPersistence(const String& text) override;
    void classNonclassname(const String& text) override;
    void classNonclass(bool value) override;
    void classModule(const String& text) override;
    void classConcurrency(const String& text) override;
    void classCardinality(const String& text) override;
    void classAbstract(bool value) override;

    // ---- Statements shared by every element ------------------------------------------
    void elementDocumentation(const String& text) override;
    void elementAccess(const String& text) override;
    void genericQuid(const String& text) override;

protected:
    void setUnitMode(bool on) { unitMode_ = on; }
    void pushModelContext(Category& category) { modelContexts_.push_back(&category); }
    // Nothing happens when the stack is empty.
    void popModelContext();
    void clearModelContexts() { modelContexts_.clear(); }

    // "Unexpected object type" from the model building unit: the check at
    // `location` needed `expected` and got `element` (the empty text for none).
    void reportUnexpected(const ModelElement* element, std::string_view expected, int location);

    // The parent of a begin action as a T; null after the diagnostic when it
    // is of another kind (the placeholder included).
    template <typename T>
    T* expectParent(ModelElement* element, int location) {
        if (T* parent = kindCast<T>(element)) return parent;
        reportUnexpected(element, T::kClassName.name, location);
        return nullptr;
    }

    // The element of a property or end action as a T. Null for the placeholder,
    // which takes every statement silently, and null after the diagnostic for
    // an element of another kind.
    template <typename T>
    T* expectTarget(ModelElement* element, int location) {
        if (isPlaceholder(element)) return nullptr;
        return expectParent<T>(element, location);
    }

private:
    // A category named `name` defined in `parent` (the top of the stack):
    // categories and the use-case package share this.
    ModelElement* defineCategoryIn(ModelElement* parent, const String& name, int location);

    Design& design_;
    std::vector<Category*> modelContexts_;
    bool unitMode_ = false;
};

}  // namespace kelvane
