// The building actions of scenarios (mechanisms with their objects, links and
// messages) and of diagrams with their views, run on top of the model actions:
// the reader's current mechanism, the notes waiting for their diagram, and
// whether object and interaction diagrams are skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "builder/model_actions.h"
#include "diagram/diagram.h"
#include "diagram/view.h"

namespace kelvane {

class Mechanism;

class DiagramActions : public ModelActions {
public:
    DiagramActions(Design& design, ReaderDiagnostics& diagnostics, std::size_t dictionarySize,
                   bool skipDiagrams);
    ~DiagramActions() override;

    // ---- Mechanisms, objects, links, messages (builder/mechanism_actions.cpp) ----------
    ModelElement* mechanismBegin() override;
    void mechanismObject(ModelElement* mechanism) override;
    ModelElement* objectBegin(String name) override;
    void objectObject(ModelElement* object) override;
    void objectMulti(bool value) override;
    void objectPersistence(String text) override;
    void objectClass(String name) override;
    ModelElement* linkBegin() override;
    void linkObject(ModelElement* link) override;
    void linkSupplierContainment(String text) override;
    void linkClientContainment(String text) override;
    void linkSupplierVisibility(String text) override;
    void linkClientVisibility(String text) override;
    ModelElement* messageBegin(String name) override;
    void messageObject(ModelElement* message) override;
    void messageOrdinal(std::int32_t value) override;
    void messageDir(String text) override;
    void messageFrequency(String text) override;
    void messageSynchronization(String text) override;

    // ---- Class diagrams, boxes, lines, labels (builder/class_diagram_actions.cpp) -------
    ModelElement* classDiagramBegin(String name) override;
    void classDiagramObject(ModelElement* diagram) override;
    ModelElement* classViewBegin(String kind, String name) override;
    void classViewObject(ModelElement* view) override;
    ModelElement* categoryViewBegin(String name) override;
    void categoryViewObject(ModelElement* view) override;
    ModelElement* hasViewBegin(String name) override;
    void hasViewObject(ModelElement* view) override;
    ModelElement* importViewBegin(String name) override;
    void importViewObject(ModelElement* view) override;
    ModelElement* inheritViewBegin(String name) override;
    void inheritViewObject(ModelElement* view) override;
    ModelElement* instantiateViewBegin(String name) override;
    void instantiateViewObject(ModelElement* view) override;
    ModelElement* metaclassViewBegin(String name) override;
    void metaclassViewObject(ModelElement* view) override;
    ModelElement* associationViewBegin(String name) override;
    void associationViewObject(ModelElement* view) override;
    ModelElement* usesViewBegin(String name) override;
    void usesViewObject(ModelElement* view) override;
    void connectorClient(std::int32_t number) override;
    void connectorSupplier(std::int32_t number) override;
    ModelElement* labelBegin() override;
    void labelObject(ModelElement* label) override;
    void labelText(String text) override;
    ModelElement* compartmentBegin() override;
    void compartmentObject(ModelElement* view) override;
    void compartmentItem(String text) override;

    // ---- Object and interaction diagrams (builder/scenario_diagram_actions.cpp) ---------
    ModelElement* objectDiagramBegin(String name) override;
    void objectDiagramObject(ModelElement* diagram) override;
    ModelElement* interactionDiagramBegin(String name) override;
    void interactionDiagramObject(ModelElement* diagram) override;
    void diagramMechanismRef(std::int32_t number) override;
    ModelElement* objectViewBegin(String name) override;
    void objectViewObject(ModelElement* view) override;
    void objectViewSubobjects(std::int32_t count) override;
    ModelElement* interObjViewBegin(String name) override;
    void interObjViewObject(ModelElement* view) override;
    ModelElement* classInstanceViewBegin(String name) override;
    void classInstanceViewObject(ModelElement* view) override;
    ModelElement* objectRelViewBegin(String name) override;
    void objectLinkViewObject(ModelElement* view) override;
    ModelElement* messViewBegin(String name) override;
    void messViewObject(ModelElement* view) override;
    void messViewObjectArc(std::int32_t number) override;
    void messViewDir(std::int32_t direction) override;
    ModelElement* interMessViewBegin(String name) override;
    void interMessViewObject(ModelElement* view) override;

protected:
    // A link's supplier is an object of the current mechanism.
    RefObject* resolveSupplier(const Relationship& relationship, const String& name) override;

private:
    // "Unexpected object type" from the diagram building unit.
    void reportUnexpectedView(const ModelElement* element, std::string_view expected, int location);
    // The parent of a diagram or view begin action as a T, else null after
    // the diagnostic.
    template <typename T>
    T* diagramParent(ModelElement* parent, int location);
    // The element of a diagram end or property action as a T; null for the
    // placeholder, which takes every statement silently, and null after the
    // diagnostic for anything else.
    template <typename T>
    T* diagramTarget(ModelElement* element, int location);
    // A line or message view of kind V begun in the diagram of kind D on top,
    // which keeps it without placing it: a box or link view will list it.
    template <typename V, typename D>
    ModelElement* beginLine(const String& name, int location);
    // A box of kind V placed in the diagram of kind D on top.
    template <typename V, typename D>
    ModelElement* beginBox(const String& name, int location);
    // The view registered under `number` as a T, else null after the diagnostic.
    template <typename T>
    T* registered(std::int32_t number, int location);

    // A free-standing label becomes a note of the diagram it was begun in.
    struct PendingNote {
        std::unique_ptr<Note> note;
        Diagram* diagram;
    };

    bool skipDiagrams_;
    Mechanism* currentMechanism_ = nullptr;
    std::vector<PendingNote> pendingNotes_;
};

template <typename T>
T* DiagramActions::diagramParent(ModelElement* parent, int location) {
    if (T* found = kindCast<T>(parent)) return found;
    reportUnexpectedView(parent, T::kKind.name, location);
    return nullptr;
}

template <typename T>
T* DiagramActions::diagramTarget(ModelElement* element, int location) {
    if (isPlaceholder(element)) return nullptr;
    return diagramParent<T>(element, location);
}

template <typename V, typename D>
ModelElement* DiagramActions::beginLine(const String& name, int location) {
    // Everything inside an ignored diagram is ignored too, silently.
    ModelElement* parent = topContext();
    if (isPlaceholder(parent)) return placeholder();
    D* diagram = diagramParent<D>(parent, location);
    if (diagram == nullptr) return placeholder();
    return &diagram->keepItem(std::make_unique<V>(name));
}

template <typename V, typename D>
ModelElement* DiagramActions::beginBox(const String& name, int location) {
    ModelElement* parent = topContext();
    if (isPlaceholder(parent)) return placeholder();
    D* diagram = diagramParent<D>(parent, location);
    if (diagram == nullptr) return placeholder();
    return &diagram->addView(std::make_unique<V>(name));
}

template <typename T>
T* DiagramActions::registered(std::int32_t number, int location) {
    // A number not registered before in this file names nothing: reported
    // like a view of the wrong kind, with an empty class name.
    return diagramParent<T>(idMap().lookup(number), location);
}

}  // namespace kelvane
