// Building object and interaction diagrams: the boxes of objects and class
// instances, link views with the message views along them, interaction
// messages, and the mechanism each diagram shows. Skipped diagrams (option
// -n) leave nothing behind.
#include <memory>
#include <utility>

#include "builder/diagram_actions.h"
#include "diagram/diagram.h"
#include "diagram/relation_view.h"
#include "diagram/view.h"
#include "model/category.h"
#include "model/mechanism.h"

namespace kelvane {
namespace {

// Locations of the kind checks.
constexpr int kObjectDiagramBegin = 451;
constexpr int kObjectDiagramEnd = 463;
constexpr int kInterObjViewBegin = 489;
constexpr int kObjectViewBegin = 501;
constexpr int kObjectViewEnd = 519;
constexpr int kClassInstanceViewBegin = 556;
constexpr int kClassInstanceViewEnd = 584;
constexpr int kLinkViewBegin = 612;
constexpr int kLinkViewEnd = 623;
constexpr int kMessViewBegin = 663;
constexpr int kMessViewEnd = 673;
constexpr int kObjectArcView = 682;
constexpr int kObjectArcLink = 686;
constexpr int kMessViewDir = 698;
constexpr int kInteractionDiagramBegin = 786;
constexpr int kInteractionDiagramEnd = 798;
constexpr int kMechanismRef = 808;
constexpr int kMechanismRefDiagram = 817;
constexpr int kInterMessViewBegin = 911;
constexpr int kInterMessViewEnd = 921;

}  // namespace

// The diagram is built only after the skip option and the category check have passed. Otherwise
// the placeholder is returned, so the caller still gets an element to work with and no category
// gains a diagram. On success the category takes ownership and the returned pointer refers to its
// copy-free original.
ModelElement* DiagramActions::objectDiagramBegin(String name) {
    if (skipDiagrams_) return placeholder();
    Category* category = diagramParent<Category>(topContext(), kObjectDiagramBegin);
    if (category == nullptr) return placeholder();
    return &category->addScenarioDiagram(std::make_unique<ObjectDiagram>(std::move(name)));
}

// Used purely as a kind check at the end of the diagram; the result is dropped because nothing is
// left to set.
void DiagramActions::objectDiagramObject(ModelElement* diagram) {
    diagramTarget<ObjectDiagram>(diagram, kObjectDiagramEnd);
}

// Follows the same path as objectDiagramBegin: placeholder when skipping or without a category,
// otherwise a diagram owned by the category on top of the context.
ModelElement* DiagramActions::interactionDiagramBegin(String name) {
    if (skipDiagrams_) return placeholder();
    Category* category = diagramParent<Category>(topContext(), kInteractionDiagramBegin);
    if (category == nullptr) return placeholder();
    return &category->addScenarioDiagram(std::make_unique<InteractionDiagram>(std::move(name)));
}

void DiagramActions::interactionDiagramObject(ModelElement* diagram) {
    diagramTarget<InteractionDiagram>(diagram, kInteractionDiagramEnd);
}

// Links the diagram on top of the context to the mechanism registered under this number, then
// gives the mechanism the diagram's name. The number has to be registered before this runs, since
// a failed lookup leaves both the link and the name untouched.
void DiagramActions::diagramMechanismRef(std::int32_t number) {
    ModelElement* diagram = topContext();
    // A skipped diagram must not rename a mechanism, so this test comes before the lookup.
    if (isPlaceholder(diagram)) return;
    Mechanism* mechanism = registered<Mechanism>(number, kMechanismRef);
    if (mechanism == nullptr) return;
    // The two diagram kinds each hold their own mechanism pointer and share no setter in Diagram,
    // hence one cast for each.
    if (ObjectDiagram* objects = kindCast<ObjectDiagram>(diagram)) {
        objects->setMechanism(mechanism);
    } else if (InteractionDiagram* interaction = kindCast<InteractionDiagram>(diagram)) {
        interaction->setMechanism(mechanism);
    } else {
        // Returns before the renaming below, so an element of another kind never passes its name
        // to the mechanism.
        reportUnexpectedView(diagram, InteractionDiagram::kKind.name, kMechanismRefDiagram);
        return;
    }
    // The category keeps its mechanisms sorted by name: it renames it.
    if (Category* category = kindCast<Category>(mechanism->owner())) {
        category->renameMechanism(*mechanism, diagram->getName());
    } else {
        // Without a category as owner there is no sorted list to keep in order, so the name can be
        // set directly.
        mechanism->setName(diagram->getName());
    }
}

ModelElement* DiagramActions::objectViewBegin(String name) {
    return beginBox<ObjectIcon, ObjectDiagram>(std::move(name), kObjectViewBegin);
}

// Object views of both kinds of diagram end here; the check names the first.
void DiagramActions::objectViewObject(ModelElement* view) {
    if (isPlaceholder(view) || kindCast<IObjectIcon>(view) != nullptr) return;
    diagramTarget<ObjectIcon>(view, kObjectViewEnd);
}

// A count read while something else is on top, such as an IObjectIcon, is dropped without a
// report, because only ObjectIcon stores one.
void DiagramActions::objectViewSubobjects(std::int32_t count) {
    if (ObjectIcon* view = kindCast<ObjectIcon>(topContext())) view->setSubobjects(count);
}

ModelElement* DiagramActions::interObjViewBegin(String name) {
    return beginBox<IObjectIcon, InteractionDiagram>(std::move(name), kInterObjViewBegin);
}

// Shares the check above, which accepts both kinds of object view.
void DiagramActions::interObjViewObject(ModelElement* view) { objectViewObject(view); }

ModelElement* DiagramActions::classInstanceViewBegin(String name) {
    return beginBox<ClassInstanceIcon, ObjectDiagram>(std::move(name), kClassInstanceViewBegin);
}

void DiagramActions::classInstanceViewObject(ModelElement* view) {
    diagramTarget<ClassInstanceIcon>(view, kClassInstanceViewEnd);
}

ModelElement* DiagramActions::objectRelViewBegin(String name) {
    return beginLine<LinkIcon, ObjectDiagram>(std::move(name), kLinkViewBegin);
}

void DiagramActions::objectLinkViewObject(ModelElement* view) {
    diagramTarget<LinkIcon>(view, kLinkViewEnd);
}

ModelElement* DiagramActions::messViewBegin(String name) {
    // Hangs off the link view its object_arc names, if any.
    return beginLine<MessageIcon, ObjectDiagram>(std::move(name), kMessViewBegin);
}

void DiagramActions::messViewObject(ModelElement* view) {
    diagramTarget<MessageIcon>(view, kMessViewEnd);
}

// Attaches the message view on top of the context to the link view registered under this number.
// If the lookup gives null, the message view simply stays unlisted by any link.
void DiagramActions::messViewObjectArc(std::int32_t number) {
    MessageIcon* message = diagramTarget<MessageIcon>(topContext(), kObjectArcView);
    if (message == nullptr) return;
    if (LinkIcon* link = registered<LinkIcon>(number, kObjectArcLink)) link->addMessage(*message);
}

// Only 1 means client to supplier; 0, 2 or any other number turns the message round. A message
// view that never gets here keeps its default, forward.
void DiagramActions::messViewDir(std::int32_t direction) {
    if (MessageIcon* message = diagramTarget<MessageIcon>(topContext(), kMessViewDir)) {
        message->setForward(direction == 1);
    }
}

ModelElement* DiagramActions::interMessViewBegin(String name) {
    return beginLine<IMessageIcon, InteractionDiagram>(std::move(name), kInterMessViewBegin);
}

void DiagramActions::interMessViewObject(ModelElement* view) {
    diagramTarget<IMessageIcon>(view, kInterMessViewEnd);
}

}  // namespace kelvane
