/*
 * Applies one unit statement to an object in two steps: unitTarget decides whether there is
 * something to write to, and the calling function then sets its one property. The three functions
 * differ only in that property and in the location number a failure carries. Their empty result
 * covers both a value set and a statement ignored.
 */
#include "model/unit_property.h"

#include "model/category.h"
#include "model/ref_object.h"

namespace kelvane {

namespace {

// The object a unit statement acts on, or why there is none.
struct UnitTarget {
    // With both members empty the statement is ignored; they are never both set.
    RefObject* unit = nullptr;
    std::optional<UnexpectedKind> failure;
};

UnitTarget unitTarget(ModelElement& object, int location) {
    if (kindCast<Token>(&object) != nullptr) return {};
    RefObject* refObject = kindCast<RefObject>(&object);
    if (refObject == nullptr) {
        return {nullptr,
                UnexpectedKind{"tarvord", location, RefObject::kKind.name, object.headClassName()}};
    }
    // An association passes the cast above, so its kind has to be tested separately.
    if (!refObject->isKind(Category::kKind)) return {};
    return {refObject, std::nullopt};
}

}  // namespace

std::optional<UnexpectedKind> applyIsUnit(ModelElement& object, bool value) {
    UnitTarget target = unitTarget(object, kIsUnitCheck);
    if (target.unit != nullptr) target.unit->setUnit(value);
    return target.failure;
}

std::optional<UnexpectedKind> applyIsLoaded(ModelElement& object, bool value) {
    UnitTarget target = unitTarget(object, kIsLoadedCheck);
    if (target.unit != nullptr) target.unit->setLoaded(value);
    return target.failure;
}

std::optional<UnexpectedKind> applyFileName(ModelElement& object, const String& fileName) {
    UnitTarget target = unitTarget(object, kFileNameCheck);
    if (target.unit != nullptr) target.unit->setFileName(fileName);
    return target.failure;
}

}  // namespace kelvane
