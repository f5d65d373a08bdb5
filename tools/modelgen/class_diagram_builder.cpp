// Class diagrams: a box per class or category, lines for the relationships
// between the boxes, and a few notes.
#include "builders.h"
#include "vocabulary.h"

namespace kelvane::modelgen {
namespace {

// Builds diagrams as plain descriptions, boxes first and lines after them, because a line names
// its two ends by the view numbers the boxes have taken. Keys come from the factory and numbers
// from the caller's ViewNumbers, so the order of the take() calls decides which element gets
// which. Choices about a whole class diagram are drawn from the stream of the diagram's key, while
// compartments and note texts use a stream of their own element's key. A class without a box on
// the diagram is looked up as 0, and lines to it are left out.
RelationViewKind viewKindOf(RelationKind kind) {
    switch (kind) {
        case RelationKind::Has: return RelationViewKind::Has;
        case RelationKind::Uses: return RelationViewKind::Uses;
        case RelationKind::Inherit: return RelationViewKind::Inherit;
        case RelationKind::Association: return RelationViewKind::Association;
        case RelationKind::Instantiation: return RelationViewKind::Instantiate;
        case RelationKind::Meta: return RelationViewKind::Metaclass;
    }
    return RelationViewKind::Has;
}

// Relies on boxes[i] showing classes[i], so both must be in the same order, with no more boxes
// than classes. It compares the bare class name, since the name in the box carries the category in
// front. The result 0 means that the class has no box here.
int boxOf(std::span<const ClassDraft> classes, const std::vector<BoxDraft>& boxes,
          const std::string& name) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (classes[i].name == name) return boxes[i].number;
    return 0;
}

// The two draws are independent, so a diagram can get no note, either one or both. The texts come
// from each note's own stream, which leaves exactly two draws on the diagram's stream.
void addNotes(ClassDiagramDraft& diagram, ElementFactory& factory, ViewNumbers& views,
              RandomSource& random) {
    if (random.percent(40)) {
        NoteDraft note;
        note.key = factory.keys().take();
        RandomSource own = factory.streamFor(note.key);
        note.text = words::sentence(own, own.between(4, 10));
        // A free label may stay at number 0, and writeNote then gives it no tag.
        if (own.percent(50)) note.number = views.take();
        diagram.notes.push_back(std::move(note));
    }
    if (random.percent(20)) {
        NoteDraft note;
        note.key = factory.keys().take();
        RandomSource own = factory.streamFor(note.key);
        note.text = words::sentence(own, own.between(4, 10));
        // Always numbered, because writeNote tags a NoteView without testing for 0.
        note.number = views.take();
        note.asNoteView = true;
        diagram.notes.push_back(std::move(note));
    }
}

}  // namespace

void placeBox(BoxDraft& box, int index) {
    // A grid of five columns filled row by row: index 7 is column 2 of row 1, so x = 200 + 800 =
    // 1000 and y = 150 + 300 = 450.
    box.x = 200 + 400 * (index % 5);
    box.y = 150 + 300 * (index / 5);
}

std::vector<std::string> compartmentOf(const ClassDraft& shown, RandomSource& random) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < shown.attributes.size() && i < 4; ++i)
        items.push_back(shown.attributes[i].name + " : " + shown.attributes[i].type);
    // The draw is made even for a class without operations, so it uses up the same amount of the
    // stream for each class.
    if (random.percent(50))
        for (std::size_t i = 0; i < shown.operations.size() && i < 3; ++i)
            items.push_back(shown.operations[i].name + "()");
    return items;
}

ClassDiagramDraft buildClassDiagram(ElementFactory& factory, ViewNumbers& views,
                                    const std::string& name, const std::string& categoryName,
                                    std::span<const ClassDraft> classes,
                                    std::span<const AssociationDraft> associations) {
    ClassDiagramDraft made;
    made.key = factory.keys().take();
    made.name = name;
    made.title = name;
    RandomSource random = factory.streamFor(made.key);
    // At most 12 boxes, which placeBox sets in three rows. Relationships and associations that
    // reach a class after these are not drawn.
    std::span<const ClassDraft> shown = classes.first(std::min<std::size_t>(classes.size(), 12));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        BoxDraft box;
        box.key = factory.keys().take();
        box.number = views.take();
        box.classType = classTypeName(shown[i].kind);
        box.name = categoryName + "::" + shown[i].name;
        box.shownQuid = quidOf(shown[i].key);
        box.stereotype = shown[i].stereotype;
        RandomSource own = factory.streamFor(box.key);
        box.items = compartmentOf(shown[i], own);
        placeBox(box, static_cast<int>(i));
        made.boxes.push_back(std::move(box));
    }
    // Drawn once for the diagram, so its lines are either all numbered or all unnumbered.
    bool numbered = random.percent(35);
    // The limit of 16 is tested between classes, not between lines: a class reached with 15 lines
    // still adds all its relationships. Associations are added afterwards without regard to it.
    for (std::size_t i = 0; i < shown.size() && made.relations.size() < 16; ++i) {
        for (const RelationshipDraft& r : shown[i].relationships) {
            int supplier = boxOf(shown, made.boxes, r.supplier);
            // Skipping before the take() calls means that a line left out uses up neither a key
            // nor a number.
            if (!supplier) continue;
            RelationViewDraft line;
            line.key = factory.keys().take();
            line.kind = viewKindOf(r.kind);
            line.name =
                r.kind == RelationKind::Has || r.kind == RelationKind::Association ? r.label : "";
            if (numbered) line.number = views.take();
            line.client = made.boxes[i].number;
            line.supplier = supplier;
            made.relations.push_back(std::move(line));
        }
    }
    for (const AssociationDraft& association : associations) {
        int client = boxOf(shown, made.boxes, association.roles[0].supplier);
        int supplier = boxOf(shown, made.boxes, association.roles[1].supplier);
        // Both roles need a box. When both name the same class, the line leads from its box back
        // to itself.
        if (!client || !supplier) continue;
        RelationViewDraft line;
        line.key = factory.keys().take();
        line.kind = RelationViewKind::Association;
        line.name = association.name;
        if (numbered) line.number = views.take();
        line.client = client;
        line.supplier = supplier;
        made.relations.push_back(std::move(line));
    }
    addNotes(made, factory, views, random);
    return made;
}

ClassDiagramDraft buildCategoryDiagram(ElementFactory& factory, ViewNumbers& views,
                                       const std::string& name,
                                       std::span<const std::string> categories,
                                       std::span<const Key> keys) {
    ClassDiagramDraft made;
    made.key = factory.keys().take();
    made.name = name;
    made.title = name;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        BoxDraft box;
        box.key = factory.keys().take();
        box.kind = BoxKind::Category;
        box.number = views.take();
        box.name = categories[i];
        // keys may be shorter than categories; a box past its end has no identifier, and writeBox
        // then leaves out "quidu".
        if (i < keys.size()) box.shownQuid = quidOf(keys[i]);
        placeBox(box, static_cast<int>(i));
        made.boxes.push_back(std::move(box));
    }
    for (std::size_t i = 1; i < made.boxes.size(); ++i) {
        RelationViewDraft line;
        line.key = factory.keys().take();
        line.kind = RelationViewKind::Import;
        line.client = made.boxes[i].number;
        line.supplier = made.boxes[i - 1].number;
        made.relations.push_back(std::move(line));
    }
    return made;
}

}  // namespace kelvane::modelgen
