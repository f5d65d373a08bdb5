// Writers of mechanisms and of class, object and interaction diagrams.
#include "draft_writers.h"

namespace kelvane::modelgen {
namespace {

// Writes finished descriptions as nested objects through a TarvoWriter, adding little of its own
// beyond fixed sizes and the places of the notes. object() and list() open a level that one end()
// must close, key() comes before a nested value, and item() before each entry of a list. A view or
// mechanism is tagged with its number and others point to it with reference(), so the numbers in a
// description must agree with each other. countElement() is called for elements themselves, not
// for helper objects such as labels and compartments.
void writeNote(TarvoWriter& out, const NoteDraft& note, int x, int y) {
    out.countElement();
    out.item();
    // A NoteView holds its text in a nested ItemLabel and has a size, while a free label carries
    // the text directly. The tag here is unconditional, so such a note needs a number other than
    // 0.
    if (note.asNoteView) {
        out.object("NoteView");
        out.tag(note.number);
        out.key("location");
        out.point(x, y);
        out.key("label");
        out.object("ItemLabel");
        out.property("label", note.text);
        out.end();
        out.number("width", 300);
        out.number("height", 100);
        out.end();
        return;
    }
    out.object("Label");
    if (note.number) out.tag(note.number);
    out.key("location");
    out.point(x, y);
    out.property("label", note.text);
    out.end();
}

void writeNotes(TarvoWriter& out, const std::vector<NoteDraft>& notes) {
    // Notes stand in one column at x = 1200, 140 apart: the first three at y = 60, 200 and 340.
    int y = 60;
    for (const NoteDraft& note : notes) {
        writeNote(out, note, 1200, y);
        y += 140;
    }
}

const char* relationViewKeyword(RelationViewKind kind) {
    switch (kind) {
        case RelationViewKind::Has: return "HasView";
        case RelationViewKind::Import: return "ImportView";
        case RelationViewKind::Inherit: return "InheritView";
        case RelationViewKind::Instantiate: return "InstantiateView";
        case RelationViewKind::Metaclass: return "MetaclassView";
        case RelationViewKind::Association: return "AssociationView";
        case RelationViewKind::Uses: return "UsesView";
    }
    // The switch names every RelationViewKind, so only a value from outside the enumeration gets
    // here.
    return "HasView";
}

void writeBox(TarvoWriter& out, const BoxDraft& box) {
    out.countElement();
    out.item();
    switch (box.kind) {
        case BoxKind::Class: out.object("ClassView", box.classType, box.name); break;
        case BoxKind::Category: out.object("CategoryView", box.name); break;
        case BoxKind::UseCase: out.object("UseCaseView", box.name); break;
    }
    out.tag(box.number);
    // Empty for a box whose class or category has no known identifier; the property is then left
    // out rather than written empty.
    if (!box.shownQuid.empty()) out.property("quidu", box.shownQuid);
    out.key("location");
    out.point(box.x, box.y);
    if (!box.stereotype.empty()) {
        out.key("stereotype");
        out.object("SegLabel");
        out.property("label", "<<" + box.stereotype + ">>");
        out.end();
    }
    // Use-case views get neither size nor compartment.
    if (box.kind != BoxKind::UseCase) {
        out.number("width", 300);
        // Grows by 20 for each compartment line: four attributes and three operations make 60 +
        // 140 = 200.
        out.number("height", 60 + 20 * static_cast<int>(box.items.size()));
        out.key("compartment");
        out.object("Compartment");
        out.key("Parent_View");
        // Points back to the tag of the view that encloses the compartment, so it must be the same
        // number as above.
        out.reference(box.number);
        out.key("compartmentItems");
        out.list("Compartment");
        // Without lines the list is still written, just empty.
        for (const std::string& item : box.items) {
            out.item();
            out.string(item);
        }
        out.end();
        out.end();
    }
    out.end();
}

// client and supplier are written as they are, so they must be numbers of tagged views. The line's
// own tag is optional, and 0 leaves it out.
void writeRelationView(TarvoWriter& out, const RelationViewDraft& view) {
    out.countElement();
    out.item();
    out.object(relationViewKeyword(view.kind), view.name);
    if (view.number) out.tag(view.number);
    out.key("client");
    out.reference(view.client);
    out.key("supplier");
    out.reference(view.supplier);
    out.end();
}

// Leaves the item list open inside the diagram object. The caller therefore owes two end() calls,
// the first for the list and the second for the diagram.
void openItems(TarvoWriter& out) {
    out.key("items");
    out.list("diagram_item_list");
}

void writeObjectView(TarvoWriter& out, const ObjectViewDraft& view, bool interaction) {
    out.countElement();
    out.item();
    // interaction is tested first, so classInstance has no effect in an interaction diagram.
    out.object(interaction          ? "InterObjView"
               : view.classInstance ? "ClassInstanceView"
                                    : "ObjectView",
               view.name);
    out.tag(view.number);
    out.key("location");
    out.point(view.x, view.y);
    if (interaction) {
        out.number("icon_height", 80);
        out.number("icon_width", 60);
        out.number("height", 600);
    } else if (!view.classInstance) {
        out.key("label");
        out.object("ItemLabel");
        out.property("label", view.name);
        out.end();
        if (view.subobjects) out.number("subobjects", view.subobjects);
    }
    out.end();
}

}  // namespace

// Writes no item(), so the caller must already stand where an object may begin. Objects hold links
// and links hold messages; a link or message list without entries is left out together with its
// key, as are most empty properties.
void writeMechanism(TarvoWriter& out, const ScenarioDraft& draft) {
    out.countElement();
    out.object("Mechanism");
    // The mechanism_ref of the object and interaction diagrams refers to this tag, so their
    // mechanism field must hold the same number.
    out.tag(draft.number);
    out.key("logical_models");
    out.list("unit_reference_list");
    for (const ObjectDraft& object : draft.objects) {
        out.countElement();
        out.item();
        out.object("Object", object.name);
        out.property("quid", quidOf(object.key));
        if (!object.documentation.body.empty()) {
            out.key("documentation");
            out.text(Text{object.documentation.body, object.documentation.asLines});
        }
        // Unlike the optional properties around it, the class is written even when it is empty, as
        // is the supplier of a link.
        out.property("class", object.className);
        if (!object.persistence.empty()) out.property("persistence", object.persistence);
        if (object.multiple) out.flag("multi", true);
        if (!object.links.empty()) {
            out.key("collaborators");
            out.list("link_list");
            for (const LinkDraft& link : object.links) {
                out.countElement();
                out.item();
                out.object("Link");
                out.property("quid", quidOf(link.key));
                if (!link.label.empty()) out.property("label", link.label);
                out.property("supplier", link.supplier);
                if (!link.clientVisibility.empty())
                    out.property("client_visibility", link.clientVisibility);
                if (!link.supplierVisibility.empty())
                    out.property("supplier_visibility", link.supplierVisibility);
                if (!link.clientContainment.empty())
                    out.property("client_containment", link.clientContainment);
                if (!link.supplierContainment.empty())
                    out.property("supplier_containment", link.supplierContainment);
                if (!link.messages.empty()) {
                    out.key("messages");
                    out.list("Messages");
                    for (const MessageDraft& message : link.messages) {
                        out.countElement();
                        out.item();
                        out.object("Message", message.name);
                        out.property("quid", quidOf(message.key));
                        if (!message.documentation.empty())
                            out.property("documentation", message.documentation);
                        out.number("ordinal", message.ordinal);
                        if (!message.synchronization.empty())
                            out.property("synchronization", message.synchronization);
                        if (!message.frequency.empty())
                            out.property("frequency", message.frequency);
                        if (!message.direction.empty()) out.property("dir", message.direction);
                        out.end();
                    }
                    out.end();
                }
                out.end();
            }
            out.end();
        }
        out.end();
    }
    // Closes the unit_reference_list; the next end() closes the Mechanism.
    out.end();
    out.end();
}

// Returns with two levels open, the diagram and its item list, so closeClassDiagram must follow.
// Boxes, lines and notes in header are ignored here; they are written only by writeDiagramItems.
void openClassDiagram(TarvoWriter& out, const ClassDiagramDraft& header) {
    out.countElement();
    out.object(header.useCases ? "UseCaseDiagram" : "ClassDiagram", header.name);
    out.property("quid", quidOf(header.key));
    if (!header.title.empty()) out.property("title", header.title);
    out.number("zoom", 100);
    out.number("max_height", 28350);
    out.number("max_width", 21600);
    out.number("origin_x", 0);
    out.number("origin_y", 0);
    openItems(out);
}

// May be called several times between opening and closing, each time with another part of the
// items. Within a call the boxes come first, so their tags stand before the lines that refer to
// them.
void writeDiagramItems(TarvoWriter& out, const ClassDiagramDraft& items) {
    for (const BoxDraft& box : items.boxes) writeBox(out, box);
    for (const RelationViewDraft& view : items.relations) writeRelationView(out, view);
    writeNotes(out, items.notes);
}

void closeClassDiagram(TarvoWriter& out) {
    out.end();
    out.end();
}

void writeClassDiagram(TarvoWriter& out, const ClassDiagramDraft& draft) {
    openClassDiagram(out, draft);
    writeDiagramItems(out, draft);
    closeClassDiagram(out);
}

// Objects are written before links and links before messages, so each reference follows the tag it
// points to: a link names two object views, and a message names its link.
void writeObjectDiagram(TarvoWriter& out, const ObjectDiagramDraft& draft) {
    out.countElement();
    out.object("ObjectDiagram", draft.name);
    out.property("quid", quidOf(draft.key));
    out.property("title", draft.name);
    out.key("mechanism_ref");
    out.reference(draft.mechanism);
    openItems(out);
    for (const ObjectViewDraft& view : draft.objects) writeObjectView(out, view, false);
    for (const LinkViewDraft& link : draft.links) {
        out.countElement();
        out.item();
        // The parity of the key picks one of two keywords for the same content: key 7 gives
        // LinkView and key 8 gives ObjectRelView. The same key thus gives the same keyword each
        // time.
        out.object(link.key % 2 ? "LinkView" : "ObjectRelView", link.name);
        // Tagged without a test for 0, because messages refer to the link by this number.
        out.tag(link.number);
        out.key("client");
        out.reference(link.client);
        out.key("supplier");
        out.reference(link.supplier);
        out.end();
    }
    for (const MessageViewDraft& message : draft.messages) {
        out.countElement();
        out.item();
        out.object("MessView", message.name);
        if (message.number) out.tag(message.number);
        out.key("label");
        out.object("SegLabel");
        out.property("label", message.name);
        out.end();
        out.key("object_arc");
        out.reference(message.link);
        out.number("dir", message.direction);
        out.end();
    }
    writeNotes(out, draft.notes);
    out.end();
    out.end();
}

void writeInteractionDiagram(TarvoWriter& out, const InteractionDiagramDraft& draft) {
    out.countElement();
    out.object("InteractionDiagram", draft.name);
    out.property("quid", quidOf(draft.key));
    out.property("title", draft.name);
    out.key("mechanism_ref");
    out.reference(draft.mechanism);
    openItems(out);
    for (const ObjectViewDraft& view : draft.objects) writeObjectView(out, view, true);
    for (const InteractionMessageDraft& message : draft.messages) {
        out.countElement();
        out.item();
        // client and supplier are view numbers, so equal ones mean an object that sends to itself.
        // The view's name stays empty, as the text goes into the SegLabel below.
        out.object(message.client == message.supplier ? "SelfMessView" : "InterMessView", "");
        if (message.number) out.tag(message.number);
        out.key("label");
        out.object("SegLabel");
        out.property("label", message.label);
        out.end();
        out.key("client");
        out.reference(message.client);
        out.key("supplier");
        out.reference(message.supplier);
        out.number("ordinal", message.ordinal);
        out.end();
    }
    writeNotes(out, draft.notes);
    // Closes the item list opened by openItems; the next end() closes the diagram.
    out.end();
    out.end();
}

}  // namespace kelvane::modelgen
