/*
 * Writes a model whose bulk is one class diagram in a single category. `writeBody` goes over the
 * groups of classes twice, first for the classes and then for their boxes, lines and notes,
 * because the file holds all classes before the diagram. Instead of keeping the groups in memory,
 * it builds each one again. This works because `buildGroup` depends only on its arguments, so both
 * loops get the same keys, names and view numbers before any revision.
 */
#include "builders.h"
#include "draft_writers.h"
#include "shapes.h"
#include "vocabulary.h"

namespace kelvane::modelgen {
namespace {

// A full group takes 300 keys (100 classes, 100 boxes, 99 lines, one note) and 200 view numbers,
// as classes have keys but no view number.
constexpr std::uint64_t kBoxesPerGroup = 100;
constexpr std::string_view kGallery = "Gallery";

constexpr std::array<RelationViewKind, 4> kLines = {RelationViewKind::Has, RelationViewKind::Uses,
                                                    RelationViewKind::Inherit,
                                                    RelationViewKind::Association};

// The classes of one group and their share of the diagram: a box for each, a
// numbered line from each box to the one before, and a note.
struct GalleryGroup {
    std::vector<ClassDraft> classes;
    ClassDiagramDraft views;
};

// The order of the `take` calls is part of the result: one more or one fewer shifts the keys and
// numbers of all that follows in the group.
GalleryGroup buildGroup(std::uint64_t seed, std::uint64_t group, std::uint64_t count) {
    GalleryGroup made;
    KeySource keys(group);
    ViewNumbers numbers(group);
    for (std::uint64_t i = 0; i < count; ++i) {
        ClassDraft shown;
        shown.key = keys.take();
        shown.name = className(seed, classNumber(group, static_cast<int>(i)));
        // Seeding with the class key makes the draws for one class independent of the classes
        // before it.
        RandomSource random(seed, shown.key);
        if (random.percent(40))
            shown.documentation.body = words::sentence(random, random.between(5, 10));
        BoxDraft box;
        box.key = keys.take();
        box.number = numbers.take();
        box.classType = "Class";
        box.name = std::string(kGallery) + "::" + shown.name;
        box.shownQuid = quidOf(shown.key);
        box.items.push_back("id : long");
        if (random.percent(50))
            box.items.push_back(std::string(random.pick(words::nouns())) + " : String");
        // Continues the placing across groups: the eighth box (i = 7) of group 3 gets position
        // 307.
        placeBox(box, static_cast<int>(groupOf(box.key) * kBoxesPerGroup + i));
        if (i > 0) {
            RelationViewDraft line;
            line.key = keys.take();
            // The first box has no line, so the kinds start with `Uses` at i = 1 and reach `Has`
            // at i = 4.
            line.kind = kLines[i % kLines.size()];
            line.number = numbers.take();
            line.client = box.number;
            // `back()` is still the previous box, because the current one is pushed only after its
            // line is made.
            line.supplier = made.views.boxes.back().number;
            made.views.relations.push_back(line);
        }
        made.views.boxes.push_back(std::move(box));
        made.classes.push_back(std::move(shown));
    }
    NoteDraft note;
    note.key = keys.take();
    note.number = numbers.take();
    note.text = "Group " + std::to_string(group) + " of the gallery.";
    made.views.notes.push_back(std::move(note));
    return made;
}

}  // namespace

void ManyViewsShape::prepare(const ModelParameters& model) {
    unitsForTarget(model, *this, boxes_, 400, 1);
}

void ManyViewsShape::writeBody(Generation& g, std::vector<TopCategory>& tops) {
    TarvoWriter& out = g.out;
    std::uint64_t group = g.takeGroup();
    CategoryDraft gallery = buildContainer(g.seed(), group, std::string(kGallery), "");
    gallery.documentation = {"Everything drawn on one class diagram.", false};
    tops.push_back({gallery.name, gallery.key});
    if (g.reviser) g.reviser->reviseContainer(gallery);
    std::uint64_t firstGroup = g.nextGroup;
    // Rounds up, so 250 boxes make 3 groups.
    std::uint64_t groups = (boxes_ + kBoxesPerGroup - 1) / kBoxesPerGroup;
    // Reserves all the groups at once. Both loops can then address them by index, and
    // `writeCompanions` takes its groups after them.
    g.nextGroup += groups;
    // With 250 boxes the groups get 100, 100 and 50. The index must stay below `groups`, or the
    // unsigned subtraction wraps round.
    auto countOf = [&](std::uint64_t index) {
        return std::min(kBoxesPerGroup, boxes_ - index * kBoxesPerGroup);
    };

    out.item();
    openCategory(out, gallery);
    openModels(out);
    for (std::uint64_t index = 0; index < groups; ++index) {
        GalleryGroup slice = buildGroup(g.seed(), firstGroup + index, countOf(index));
        if (g.reviser)
            g.reviser->reviseClasses(slice.classes, Neighbourhood{gallery.name, {}, g.shared});
        for (const ClassDraft& c : slice.classes) {
            out.item();
            writeClass(out, c);
        }
    }
    closeList(out);
    openPresentations(out);
    out.item();
    ClassDiagramDraft header;
    // The diagram takes its key from the gallery's own group, apart from the groups of the slices.
    header.key = makeKey(group, 100);
    header.name = "Everything";
    header.title = "Every class of the gallery";
    openClassDiagram(out, header);
    for (std::uint64_t index = 0; index < groups; ++index) {
        // Must use the same arguments as the first loop, or the boxes would show quids of classes
        // that were not written.
        GalleryGroup slice = buildGroup(g.seed(), firstGroup + index, countOf(index));
        if (g.reviser) g.reviser->reviseDiagram(slice.views);
        writeDiagramItems(out, slice.views);
    }
    closeClassDiagram(out);
    closeList(out);
    closeCategory(out);
    writeCompanions(g, tops);
}

}  // namespace kelvane::modelgen
