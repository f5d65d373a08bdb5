// The in-memory description of the logical model elements the generator
// writes. A revision edits these descriptions; the writers turn them into text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "element_key.h"

namespace kelvane::modelgen {

struct Documentation {
    std::string body;
    // Written as a run of `|` lines (body holds line feeds) instead of a string.
    bool asLines = false;
};

struct SemanticDraft {
    std::string pdl;
    std::string documentation;
    std::string diagramRef;
};

struct ParameterDraft {
    Key key = 0;
    std::string name;
    std::string type;
    std::string initialValue;
    std::string documentation;
    bool isConst = false;
};

struct AttributeDraft {
    Key key = 0;
    std::string name;
    std::string type;
    std::string initialValue;
    std::string access;
    std::string containment;
    Documentation documentation;
    bool isStatic = false;
    bool derived = false;
};

struct OperationDraft {
    Key key = 0;
    std::string name;
    Documentation documentation;
    std::string result;
    std::string visibility;
    std::string concurrency;
    std::string protocol;
    std::string qualification;
    std::string exceptions;
    std::string timeComplexity;
    std::string space;
    int uid = 0;
    bool isStatic = false;
    bool isConst = false;
    bool isVirtual = false;
    bool isAbstract = false;
    std::optional<SemanticDraft> preCondition;
    std::optional<SemanticDraft> semantics;
    std::optional<SemanticDraft> postCondition;
    std::vector<ParameterDraft> parameters;
};

enum class RelationKind { Has, Uses, Inherit, Association, Instantiation, Meta };

struct RelationshipDraft {
    Key key = 0;
    RelationKind kind = RelationKind::Has;
    std::string label;
    std::string supplier;
    std::string supplierQuid;
    std::string clientCardinality;
    std::string supplierCardinality;
    std::string containment;
    std::string access;
    std::string documentation;
    bool isStatic = false;
    bool friendship = false;
    bool isVirtual = false;
};

enum class ClassKind {
    Class,
    ClassUtility,
    ParameterizedClass,
    ParameterizedClassUtility,
    InstantiatedClass,
    InstantiatedClassUtility,
    Metaclass,
    UseCase
};

struct ClassDraft {
    Key key = 0;
    ClassKind kind = ClassKind::Class;
    std::string name;
    Documentation documentation;
    std::string stereotype;
    std::string exportControl;
    std::string persistence;
    std::string concurrency;
    std::string cardinality;
    std::string space;
    std::string module;
    std::string nonClassName;
    std::string rank;  // use cases only
    bool isAbstract = false;
    bool nonClass = false;
    std::vector<ParameterDraft> formals;
    std::vector<AttributeDraft> attributes;
    std::vector<OperationDraft> operations;
    std::vector<RelationshipDraft> relationships;
    std::vector<ClassDraft> nested;
};

struct RoleDraft {
    Key key = 0;
    std::string name;
    std::string supplier;
    std::string cardinality;
    std::string containment;
    std::string constraints;
    bool navigable = false;
    bool aggregate = false;
    std::vector<AttributeDraft> keys;
};

struct AssociationDraft {
    Key key = 0;
    std::string name;  // empty: written as "$UNNAMED$"
    Documentation documentation;
    std::string constraints;
    std::string associationClass;
    bool derived = false;
    std::vector<RoleDraft> roles;
};

// The tag names of the kinds as the model file spells them.
const char* classKeyword(ClassKind kind);
// The class type name a class view gives as its first text.
const char* classTypeName(ClassKind kind);
// Meta and instantiation relationships are checked against their supplier's
// kind when read, so classes that carry them, or are the target of one, stay
// in their place.
bool isSupplierChecked(ClassKind kind);

}  // namespace kelvane::modelgen
