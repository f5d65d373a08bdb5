// Build the descriptions of whole categories, scenarios and diagrams from a
// seed and a group number.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "category_draft.h"
#include "element_factory.h"

namespace kelvane::modelgen {

// Group numbers of what every model has; the shapes number theirs after these.
inline constexpr std::uint64_t kRootGroup = 0;
inline constexpr std::uint64_t kUseCaseGroup = 1;
inline constexpr std::uint64_t kSharedGroup = 2;
inline constexpr std::uint64_t kFirstShapeGroup = 3;

// The class number of the `index`th class of a group.
inline int classNumber(std::uint64_t group, int index) {
    return static_cast<int>(group) * 100 + index;
}

// A category of classes of every kind, with associations and, for some, a
// scenario and a class diagram.
CategoryDraft buildPackage(std::uint64_t seed, std::uint64_t group, const std::string& name,
                           std::span<const std::string> shared);
// The classes every category may use, in the category "Shared".
CategoryDraft buildShared(std::uint64_t seed);
std::vector<std::string> classNames(const CategoryDraft& category);
// The use-case package with `count` use cases and a diagram of the first ones.
CategoryDraft buildUseCases(std::uint64_t seed, int count);
// A category that only holds other categories: documentation and imports.
CategoryDraft buildContainer(std::uint64_t seed, std::uint64_t group, const std::string& name,
                             const std::string& imported);

// A mechanism of objects typed by `classes`, with its object and interaction diagrams.
ScenarioDraft buildScenario(ElementFactory& factory, ViewNumbers& views,
                            const std::string& categoryName, std::span<const ClassDraft> classes);
// Boxes for `classes`, lines for their relationships and associations, and notes.
ClassDiagramDraft buildClassDiagram(ElementFactory& factory, ViewNumbers& views,
                                    const std::string& name, const std::string& categoryName,
                                    std::span<const ClassDraft> classes,
                                    std::span<const AssociationDraft> associations);
// Boxes for categories, joined by import lines in the order given.
ClassDiagramDraft buildCategoryDiagram(ElementFactory& factory, ViewNumbers& views,
                                       const std::string& name,
                                       std::span<const std::string> categories,
                                       std::span<const Key> keys);

// Where a class box stands on its diagram.
void placeBox(BoxDraft& box, int index);
// The compartment lines of a class box.
std::vector<std::string> compartmentOf(const ClassDraft& shown, RandomSource& random);

}  // namespace kelvane::modelgen
