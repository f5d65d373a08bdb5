/*
 * Maps each class kind to two spellings, one for the object's tag and one for a view's type text,
 * and picks out the kinds that must stay in place. The two tables differ and cannot be swapped: a
 * class utility is Class_Utility in the first and ClassUtility in the second.
 */
#include "logical_draft.h"

namespace kelvane::modelgen {

const char* classKeyword(ClassKind kind) {
    switch (kind) {
        case ClassKind::Class: return "Class";
        case ClassKind::ClassUtility: return "Class_Utility";
        case ClassKind::ParameterizedClass: return "Parameterized_Class";
        case ClassKind::ParameterizedClassUtility: return "Parameterized_Class_Utility";
        case ClassKind::InstantiatedClass: return "Instantiated_Class";
        case ClassKind::InstantiatedClassUtility: return "Instantiated_Class_Utility";
        case ClassKind::Metaclass: return "Metaclass";
        case ClassKind::UseCase: return "UseCase";
    }
    // Reached only by a value outside the enumeration; without a default label, a compiler can
    // warn when a new kind has no case.
    return "Class";
}

const char* classTypeName(ClassKind kind) {
    switch (kind) {
        case ClassKind::Class: return "Class";
        case ClassKind::ClassUtility: return "ClassUtility";
        case ClassKind::ParameterizedClass: return "ParameterizedClass";
        case ClassKind::ParameterizedClassUtility: return "ParameterizedClassUtility";
        case ClassKind::InstantiatedClass: return "InstantiatedClass";
        case ClassKind::InstantiatedClassUtility: return "InstantiatedClassUtility";
        case ClassKind::Metaclass: return "MetaClass";
        case ClassKind::UseCase: return "Class";
    }
    return "Class";
}

bool isSupplierChecked(ClassKind kind) {
    return kind == ClassKind::ParameterizedClass || kind == ClassKind::ParameterizedClassUtility ||
           kind == ClassKind::Metaclass;
}

}  // namespace kelvane::modelgen
