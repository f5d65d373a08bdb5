// Building the category tree: the root category, categories and the use-case
// package, and the properties of categories.
#include <memory>
#include <utility>

#include "builder/model_actions.h"
#include "model/category.h"
#include "model/design.h"
#include "reader/reader_diagnostics.h"
#include "reader/reader_messages.h"

namespace kelvane {
namespace {

// Locations of the kind checks.
constexpr int kRootCategoryBegin = 240;
constexpr int kRootCategoryEnd = 271;
constexpr int kCategoryBegin = 282;
constexpr int kUseCasePackageBegin = 304;
constexpr int kCategoryEnd = 325;
constexpr int kCategoryGlobal = 335;
constexpr int kCategorySubsystem = 345;

constexpr std::string_view kRootName = "<Root>";
// The use-case package goes by this name whatever the file calls it.
constexpr std::string_view kUseCasePackageName = "ROOT_USE_CASE_PACKAGE";

}  // namespace

ModelElement* ModelActions::rootCategoryBegin(String) {
    if (expectParent<Category>(topContext(), kRootCategoryBegin) == nullptr) return placeholder();
    Category* root = design_.rootCategory();
    // A unit adds to the model already read; a fresh root would hide all of it.
    if (!unitMode_ || root == nullptr) {
        root = &design_.replaceRootCategory(std::make_unique<Category>(String(kRootName)));
    }
    if (Category* package = design_.lookupCategory(String(kUseCasePackageName))) {
        if (package->owner() != root) design_.adoptChildCategory(*root, *package);
    }
    popModelContext();
    pushModelContext(*root);
    return root;
}

void ModelActions::rootCategoryObject(ModelElement* element) {
    if (expectTarget<Category>(element, kRootCategoryEnd) == nullptr) return;
    popModelContext();
}

ModelElement* ModelActions::categoryBegin(String name) {
    return defineCategoryIn(topContext(), std::move(name), kCategoryBegin);
}

ModelElement* ModelActions::useCasePackageBegin(String) {
    ModelElement* parent = topContext();
    // Written after the root category, the package would land in the context
    // category the root replaced and drop out of the comparison unseen.
    Category* context = kindCast<Category>(parent);
    Category* root = design_.rootCategory();
    if (context != nullptr && root != nullptr && context != root && context->owner() == nullptr)
        parent = root;
    return defineCategoryIn(parent, String(kUseCasePackageName), kUseCasePackageBegin);
}

ModelElement* ModelActions::defineCategoryIn(ModelElement* parentElement, const String& name,
                                             int location) {
    Category* parent = expectParent<Category>(parentElement, location);
    if (parent == nullptr) return placeholder();
    Category& category = design_.defineCategory(name);
    if (category.owner() == nullptr) {
        design_.adoptChildCategory(*parent, category);
    } else if (!unitMode_) {
        diagnostics().reportFatal(kObjectExistsElsewhere, category.label().view());
    }
    pushModelContext(category);
    return &category;
}

void ModelActions::categoryObject(ModelElement* element) {
    if (expectTarget<Category>(element, kCategoryEnd) == nullptr) return;
    popModelContext();
}

void ModelActions::categoryGlobal(bool global) {
    if (Category* category = expectTarget<Category>(topContext(), kCategoryGlobal)) {
        category->setGlobal(global);
    }
}

void ModelActions::categorySubsystem(String name) {
    if (Category* category = expectTarget<Category>(topContext(), kCategorySubsystem)) {
        category->setSubsystemName(std::move(name));
    }
}

}  // namespace kelvane
