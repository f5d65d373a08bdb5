// Writers of classes and their members, relationships and associations.
#include <string>

#include "draft_writers.h"

namespace kelvane::modelgen {
namespace {

// An empty body leaves the key out altogether, so `asLines` has an effect only when there is text.
// The key must come directly before the value it names.
void writeDocumentation(TarvoWriter& out, const Documentation& doc) {
    if (doc.body.empty()) return;
    out.key("documentation");
    out.text(Text{doc.body, doc.asLines});
}

// An empty string in a draft means the value is absent. Writers call `property` directly for what
// must appear even when empty, such as `quid` and `supplier`.
void optional(TarvoWriter& out, std::string_view key, const std::string& value) {
    if (!value.empty()) out.property(key, value);
}

// An absent draft writes nothing, but a present one writes its object even if all three texts in
// it are empty.
void writeSemantic(TarvoWriter& out, std::string_view key,
                   const std::optional<SemanticDraft>& draft) {
    if (!draft) return;
    out.key(key);
    out.object("Semantic_Info");
    if (!draft->pdl.empty()) {
        out.key("PDL");
        // The second field of `Text` is worked out from the content here, where
        // `writeDocumentation` takes it from the draft. "a" gives false, and "a" and "b" with a
        // newline between them give true.
        out.text(Text{draft->pdl, draft->pdl.find('\n') != std::string::npos});
    }
    optional(out, "documentation", draft->documentation);
    optional(out, "diagram_ref", draft->diagramRef);
    out.end();
}

// Serves both the parameters of an operation and the formals of a class. It writes neither key nor
// item, so the caller has to place the object first.
void writeParameter(TarvoWriter& out, const ParameterDraft& draft) {
    out.countElement();
    out.object("Parameter", draft.name);
    out.property("quid", quidOf(draft.key));
    optional(out, "type", draft.type);
    if (draft.isConst) out.flag("const", true);
    optional(out, "initv", draft.initialValue);
    optional(out, "documentation", draft.documentation);
    out.end();
}

// An empty vector writes no key and no list. Otherwise `item` precedes each object, and the final
// `end` closes the list, since `writeParameter` has already closed its own object.
void writeParameters(TarvoWriter& out, const std::vector<ParameterDraft>& parameters) {
    if (parameters.empty()) return;
    out.key("parameters");
    out.list("Parameters");
    for (const ParameterDraft& p : parameters) {
        out.item();
        writeParameter(out, p);
    }
    out.end();
}

void writeAttribute(TarvoWriter& out, const AttributeDraft& draft) {
    out.countElement();
    out.object("ClassAttribute", draft.name);
    out.property("quid", quidOf(draft.key));
    writeDocumentation(out, draft.documentation);
    optional(out, "type", draft.type);
    optional(out, "initv", draft.initialValue);
    optional(out, "exportControl", draft.access);
    optional(out, "Containment", draft.containment);
    // Flags are written only when true, so a missing flag stands for false.
    if (draft.isStatic) out.flag("static", true);
    if (draft.derived) out.flag("derived", true);
    out.end();
}

// The key is an argument because `writeClass` stores class members under "class_attributes" while
// `writeAssociation` stores the keys of a role under "keys". The list kind is the same for both.
void writeAttributes(TarvoWriter& out, const std::vector<AttributeDraft>& attributes,
                     std::string_view key) {
    if (attributes.empty()) return;
    out.key(key);
    out.list("class_attribute_list");
    for (const AttributeDraft& a : attributes) {
        out.item();
        writeAttribute(out, a);
    }
    out.end();
}

// The order of the calls is the order of the properties in the file, so moving a line changes the
// output even when the draft stays the same.
void writeOperation(TarvoWriter& out, const OperationDraft& draft) {
    out.countElement();
    out.object("Operation", draft.name);
    out.property("quid", quidOf(draft.key));
    writeDocumentation(out, draft.documentation);
    optional(out, "result", draft.result);
    if (!draft.visibility.empty()) {
        // Both keys set the access; files of the tool use either.
        if (draft.uid % 3 == 0) {
            // The choice rests on `uid` alone, so an operation keeps its form from pass to pass as
            // long as its `uid` stays the same. A `uid` of 6 comes here, while 7 and 8 take the
            // other branch.
            out.key("visibility");
            out.value("Visibility", draft.visibility);
        } else {
            out.property("opExportControl", draft.visibility);
        }
    }
    optional(out, "concurrency", draft.concurrency);
    out.number("uid", draft.uid);
    if (draft.isStatic) out.flag("static", true);
    if (draft.isConst) out.flag("const", true);
    if (draft.isVirtual) out.flag("virtual", true);
    if (draft.isAbstract) out.flag("abstract", true);
    optional(out, "protocol", draft.protocol);
    optional(out, "qualification", draft.qualification);
    optional(out, "exceptions", draft.exceptions);
    optional(out, "time_complexity", draft.timeComplexity);
    optional(out, "space", draft.space);
    writeSemantic(out, "pre_condition", draft.preCondition);
    writeSemantic(out, "semantics", draft.semantics);
    writeSemantic(out, "post_condition", draft.postCondition);
    writeParameters(out, draft.parameters);
    out.end();
}

// The return after the switch is reached only by a value outside the listed cases, and treats it
// like `Has`. A new kind needs a case here and also a call in `writeClass`, which picks
// relationships by kind.
const char* relationshipKeyword(RelationKind kind) {
    switch (kind) {
        case RelationKind::Has: return "Has_Relationship";
        case RelationKind::Uses: return "Uses_Relationship";
        case RelationKind::Inherit: return "Inheritance_Relationship";
        case RelationKind::Association: return "Association";
        case RelationKind::Instantiation: return "Instantiation_Relationship";
        case RelationKind::Meta: return "Metaclass_Relationship";
    }
    return "Has_Relationship";
}

// Unlike `optional`, this writes a value tagged "cardinality" and not a plain property. Empty
// again means absent.
void cardinality(TarvoWriter& out, std::string_view key, const std::string& value) {
    if (value.empty()) return;
    out.key(key);
    out.value("cardinality", value);
}

// Writes the bare object without key or item, because it serves both as a list item and as the
// direct value of a key. The supplier name is written even when empty, its quid only when there is
// one.
void writeRelationshipObject(TarvoWriter& out, const RelationshipDraft& draft) {
    out.countElement();
    out.object(relationshipKeyword(draft.kind));
    out.property("quid", quidOf(draft.key));
    optional(out, "documentation", draft.documentation);
    optional(out, "label", draft.label);
    out.property("supplier", draft.supplier);
    optional(out, "quidu", draft.supplierQuid);
    cardinality(out, "client_cardinality", draft.clientCardinality);
    cardinality(out, "supplier_cardinality", draft.supplierCardinality);
    optional(out, "Containment", draft.containment);
    optional(out, "exportControl", draft.access);
    if (draft.isStatic) out.flag("static", true);
    if (draft.friendship) out.flag("friend", true);
    if (draft.isVirtual) out.flag("virtual", true);
    out.end();
}

// Picks the relationships of one kind out of the mixed vector, keeping their order. For Has, Uses,
// Has, a call for `Has` writes one list with the first and third.
void writeRelationshipList(TarvoWriter& out, const ClassDraft& draft, RelationKind kind,
                           std::string_view key, std::string_view listKind) {
    bool opened = false;
    for (const RelationshipDraft& r : draft.relationships) {
        if (r.kind != kind) continue;
        // The list is opened at the first match, so a class with no relationship of this kind gets
        // neither key nor empty list. `opened` also decides whether there is a list to end.
        if (!opened) {
            out.key(key);
            out.list(listKind);
            opened = true;
        }
        out.item();
        writeRelationshipObject(out, r);
    }
    if (opened) out.end();
}

// The key holds one object and not a list, so the first relationship of the kind is written and
// the search stops.
void writeSingleRelationship(TarvoWriter& out, const ClassDraft& draft, RelationKind kind,
                             std::string_view key) {
    for (const RelationshipDraft& r : draft.relationships) {
        if (r.kind != kind) continue;
        out.key(key);
        writeRelationshipObject(out, r);
        return;
    }
}

}  // namespace

// Gives other files access to the local writer. The caller must have written a key or begun an
// item.
void writeRelationship(TarvoWriter& out, const RelationshipDraft& draft) {
    writeRelationshipObject(out, draft);
}

// Calls itself for nested classes, so the depth of the draft is the depth of the recursion. The
// caller supplies the key or item, as the loop over `nested` does.
void writeClass(TarvoWriter& out, const ClassDraft& draft) {
    out.countElement();
    out.object(classKeyword(draft.kind), draft.name);
    out.property("quid", quidOf(draft.key));
    writeDocumentation(out, draft.documentation);
    optional(out, "stereotype", draft.stereotype);
    optional(out, "exportControl", draft.exportControl);
    optional(out, "persistence", draft.persistence);
    optional(out, "concurrency", draft.concurrency);
    cardinality(out, "cardinality", draft.cardinality);
    if (draft.isAbstract) out.flag("abstract", true);
    optional(out, "space", draft.space);
    optional(out, "module", draft.module);
    if (draft.nonClass) out.flag("nonclass", true);
    optional(out, "nonclassname", draft.nonClassName);
    writeParameters(out, draft.formals);
    // The relationships lie in one vector and are spread over keys by kind in the calls from here
    // on. The order of these calls, not the order in the draft, sets the order of kinds in the
    // file.
    writeSingleRelationship(out, draft, RelationKind::Instantiation, "instantiation_relationship");
    writeSingleRelationship(out, draft, RelationKind::Meta, "metaclass");
    writeRelationshipList(out, draft, RelationKind::Inherit, "superclasses",
                          "inheritance_relationship_list");
    writeRelationshipList(out, draft, RelationKind::Has, "fields", "has_relationship_list");
    writeRelationshipList(out, draft, RelationKind::Uses, "used_nodes", "uses_relationship_list");
    writeRelationshipList(out, draft, RelationKind::Association, "collaborators",
                          "association_list");
    writeAttributes(out, draft.attributes, "class_attributes");
    // The list is opened only for a non-empty vector, so a class without operations has no
    // "operations" key.
    if (!draft.operations.empty()) {
        out.key("operations");
        out.list("Operations");
        for (const OperationDraft& o : draft.operations) {
            out.item();
            writeOperation(out, o);
        }
        out.end();
    }
    if (!draft.nested.empty()) {
        out.key("nestedClasses");
        out.list("nestedClasses");
        for (const ClassDraft& c : draft.nested) {
            out.item();
            // The nested call counts its own class, so nothing is counted here.
            writeClass(out, c);
        }
        out.end();
    }
    out.end();
}

// Takes a `ClassDraft` but writes only the part that applies to a use case. Attributes,
// operations, nested classes and relationships other than `Inherit` are not written, even if the
// draft holds them.
void writeUseCase(TarvoWriter& out, const ClassDraft& draft) {
    out.countElement();
    out.object("UseCase", draft.name);
    out.property("quid", quidOf(draft.key));
    writeDocumentation(out, draft.documentation);
    optional(out, "rank", draft.rank);
    if (draft.isAbstract) out.flag("abstract", true);
    writeRelationshipList(out, draft, RelationKind::Inherit, "superclasses",
                          "inheritance_relationship_list");
    out.end();
}

void writeAssociation(TarvoWriter& out, const AssociationDraft& draft) {
    out.countElement();
    // An association without a name still gets one in the file, the marker "$UNNAMED$". The
    // explicit `string_view` gives both branches of the conditional one type.
    out.object("Association", draft.name.empty() ? std::string_view("$UNNAMED$") : draft.name);
    out.property("quid", quidOf(draft.key));
    writeDocumentation(out, draft.documentation);
    optional(out, "AssociationClass", draft.associationClass);
    if (draft.derived) out.flag("derived", true);
    optional(out, "Constraints", draft.constraints);
    // The key and the list are written even without roles, unlike the lists of a class.
    out.key("roles");
    out.list("role_list");
    for (const RoleDraft& role : draft.roles) {
        // Roles count as elements of their own: an association with two roles and no role keys
        // adds three to the count.
        out.countElement();
        out.item();
        out.object("Role", role.name.empty() ? std::string_view("$UNNAMED$") : role.name);
        out.property("quid", quidOf(role.key));
        out.property("supplier", role.supplier);
        out.key("client_cardinality");
        // Not interchangeable with `cardinality`: this writes the value even when it is empty, and
        // the tag starts with a capital letter.
        out.value("Cardinality", role.cardinality);
        optional(out, "Containment", role.containment);
        optional(out, "Constraints", role.constraints);
        if (role.navigable) out.flag("is_navigable", true);
        if (role.aggregate) out.flag("is_aggregate", true);
        writeAttributes(out, role.keys, "keys");
        out.end();
    }
    // The first `end` closes the role list, the second the association.
    out.end();
    out.end();
}

}  // namespace kelvane::modelgen
