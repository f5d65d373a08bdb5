// Writers of categories, in pieces that nested content can be streamed between.
#include "draft_writers.h"

namespace kelvane::modelgen {

// Leaves the category object open so that lists can be written into it; closeCategory() must
// follow. It writes no item mark, so a caller placing the category in a list calls out.item()
// first.
void openCategory(TarvoWriter& out, const CategoryDraft& draft) {
    out.countElement();
    out.object("Class_Category", draft.name);
    out.property("quid", quidOf(draft.key));
    if (!draft.documentation.body.empty()) {
        out.key("documentation");
        out.text(Text{draft.documentation.body, draft.documentation.asLines});
    }
    if (!draft.exportControl.empty()) out.property("exportControl", draft.exportControl);
    if (draft.global) out.flag("global", true);
    // The list is left out when there are no imports. Each import closes its own object, and the
    // end() after the loop closes the list.
    if (!draft.imports.empty()) {
        out.key("visible_categories");
        out.list("visibility_relationship_list");
        for (const ImportDraft& import : draft.imports) {
            out.countElement();
            out.item();
            out.object("Visibility_Relationship");
            out.property("quid", quidOf(import.key));
            out.property("supplier", import.supplier);
            if (!import.supplierQuid.empty()) out.property("quidu", import.supplierQuid);
            out.end();
        }
        out.end();
    }
}

// Opens a list that stays open for the items; each needs out.item() before it, and closeList()
// must come before closeCategory().
void openModels(TarvoWriter& out) {
    out.key("logical_models");
    out.list("unit_reference_list");
}

void openPresentations(TarvoWriter& out) {
    out.key("logical_presentations");
    out.list("unit_reference_list");
}

void closeList(TarvoWriter& out) { out.end(); }

void closeCategory(TarvoWriter& out) { out.end(); }

void writeModelItems(TarvoWriter& out, const CategoryDraft& draft) {
    for (const ClassDraft& c : draft.classes) {
        out.item();
        if (c.kind == ClassKind::UseCase)
            writeUseCase(out, c);
        else
            writeClass(out, c);
    }
    for (const AssociationDraft& a : draft.associations) {
        out.item();
        writeAssociation(out, a);
    }
    // A scenario is split over both lists: its mechanism goes here, its two diagrams go to
    // writePresentationItems().
    if (draft.scenario) {
        out.item();
        writeMechanism(out, *draft.scenario);
    }
}

// A scenario alone is enough, since it brings an object diagram and an interaction diagram.
bool hasPresentations(const CategoryDraft& draft) { return draft.classDiagram || draft.scenario; }

void writePresentationItems(TarvoWriter& out, const CategoryDraft& draft) {
    if (draft.classDiagram) {
        out.item();
        writeClassDiagram(out, *draft.classDiagram);
    }
    if (draft.scenario) {
        out.item();
        writeObjectDiagram(out, draft.scenario->objectDiagram);
        out.item();
        writeInteractionDiagram(out, draft.scenario->interactionDiagram);
    }
}

void writeCategory(TarvoWriter& out, const CategoryDraft& draft) {
    openCategory(out, draft);
    // This condition must name everything writeModelItems() can write. A new sort of item missing
    // here would be dropped from a category that holds nothing else, while an unneeded list would
    // be written empty.
    if (!draft.classes.empty() || !draft.associations.empty() || draft.scenario) {
        openModels(out);
        writeModelItems(out, draft);
        closeList(out);
    }
    if (hasPresentations(draft)) {
        openPresentations(out);
        writePresentationItems(out, draft);
        closeList(out);
    }
    closeCategory(out);
}

}  // namespace kelvane::modelgen
