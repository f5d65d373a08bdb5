// Building classes and use cases: their definition in a category or an
// enclosing class, and the properties of a class.
#include <array>
#include <optional>
#include <utility>

#include "builder/model_actions.h"
#include "element/enumerations.h"
#include "model/class.h"
#include "model/design.h"
#include "reader/reader_diagnostics.h"
#include "reader/reader_messages.h"

namespace kelvane {
namespace {

// Locations of the kind checks.
constexpr int kClassBegin = 432;
constexpr int kClassEnd = 455;
constexpr int kClassAbstract = 462;
constexpr int kClassCardinality = 471;
constexpr int kClassNonclass = 481;
constexpr int kClassNonclassname = 490;
constexpr int kClassPersistence = 500;
constexpr int kClassConcurrency = 513;
constexpr int kClassSpace = 526;
constexpr int kClassModule = 536;

// The class type of each kind code the grammar hands over, use cases last.
constexpr std::array<ClassType, 8> kClassTypeOfKind = {
    ClassType::kClass,
    ClassType::kClassUtility,
    ClassType::kParameterizedClass,
    ClassType::kParameterizedClassUtility,
    ClassType::kInstantiatedClass,
    ClassType::kInstantiatedClassUtility,
    ClassType::kMetaClass,
    ClassType::kUseCase,
};

// Maps a kind code to its class type by position, so the order of the table is part of the
// contract with the grammar: 0 gives kClass, 7 gives kUseCase, and -1 or 8 gives nothing. The sign
// is tested before the cast to an unsigned index.
std::optional<ClassType> classTypeOfKind(std::int32_t kind) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= kClassTypeOfKind.size()) return std::nullopt;
    return kClassTypeOfKind[static_cast<std::size_t>(kind)];
}

}  // namespace

// Defines a class or use case in the element on top: under a qualified name inside a class, under
// its own name inside a category. No model context is pushed, so modelContext() still answers with
// the surrounding category while the class is open.
ModelElement* ModelActions::classBegin(String name, std::int32_t kind) {
    std::optional<ClassType> type = classTypeOfKind(kind);
    // Checked before anything is defined, so an unknown kind code leaves no class behind in the
    // design.
    if (!type) {
        diagnostics().reportFatal(kInvalidClassType, std::nullopt);
        return placeholder();
    }
    ModelElement* parent = topContext();
    // A class is a category too, so the enclosing class is asked for first.
    if (Class* outer = kindCast<Class>(parent)) {
        // The nested name is prefixed with the outer one, so Inner begun in Outer is defined as
        // Outer::Inner and does not collide with an Inner of another class.
        Class& nested = design_.defineClass(outer->getName() + "::" + name, *type);
        if (nested.owner() != nullptr) {
            diagnostics().reportFatal(kObjectExistsElsewhere, nested.label().view());
        } else {
            design_.adoptNestedClass(*outer, nested);
        }
        return &nested;
    }
    if (Category* category = kindCast<Category>(parent)) {
        Class& cls = design_.defineClass(name, *type);
        if (cls.owner() == nullptr) design_.adoptClass(*category, cls);
        return &cls;
    }
    // Reached for a missing parent, for the placeholder and for other kinds. The message names a
    // class as the expected type, though a category would have done as well.
    reportUnexpected(parent, Class::kKind.name, kClassBegin);
    return placeholder();
}

// Called for its diagnostic alone and the result is dropped. There is no context to pop, as there
// is for categories, because classBegin pushed none.
void ModelActions::classObject(ModelElement* element) { expectTarget<Class>(element, kClassEnd); }

void ModelActions::classAbstract(bool value) {
    if (Class* cls = expectTarget<Class>(topContext(), kClassAbstract)) cls->setAbstract(value);
}

void ModelActions::classCardinality(String text) {
    if (Class* cls = expectTarget<Class>(topContext(), kClassCardinality))
        cls->setCardinality(std::move(text));
}

void ModelActions::classNonclass(bool value) {
    if (Class* cls = expectTarget<Class>(topContext(), kClassNonclass)) cls->setNonClass(value);
}

void ModelActions::classNonclassname(String text) {
    if (Class* cls = expectTarget<Class>(topContext(), kClassNonclassname)) {
        cls->setNonClassName(std::move(text));
    }
}

void ModelActions::classPersistence(String text) {
    Class* cls = expectTarget<Class>(topContext(), kClassPersistence);
    if (cls == nullptr) return;
    const Persistence value = fromText<Persistence>(text);
    // An unknown text is reported with its wording and the class keeps the persistence it had; the
    // illegal value never reaches the setter.
    if (value == Persistence::kIllegalValue) {
        diagnostics().reportWarning(kInvalidClassPersistence, text.view());
        return;
    }
    cls->setPersistence(value);
}

void ModelActions::classConcurrency(String text) {
    Class* cls = expectTarget<Class>(topContext(), kClassConcurrency);
    // Leaving here first means that a bad text under the placeholder is not reported.
    if (cls == nullptr) return;
    const Concurrency value = fromText<Concurrency>(text);
    // Handled as for persistence: a warning, and the earlier concurrency stays.
    if (value == Concurrency::kIllegalValue) {
        diagnostics().reportWarning(kInvalidClassConcurrency, text.view());
        return;
    }
    cls->setConcurrency(value);
}

void ModelActions::classSpace(String text) {
    if (Class* cls = expectTarget<Class>(topContext(), kClassSpace))
        cls->setSpaceComplexity(std::move(text));
}

// Stores the module's name as text; no module is looked up at this point.
void ModelActions::classModule(String text) {
    if (Class* cls = expectTarget<Class>(topContext(), kClassModule))
        cls->setModuleName(std::move(text));
}

}  // namespace kelvane
