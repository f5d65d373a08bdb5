#include "reader/keywords.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "reader/token_source.h"

namespace kelvane {
namespace {

// Byte order: upper-case letters, then '_', then lower-case letters.
constexpr std::array<std::string_view, kKeywordCount> kKeywords = {
    "Access_Specifier", "ActionTime", "AssocAttachView", "AssocConstraintView", "Association",
    "AssociationClass", "AssociationView", "AssociationViewNew", "AttachView", "Attribute",
    "Attribute_Name", "Attribute_Set", "Cardinality", "CategoryView", "Child_Classes", "Class",
    "ClassAttribute", "ClassDiagram", "ClassInstanceView", "ClassView", "Class_Category",
    "Class_Diagram", "Class_Utility", "Compartment", "ConnectionView", "Connection_Relationship",
    "Constraints", "Containment", "Contains_Diagram_Arc", "Contains_Relationship", "Control_Status",
    "DataFlowView", "DependencyView", "Dependency_Relationship", "Design", "Device", "DeviceView",
    "Diagram_Node_Kind", "Event", "FALSE", "Focus_Dest", "Focus_Entry", "Focus_Of_Control",
    "Focus_Src", "Font", "Friend_Declaration", "HasView", "Has_Relationship", "ImportView",
    "IncludeAttribute", "IncludeOperation", "InheritTreeView", "InheritView",
    "Inheritance_Diagram_Arc", "Inheritance_Relationship", "InstantiateView", "Instantiated_Class",
    "Instantiated_Class_Utility", "Instantiation_Diagram_Arc", "Instantiation_Relationship",
    "InterMessView", "InterObjView", "InteractionDiagram", "ItemLabel", "Kalm_Project", "Label",
    "Link", "LinkSelfView", "LinkView", "Lx_Name_Error", "Lx_Simple_Name_Error", "Mechanism",
    "MessView", "Message", "Message_Node_Diagram_Item", "Messages", "Metaclass", "MetaclassView",
    "Metaclass_Diagram_Arc", "Metaclass_Relationship", "ModView", "ModVisView", "Module_Diagram",
    "Module_Visibility_Relationship", "Nested", "Node_Diagram_Item", "NoteView", "Null", "Object",
    "ObjectDiagram", "ObjectRelView", "ObjectView", "Object_Diagram", "Object_Diagram_Arc",
    "Object_Relationship", "Object_Visibility", "Operation", "Operations", "PDL", "Parameter",
    "Parameterized_Class", "Parameterized_Class_Utility", "Parameters", "Parent_View", "Pixels",
    "Placement", "Point", "Points", "Process", "Process_Diagram", "Processes", "Processor",
    "ProcessorView", "ProcsNDevs", "Properties", "Role", "RoleView", "RoleViews",
    "Root_Class_Category", "SegLabel", "SelfMessView", "SelfObjectRelView", "SelfTransView",
    "Semantic_Info", "State", "StateView", "State_Diagram", "State_Machine", "State_Transition",
    "States", "SubSysView", "SubSystem", "SuppressAttribute", "SuppressOperation",
    "Synchronization", "TRUE", "Tarvo", "Text", "TierView", "Tier_Diagram", "TransView",
    "UndefinedView", "Unspecified_Diagram_Arc", "Unspecified_Relationship", "Usage_Method",
    "UseCase", "UseCaseDiagram", "UseCaseView", "UsesView", "Uses_Relationship",
    "Using_Diagram_Arc", "Using_Relationship", "Visibility", "Visibility_Relationship", "_brand",
    "_contents_only", "_dbname", "_written", "abstract", "access", "action", "action_list",
    "actions", "anchor", "anchor_loc", "annotation", "association_list", "attributes", "autoResize",
    "bidirectional", "bold", "bottomMargin", "boxed", "cardinality", "category", "characteristics",
    "child_classes", "class", "class_attribute_list", "class_attributes", "client",
    "client_cardinality", "client_cardinality_location", "client_containment",
    "client_usage_method", "client_visibility", "clipIconLabels", "collaborators", "color",
    "compartment", "compartmentItems", "concurrency", "condition", "connection_list", "connections",
    "const", "contains_relationship_list", "control_status", "declarations", "defaultFont",
    "default_color", "defaults", "dependency_list", "derived", "diagram_item_list", "diagram_ref",
    "dir", "documentation", "domain", "drawSupplier", "enum", "exceptions", "exportControl",
    "external_doc", "external_doc_list", "external_doc_path", "external_doc_url", "external_docs",
    "face", "false", "fields", "file_name", "font", "frequency", "friend",
    "friend_declaration_list", "friends", "from_outside", "global", "gridX", "gridY",
    "has_relationship_list", "height", "hidden", "icon", "icon_height", "icon_width",
    "icon_y_offset", "identifier", "inheritance_relationship_list", "initv",
    "instantiation_relationship", "is_aggregate", "is_loaded", "is_navigable", "is_principal",
    "is_unit", "italics", "item_kind", "items", "its_location", "justify", "keys", "label",
    "label_location", "leftMargin", "line_style", "link_list", "list", "location", "logical_models",
    "logical_presentations", "max_height", "max_width", "mechanism_ref", "messages", "metaclass",
    "module", "multi", "name", "name_location", "nestedClasses", "nlines", "node_name", "nonclass",
    "nonclassname", "notation", "object", "object_arc", "object_relationship_list",
    "opExportControl", "operations", "operator", "ordinal", "orientation", "origin",
    "origin_attachment", "origin_x", "origin_y", "pageOverlap", "parameters", "part", "path",
    "pctDist", "persistence", "phase", "physical_models", "physical_presentations", "placement",
    "post_condition", "pre_condition", "priority", "process_structure", "processes", "properties",
    "protocol", "qualification", "qualified_name", "quid", "quidu", "rank", "result", "reversed",
    "rightMargin", "role_list", "roles", "roleview_list", "root_category", "root_subsystem",
    "root_usecase_package", "scheduling", "semantics", "sendEvent", "sequence", "showClassOfObject",
    "showMessageNum", "size", "snapToGrid", "space", "statediagram", "statemachine", "states",
    "static", "stereotype", "strike", "string", "subobjects", "subsystem", "superclasses",
    "supplier", "supplier_cardinality", "supplier_cardinality_location", "supplier_containment",
    "supplier_is_device", "supplier_is_spec", "supplier_is_subsystem", "supplier_usage_method",
    "supplier_visibility", "synchronization", "target", "terminal_attachment", "terminus",
    "time_complexity", "title", "to_outside", "tool", "topMargin", "transition_list", "transitions",
    "true", "type", "uid", "underline", "unit_reference_list", "unspecified_relationship_list",
    "usage_method", "used_components", "used_nodes", "uses_relationship_list",
    "using_relationship_list", "value", "version", "vertices", "virtual", "visibility",
    "visibility_relationship_list", "visible_categories", "visible_module_list", "visible_modules",
    "when", "width", "x_coord", "x_offset", "y_coord", "y_offset", "zoom",
};

constexpr bool strictlyAscending() {
    for (std::size_t i = 1; i < kKeywords.size(); ++i) {
        if (!(kKeywords[i - 1] < kKeywords[i])) return false;
    }
    return true;
}
static_assert(strictlyAscending(), "the keyword search needs a strictly ascending table");

constexpr std::size_t longestKeyword() {
    std::size_t longest = 0;
    for (auto k : kKeywords) longest = k.size() > longest ? k.size() : longest;
    return longest;
}
static_assert(longestKeyword() == kMaxKeywordLength);

// The scanner looks up every identifier, so the table is hashed into an
// open-addressed table built at compile time. The hash samples the length and
// three bytes; its factors were chosen so that no keyword is more than three
// probes from its slot.
constexpr std::uint32_t hashBytes(std::string_view text) {
    const std::size_t n = text.size();
    if (n == 0) return 0;
    const auto at = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])); };
    return static_cast<std::uint32_t>(n) * 3539u + at(0) * 2391u + at(n - 1) * 2376u + at(n / 2) * 992u;
}

constexpr std::size_t kSlotCount = 1024;
constexpr std::uint16_t kEmptySlot = 0xFFFF;
static_assert(kSlotCount >= 2 * kKeywordCount);

constexpr std::array<std::uint16_t, kSlotCount> makeSlots() {
    std::array<std::uint16_t, kSlotCount> slots{};
    for (auto& slot : slots) slot = kEmptySlot;
    for (std::size_t position = 0; position < kKeywords.size(); ++position) {
        std::size_t slot = hashBytes(kKeywords[position]) & (kSlotCount - 1);
        while (slots[slot] != kEmptySlot) slot = (slot + 1) & (kSlotCount - 1);
        slots[slot] = static_cast<std::uint16_t>(position);
    }
    return slots;
}

constexpr std::array<std::uint16_t, kSlotCount> kSlots = makeSlots();

}  // namespace

std::string_view keywordText(int position) {
    return kKeywords[static_cast<std::size_t>(position)];
}

int keywordCode(std::string_view identifier) {
    if (identifier.size() > kMaxKeywordLength) return kOther;
    for (std::size_t slot = hashBytes(identifier) & (kSlotCount - 1);;
         slot = (slot + 1) & (kSlotCount - 1)) {
        const std::uint16_t position = kSlots[slot];
        if (position == kEmptySlot) return kOther;
        const std::string_view keyword = kKeywords[position];
        if (keyword.size() == identifier.size() &&
            std::equal(keyword.begin(), keyword.end(), identifier.begin()))
            return kFirstKeyword + position;
    }
}

}  // namespace kelvane
