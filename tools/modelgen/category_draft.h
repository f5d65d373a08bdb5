// The in-memory description of a category: its own properties, the imports it
// declares, and what it holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "diagram_draft.h"
#include "logical_draft.h"

namespace kelvane::modelgen {

struct ImportDraft {
    Key key = 0;
    std::string supplier;
    std::string supplierQuid;
};

struct CategoryDraft {
    Key key = 0;
    std::string name;
    Documentation documentation;
    std::string exportControl;
    bool global = false;
    std::vector<ImportDraft> imports;
    std::vector<ClassDraft> classes;
    std::vector<AssociationDraft> associations;
    std::optional<ScenarioDraft> scenario;
    std::optional<ClassDiagramDraft> classDiagram;
};

}  // namespace kelvane::modelgen
