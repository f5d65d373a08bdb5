/*
 * Writes one category filled with classes_ classes, a count that prepare settles through
 * unitsForTarget with a minimum of 1. Classes are built, revised and written in chunks of 100, so
 * only one chunk of drafts is held at a time.
 */
#include "builders.h"
#include "draft_writers.h"
#include "shapes.h"

namespace kelvane::modelgen {
namespace {

constexpr std::uint64_t kClassesPerGroup = 100;

}  // namespace

void WideCategoryShape::prepare(const ModelParameters& model) {
    unitsForTarget(model, *this, classes_, 400, 1);
}

void WideCategoryShape::writeBody(Generation& g, std::vector<TopCategory>& tops) {
    TarvoWriter& out = g.out;
    std::uint64_t group = g.takeGroup();
    CategoryDraft wide = buildContainer(g.seed(), group, "Warehouse", "");
    wide.documentation = {"Every stocked article, each a class of its own.", false};
    tops.push_back({wide.name, wide.key});
    if (g.reviser) g.reviser->reviseContainer(wide);
    out.item();
    openCategory(out, wide);
    openModels(out);
    // With 250 classes the chunks hold 100, 100 and 50, each with a group number of its own. A
    // count of 0 skips the loop and leaves the category without classes.
    for (std::uint64_t first = 0; first < classes_; first += kClassesPerGroup) {
        std::uint64_t chunk = g.takeGroup();
        ElementFactory factory(g.seed(), KeySource(chunk));
        std::vector<ClassDraft> classes;
        std::uint64_t count = std::min(kClassesPerGroup, classes_ - first);
        classes.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            // A class is given only the earlier classes of its own chunk as neighbours; the first
            // one gets an empty span.
            Neighbourhood around{
                wide.name, std::span<const ClassDraft>(classes.data(), classes.size()), g.shared};
            classes.push_back(
                factory.makeClass(i % 10 == 9 ? ClassKind::ClassUtility : ClassKind::Class,
                                  classNumber(chunk, static_cast<int>(i)), around, true));
        }
        if (g.reviser) g.reviser->reviseClasses(classes, Neighbourhood{wide.name, {}, g.shared});
        for (const ClassDraft& c : classes) {
            out.item();
            writeClass(out, c);
        }
    }
    closeList(out);
    closeCategory(out);
    writeCompanions(g, tops);
}

}  // namespace kelvane::modelgen
