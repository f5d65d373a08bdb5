/*
 * Writes the parts of a model that do not depend on its shape, and lets the shape fill the middle.
 * `writeModel` sets up the group counter and the shared class names, opens the root category,
 * calls `writeBody` and then adds the shared classes and the overview. `writePackage` and
 * `writeCompanions` are called back from shapes during that step and write items into the model
 * list open at that moment. `trialBytes` sends the same path into a counter to measure a size.
 */
#include "model_frame.h"

#include <algorithm>

#include "builders.h"
#include "draft_writers.h"

namespace kelvane::modelgen {
namespace {

// One use case for each 256 KiB, and at least 4: a target of 10 MiB gives 40, and 1 MiB or less
// gives 4.
int useCaseCount(std::uint64_t targetBytes) {
    return static_cast<int>(std::max<std::uint64_t>(4, targetBytes / (256 * 1024)));
}

CategoryDraft rootCategory() {
    CategoryDraft root;
    root.key = makeKey(kRootGroup, 0);
    root.name = "Logical View";
    root.documentation = {"The logical model: every area of the business and the classes it uses.",
                          false};
    root.exportControl = "Public";
    root.global = true;
    return root;
}

}  // namespace

ClassDiagramDraft containerDiagram(std::uint64_t seed, std::uint64_t group, const std::string& name,
                                   const std::vector<TopCategory>& shown) {
    ElementFactory factory(seed, KeySource(group, 16));
    ViewNumbers views(group);
    std::vector<std::string> names;
    std::vector<Key> keys;
    // The diagram shows the first 100 categories at most. Names and keys are filled together, so
    // equal indexes belong to the same category.
    for (std::size_t i = 0; i < shown.size() && i < 100; ++i) {
        names.push_back(shown[i].name);
        keys.push_back(shown[i].key);
    }
    return buildCategoryDiagram(factory, views, name, names, keys);
}

void writeModel(Generation& g, Shape& shape) {
    TarvoWriter& out = g.out;
    // Starting from the same number in each pass gives the same groups, and with them the same
    // keys, to the same elements.
    g.nextGroup = kFirstShapeGroup;
    // Built first because the packages need the class names in `g.shared`, though the category
    // itself is written after the body.
    CategoryDraft shared = buildShared(g.seed());
    g.shared = classNames(shared);

    out.comment(g.firstLine);
    out.object("Tarvo");
    out.property("_written", "kelvane-modelgen");
    out.number("version", 40);
    out.end();
    out.item();
    out.object("Design", "Synthetic " + g.model.shape + " model");

    CategoryDraft useCases = buildUseCases(g.seed(), useCaseCount(g.model.targetBytes()));
    if (g.reviser) g.reviser->reviseUseCases(useCases);
    out.key("root_usecase_package");
    writeCategory(out, useCases);

    CategoryDraft root = rootCategory();
    out.key("root_category");
    openCategory(out, root);
    openModels(out);
    std::vector<TopCategory> tops;
    shape.writeBody(g, tops);
    // Has to come after the body and before `writeCategory`, since a change to `shared` can no
    // longer reach the file once it is written.
    if (g.reviser) g.reviser->deliverMoves(shared);
    out.item();
    writeCategory(out, shared);
    closeList(out);
    // Added after the shape's own categories, so it comes last in the overview, and is left out if
    // they already fill the 100 places.
    tops.push_back({shared.name, shared.key});
    ClassDiagramDraft overview = containerDiagram(g.seed(), kRootGroup, "Overview", tops);
    if (g.reviser) g.reviser->reviseDiagram(overview);
    openPresentations(out);
    out.item();
    writeClassDiagram(out, overview);
    closeList(out);
    closeCategory(out);
    // Closes the design. The "Tarvo" object was already ended before the design began.
    out.end();
    out.finish();
}

// Writes a complete model without a reviser and reads the size from the sink. It runs `writeBody`
// on the given shape itself, so any state the shape keeps between calls is changed by the trial.
std::uint64_t trialBytes(const ModelParameters& model, Shape& shape) {
    OutputSink counter;
    TarvoWriter out(counter);
    Generation trial(model, out, nullptr, headerLine(model, std::nullopt));
    writeModel(trial, shape);
    return counter.bytes();
}

void writePackage(Generation& g, std::uint64_t group, const std::string& name) {
    CategoryDraft package = buildPackage(g.seed(), group, name, g.shared);
    std::optional<CategoryDraft> sibling;
    // The package is revised in place. A returned sibling becomes the next item of the same list,
    // directly after it.
    if (g.reviser) sibling = g.reviser->revisePackage(package, g.shared);
    g.out.item();
    writeCategory(g.out, package);
    if (sibling) {
        g.out.item();
        writeCategory(g.out, *sibling);
    }
}

void writeCompanions(Generation& g, std::vector<TopCategory>& tops) {
    std::uint64_t group = g.takeGroup();
    // The name of the last top-level category so far is passed on, or an empty one when the shape
    // has written none.
    CategoryDraft companions =
        buildContainer(g.seed(), group, "Companions", tops.empty() ? "" : tops.back().name);
    tops.push_back({companions.name, companions.key});
    if (g.reviser) g.reviser->reviseContainer(companions);
    g.out.item();
    openCategory(g.out, companions);
    openModels(g.out);
    std::vector<TopCategory> packages;
    for (int i = 0; i < 2; ++i) {
        std::uint64_t packageGroup = g.takeGroup();
        std::string name = "Companion " + std::to_string(i + 1);
        writePackage(g, packageGroup, name);
        // Element 0 of the group is taken as the key of the package, as `writePackage` does not
        // return it.
        packages.push_back({name, makeKey(packageGroup, 0)});
    }
    closeList(g.out);
    ClassDiagramDraft diagram = containerDiagram(g.seed(), group, "Companion packages", packages);
    if (g.reviser) g.reviser->reviseDiagram(diagram);
    openPresentations(g.out);
    g.out.item();
    writeClassDiagram(g.out, diagram);
    closeList(g.out);
    closeCategory(g.out);
}

}  // namespace kelvane::modelgen
