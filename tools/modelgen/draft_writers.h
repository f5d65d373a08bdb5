// Turn element descriptions into model notation, one writer per kind of object.
#pragma once

#include <span>

#include "category_draft.h"
#include "diagram_draft.h"
#include "logical_draft.h"
#include "tarvo_writer.h"

namespace kelvane::modelgen {

// Each writes one object at the current position (after a key or item()).
void writeClass(TarvoWriter& out, const ClassDraft& draft);
void writeUseCase(TarvoWriter& out, const ClassDraft& draft);
void writeAssociation(TarvoWriter& out, const AssociationDraft& draft);
void writeRelationship(TarvoWriter& out, const RelationshipDraft& draft);
void writeMechanism(TarvoWriter& out, const ScenarioDraft& draft);
void writeClassDiagram(TarvoWriter& out, const ClassDiagramDraft& draft);
void writeObjectDiagram(TarvoWriter& out, const ObjectDiagramDraft& draft);
void writeInteractionDiagram(TarvoWriter& out, const InteractionDiagramDraft& draft);

// A class diagram written in pieces, for diagrams too large to describe at once.
void openClassDiagram(TarvoWriter& out, const ClassDiagramDraft& header);
void writeDiagramItems(TarvoWriter& out, const ClassDiagramDraft& items);
void closeClassDiagram(TarvoWriter& out);

// A category written in pieces, so that nested categories and long runs of
// classes can be streamed between them:
//   openCategory, [openModels, items..., closeList], [openPresentations, items..., closeList],
//   closeCategory.
void openCategory(TarvoWriter& out, const CategoryDraft& draft);
void openModels(TarvoWriter& out);
void openPresentations(TarvoWriter& out);
void closeList(TarvoWriter& out);
void closeCategory(TarvoWriter& out);
// The classes, associations and mechanism of `draft`, each as an item of the open model list.
void writeModelItems(TarvoWriter& out, const CategoryDraft& draft);
// Its class, object and interaction diagrams as items of the open presentation list.
void writePresentationItems(TarvoWriter& out, const CategoryDraft& draft);
bool hasPresentations(const CategoryDraft& draft);
// A whole category without nested categories.
void writeCategory(TarvoWriter& out, const CategoryDraft& draft);

}  // namespace kelvane::modelgen
