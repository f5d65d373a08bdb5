// Building class diagrams (use-case and older class diagrams alike): the boxes
// of classes and categories with their compartments, the lines between boxes
// connected by their client and supplier numbers, and free labels as notes.
#include <memory>
#include <utility>

#include "builder/diagram_actions.h"
#include "diagram/diagram.h"
#include "diagram/relation_view.h"
#include "diagram/view.h"
#include "element/enumerations.h"
#include "model/category.h"
#include "reader/reader_diagnostics.h"
#include "reader/reader_messages.h"

namespace kelvane {
namespace {

// Locations of the kind checks.
constexpr int kClassDiagramBegin = 63;
// Begin and end have separate numbers, so a report tells which of the two actions met the wrong
// kind.
constexpr int kClassDiagramEnd = 74;
constexpr int kClassViewBegin = 99;
constexpr int kClassViewEnd = 116;
constexpr int kCategoryViewBegin = 162;
constexpr int kCategoryViewEnd = 172;
constexpr int kHasViewBegin = 228;
constexpr int kHasViewEnd = 237;
constexpr int kImportViewBegin = 250;
constexpr int kImportViewEnd = 259;
constexpr int kInheritViewBegin = 272;
constexpr int kInheritViewEnd = 281;
constexpr int kInstantiateViewBegin = 312;
constexpr int kInstantiateViewEnd = 321;
constexpr int kMetaclassViewBegin = 334;
constexpr int kMetaclassViewEnd = 343;
constexpr int kAssociationViewBegin = 359;
constexpr int kAssociationViewEnd = 368;
constexpr int kUsesViewBegin = 381;
constexpr int kUsesViewEnd = 390;
// Each end of a line has two checks with their own numbers: one for the line on top of the
// context, one for the box found by its number.
constexpr int kClientView = 1362;
constexpr int kClientBox = 1366;
constexpr int kSupplierView = 1378;
constexpr int kSupplierBox = 1382;
constexpr int kLabelEnd = 1550;
constexpr int kCompartmentBegin = 1723;
constexpr int kCompartmentEnd = 1732;
constexpr int kCompartmentItem = 1741;

}  // namespace

void DiagramActions::reportUnexpectedView(const ModelElement* element, std::string_view expected,
                                          int location) {
    // Null is an accepted argument and is reported with an empty class name; a failed number
    // lookup ends up here that way.
    const std::string_view actual =
        element != nullptr ? element->headClassName() : std::string_view();
    diagnostics().reportFatalAt(kUnexpectedObjectType, kUnitDiagramBuilding, location, expected,
                                actual);
}

ModelElement* DiagramActions::classDiagramBegin(String name) {
    Category* category = diagramParent<Category>(topContext(), kClassDiagramBegin);
    if (category == nullptr) return placeholder();
    return &category->addClassDiagram(std::make_unique<ClassDiagram>(std::move(name)));
}

// Like the end actions of the boxes and lines below, this checks the kind and does no more: the
// begin action has already handed the element to its owner. Labels differ, see labelObject.
void DiagramActions::classDiagramObject(ModelElement* diagram) {
    diagramTarget<ClassDiagram>(diagram, kClassDiagramEnd);
}

// Written out instead of using beginBox because a ClassIcon also needs the class type, which is
// read from text here and not from a numeric code as in classBegin.
ModelElement* DiagramActions::classViewBegin(String kind, String name) {
    ModelElement* parent = topContext();
    // Tested before the kind is parsed, so a box inside an ignored diagram raises no complaint,
    // even when its kind is unknown.
    if (isPlaceholder(parent)) return placeholder();
    ClassDiagram* diagram = diagramParent<ClassDiagram>(parent, kClassViewBegin);
    if (diagram == nullptr) return placeholder();
    const ClassType type = fromText<ClassType>(kind);
    // No icon is made for an unknown kind. The placeholder stands in for the box, and
    // diagramTarget then drops its statements without further reports.
    if (type == ClassType::kIllegalValue) {
        diagnostics().reportFatal(kInvalidClassType, std::nullopt);
        return placeholder();
    }
    return &diagram->addView(std::make_unique<ClassIcon>(std::move(name), type));
}

void DiagramActions::classViewObject(ModelElement* view) {
    diagramTarget<ClassIcon>(view, kClassViewEnd);
}

ModelElement* DiagramActions::categoryViewBegin(String name) {
    return beginBox<CategoryIcon, ClassDiagram>(std::move(name), kCategoryViewBegin);
}

void DiagramActions::categoryViewObject(ModelElement* view) {
    diagramTarget<CategoryIcon>(view, kCategoryViewEnd);
}

ModelElement* DiagramActions::hasViewBegin(String name) {
    // The diagram owns the line from here on, but no box lists it until connectorClient runs. The
    // other line kinds below take the same path and differ in view type and location.
    return beginLine<HasRelIcon, ClassDiagram>(std::move(name), kHasViewBegin);
}

void DiagramActions::hasViewObject(ModelElement* view) {
    diagramTarget<HasRelIcon>(view, kHasViewEnd);
}

ModelElement* DiagramActions::importViewBegin(String name) {
    return beginLine<ImportRelIcon, ClassDiagram>(std::move(name), kImportViewBegin);
}

void DiagramActions::importViewObject(ModelElement* view) {
    diagramTarget<ImportRelIcon>(view, kImportViewEnd);
}

ModelElement* DiagramActions::inheritViewBegin(String name) {
    return beginLine<InheritRelIcon, ClassDiagram>(std::move(name), kInheritViewBegin);
}

void DiagramActions::inheritViewObject(ModelElement* view) {
    diagramTarget<InheritRelIcon>(view, kInheritViewEnd);
}

ModelElement* DiagramActions::instantiateViewBegin(String name) {
    return beginLine<InstantiationRelIcon, ClassDiagram>(std::move(name), kInstantiateViewBegin);
}

void DiagramActions::instantiateViewObject(ModelElement* view) {
    diagramTarget<InstantiationRelIcon>(view, kInstantiateViewEnd);
}

ModelElement* DiagramActions::metaclassViewBegin(String name) {
    return beginLine<MetaRelIcon, ClassDiagram>(std::move(name), kMetaclassViewBegin);
}

void DiagramActions::metaclassViewObject(ModelElement* view) {
    diagramTarget<MetaRelIcon>(view, kMetaclassViewEnd);
}

ModelElement* DiagramActions::associationViewBegin(String name) {
    return beginLine<AssociationIcon, ClassDiagram>(std::move(name), kAssociationViewBegin);
}

void DiagramActions::associationViewObject(ModelElement* view) {
    diagramTarget<AssociationIcon>(view, kAssociationViewEnd);
}

ModelElement* DiagramActions::usesViewBegin(String name) {
    return beginLine<UsesRelIcon, ClassDiagram>(std::move(name), kUsesViewBegin);
}

void DiagramActions::usesViewObject(ModelElement* view) {
    diagramTarget<UsesRelIcon>(view, kUsesViewEnd);
}

// Neither end is checked to lie in the line's own diagram.
void DiagramActions::connectorClient(std::int32_t number) {
    // Asking for the common RelationView lets one action serve lines of different kinds.
    RelationView* view = diagramTarget<RelationView>(topContext(), kClientView);
    if (view == nullptr) return;
    // The box must be registered before the line refers to it. If a line names client 12 and box
    // 12 comes later, the lookup fails, a diagnostic is given and the line stays in its diagram
    // without a client box.
    if (ComponentView* box = registered<ComponentView>(number, kClientBox)) {
        box->addRelationView(*view);
    }
}

void DiagramActions::connectorSupplier(std::int32_t number) {
    RelationView* view = diagramTarget<RelationView>(topContext(), kSupplierView);
    if (view == nullptr) return;
    if (ComponentView* box = registered<ComponentView>(number, kSupplierBox)) {
        // The two ends are stored differently: the client box lists the line, while the line
        // itself points at its supplier. An unresolved number leaves the supplier as it was and
        // does not undo the client side.
        view->setSupplier(box);
    }
}

ModelElement* DiagramActions::labelBegin() {
    ModelElement* parent = topContext();
    if (Diagram* diagram = kindCast<Diagram>(parent)) {
        auto note = std::make_unique<Note>();
        // Taken before the move, which empties the local pointer. Growth of the vector moves the
        // owning pointers but not the notes, so this address stays good for the comparison in
        // labelObject.
        Note* begun = note.get();
        pendingNotes_.push_back({std::move(note), diagram});
        return begun;
    }
    // The label of an interaction message is the message view's name.
    if (IMessageIcon* message = kindCast<IMessageIcon>(parent)) return message;
    // A label on anything else, such as a class box, gets the placeholder without a diagnostic.
    return placeholder();
}

void DiagramActions::labelText(String text) {
    ModelElement* element = topContext();
    if (Note* note = kindCast<Note>(element)) {
        note->setText(text);
    } else if (IMessageIcon* message = kindCast<IMessageIcon>(element)) {
        // The client box lists its lines by name: it must see the new one.
        if (ComponentView* client = kindCast<ComponentView>(message->owner())) {
            client->renameRelationView(*message, text);
        } else {
            // With no client box as owner there is no list to keep in step, so setting the name is
            // enough.
            message->setName(text);
        }
    }
}

void DiagramActions::labelObject(ModelElement* label) {
    Note* note = kindCast<Note>(label);
    // Notes end in reverse order of their beginning: with A begun and then B, B must end first. An
    // end that does not match the last pending note changes nothing. Message labels also leave
    // here, as labelText has already named the message.
    if (note == nullptr || pendingNotes_.empty() || pendingNotes_.back().note.get() != note) return;
    // Each note keeps the diagram it was begun in, so a label nested inside
    // it cannot take that diagram away.
    PendingNote pending = std::move(pendingNotes_.back());
    // The entry is moved out first because pop_back destroys it, and the note would go with it.
    pendingNotes_.pop_back();
    if (pending.diagram == nullptr) {
        reportUnexpectedView(nullptr, Diagram::kKind.name, kLabelEnd);
        return;
    }
    // Only now does the note join its diagram, which takes ownership; a label that never ends does
    // not show up there.
    pending.diagram->addView(std::move(pending.note));
}

ModelElement* DiagramActions::compartmentBegin() {
    ModelElement* parent = topContext();
    if (isPlaceholder(parent)) return placeholder();
    // The compartment is the box's own list of item lines.
    ListedComponentView* view = diagramParent<ListedComponentView>(parent, kCompartmentBegin);
    // Returning the box itself means that compartmentItem, which looks at the top of the context,
    // adds its lines straight to that box once it is the current element.
    return view != nullptr ? view : placeholder();
}

void DiagramActions::compartmentObject(ModelElement* view) {
    diagramTarget<ListedComponentView>(view, kCompartmentEnd);
}

void DiagramActions::compartmentItem(String text) {
    // An item inside an ignored box is dropped silently, while one under an element without an
    // item list is reported.
    if (auto* view = diagramTarget<ListedComponentView>(topContext(), kCompartmentItem)) {
        view->addItem(std::move(text));
    }
}

}  // namespace kelvane
