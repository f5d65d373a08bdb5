// Categories: the packages of classes, the shared classes, the use cases and
// the categories that hold other categories.
#include <array>

#include "builders.h"
#include "vocabulary.h"

namespace kelvane::modelgen {
namespace {

// Lists the kinds in the order in which buildPackage() makes the classes. Each class is shown only
// those made before it, so the parameterized kinds come before the instantiated ones, which are
// drawn only when there is something to instantiate. At least three plain classes are added on
// every path, so the list is never empty.
std::vector<ClassKind> packageKinds(RandomSource& random) {
    std::vector<ClassKind> kinds;
    if (random.percent(30)) kinds.push_back(ClassKind::Metaclass);
    bool template_ = random.percent(45);
    bool templateUtility = random.percent(15);
    if (template_) kinds.push_back(ClassKind::ParameterizedClass);
    if (templateUtility) kinds.push_back(ClassKind::ParameterizedClassUtility);
    int plain = random.between(3, 7);
    for (int i = 0; i < plain; ++i) kinds.push_back(ClassKind::Class);
    if (random.percent(50)) kinds.push_back(ClassKind::ClassUtility);
    if (template_ && random.percent(70)) kinds.push_back(ClassKind::InstantiatedClass);
    // The draw sits behind the short circuit: a package without a parameterized kind takes one
    // number fewer from the stream, which shifts the later draws in buildPackage(). Adding or
    // reordering draws here changes the model that a given seed produces.
    if ((template_ || templateUtility) && random.percent(40))
        kinds.push_back(ClassKind::InstantiatedClassUtility);
    return kinds;
}

std::string exportControl(RandomSource& random) {
    // Values 0 to 5 give Public, 6 and 7 Implementation, 8 and 9 an empty string: shares of 60, 20
    // and 20 percent.
    int choice = random.between(0, 9);
    if (choice < 6) return "Public";
    if (choice < 8) return "Implementation";
    return "";
}

}  // namespace

CategoryDraft buildPackage(std::uint64_t seed, std::uint64_t group, const std::string& name,
                           std::span<const std::string> shared) {
    ElementFactory factory(seed, KeySource(group));
    ViewNumbers views(group);
    CategoryDraft made;
    made.key = factory.keys().take();
    made.name = name;
    RandomSource random = factory.streamFor(made.key);
    made.documentation = factory.makeDocumentation(random, 80);
    made.exportControl = exportControl(random);
    made.global = random.percent(10);
    std::vector<ClassKind> kinds = packageKinds(random);
    made.classes.reserve(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // For i = 2 the neighbourhood holds classes 0 and 1. The span points into the vector being
        // filled, so it is built afresh on each pass.
        Neighbourhood around{name, std::span<const ClassDraft>(made.classes.data(), i), shared};
        made.classes.push_back(
            factory.makeClass(kinds[i], classNumber(group, static_cast<int>(i)), around));
    }
    Neighbourhood all{name, made.classes, shared};
    int associations = random.between(1, 2);
    for (int i = 0; i < associations; ++i)
        made.associations.push_back(factory.makeAssociation(all));
    // The scenario and the diagram draw on the same factory and view numbers, so swapping these
    // two steps could change the keys and numbers both receive.
    if (random.percent(35)) made.scenario = buildScenario(factory, views, name, made.classes);
    if (random.percent(50))
        made.classDiagram = buildClassDiagram(factory, views, name + " overview", name,
                                              made.classes, made.associations);
    return made;
}

// Makes no random draws of its own; the seed matters only inside the factory. The shared list
// passed on is empty because these classes are themselves the shared ones.
CategoryDraft buildShared(std::uint64_t seed) {
    ElementFactory factory(seed, KeySource(kSharedGroup));
    CategoryDraft made;
    made.key = factory.keys().take();
    made.name = "Shared";
    made.documentation.body = "Classes that every area of the model may use.";
    made.exportControl = "Public";
    made.global = true;
    for (int i = 0; i < 4; ++i) {
        Neighbourhood around{
            made.name, std::span<const ClassDraft>(made.classes.data(), made.classes.size()), {}};
        made.classes.push_back(
            factory.makeClass(ClassKind::Class, classNumber(kSharedGroup, i), around));
    }
    return made;
}

// Copies the names of the top-level classes in order, leaving out nested ones. The result stays
// valid after the category is discarded.
std::vector<std::string> classNames(const CategoryDraft& category) {
    std::vector<std::string> names;
    for (const ClassDraft& c : category.classes) names.push_back(c.name);
    return names;
}

CategoryDraft buildUseCases(std::uint64_t seed, int count) {
    ElementFactory factory(seed, KeySource(kUseCaseGroup));
    ViewNumbers views(kUseCaseGroup);
    CategoryDraft made;
    made.key = factory.keys().take();
    made.name = "Use Case View";
    made.documentation.body = "What the users of the system do with it.";
    made.exportControl = "Public";
    for (int i = 0; i < count; ++i)
        made.classes.push_back(factory.makeUseCase(
            i + 1, std::span<const ClassDraft>(made.classes.data(), made.classes.size())));
    ClassDiagramDraft diagram;
    diagram.key = factory.keys().take();
    diagram.name = "Main use cases";
    diagram.useCases = true;
    // With 40 use cases the diagram shows the first 24, with 5 it shows them all, and with none it
    // has no boxes.
    std::size_t shown = std::min<std::size_t>(made.classes.size(), 24);
    for (std::size_t i = 0; i < shown; ++i) {
        const ClassDraft& useCase = made.classes[i];
        BoxDraft box;
        box.key = factory.keys().take();
        box.kind = BoxKind::UseCase;
        box.number = views.take();
        box.name = made.name + "::" + useCase.name;
        box.shownQuid = quidOf(useCase.key);
        placeBox(box, static_cast<int>(i));
        diagram.boxes.push_back(std::move(box));
    }
    // Boxes were pushed in class order, so box i shows class i and one index serves both lists.
    // Suppliers are matched by the bare class name, not the qualified box name. A relationship to
    // a use case past the first 24 gets no line, since there is no box for it to end at.
    for (std::size_t i = 0; i < shown; ++i) {
        for (const RelationshipDraft& r : made.classes[i].relationships) {
            for (std::size_t j = 0; j < shown; ++j) {
                if (made.classes[j].name != r.supplier) continue;
                RelationViewDraft line;
                line.key = factory.keys().take();
                line.kind = RelationViewKind::Inherit;
                line.client = diagram.boxes[i].number;
                line.supplier = diagram.boxes[j].number;
                diagram.relations.push_back(line);
            }
        }
    }
    made.classDiagram = std::move(diagram);
    return made;
}

// The import takes its key last, so the category's own key and documentation are the same whether
// or not `imported` is empty.
CategoryDraft buildContainer(std::uint64_t seed, std::uint64_t group, const std::string& name,
                             const std::string& imported) {
    ElementFactory factory(seed, KeySource(group));
    CategoryDraft made;
    made.key = factory.keys().take();
    made.name = name;
    RandomSource random = factory.streamFor(made.key);
    made.documentation = factory.makeDocumentation(random, 90);
    made.exportControl = exportControl(random);
    if (!imported.empty()) made.imports.push_back(ImportDraft{factory.keys().take(), imported, {}});
    return made;
}

}  // namespace kelvane::modelgen
