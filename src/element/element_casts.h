// Downcasts by kind, one per element class: the argument as that class, or null
// when it is of another kind. A class need only be complete where it is cast to.
#pragma once

#include "element/model_element.h"

namespace kelvane {

// Turns a pointer to some element into a pointer to a specific class by asking the element for its
// kind tag at run time. Each function forwards to kindCast, which returns null for a null argument
// or when isKind does not find the target's tag on the chain of base links, and otherwise casts by
// way of ModelElement. The result points at the same element and keeps its constness, so ownership
// does not change. The forward declarations suffice here because a function template's body is
// instantiated only when it is used.
class SemanticInfo;
class Mechanism;
class Relationship;
class HasRel;
class InheritRel;
class UsesRel;
class MetaRel;
class AssociationRel;
class InstantiationRel;
class ImportRel;
class LinkClassRel;
class Role;
class Link;
class RefObject;
class CrossRefObject;
class Category;
class Class;
class Object;
class Association;
class Operation;
class Parameter;
class Attribute;
class Message;
class Diagram;
class ClassDiagram;
class ObjectDiagram;
class InteractionDiagram;
class View;
class ComponentView;
class ListedComponentView;
class ClassIcon;
class CategoryIcon;
class ObjectIcon;
class ClassInstanceIcon;
class IObjectIcon;
class Note;
class RelationView;
class HasRelIcon;
class ImportRelIcon;
class InheritRelIcon;
class InstantiationRelIcon;
class MetaRelIcon;
class AssociationIcon;
class UsesRelIcon;
class IMessageIcon;
class LinkIcon;
class MessageIcon;

// Usable with this header alone, since model_element.h defines ModelObject. A Token gives null:
// its chain runs from Token straight to ModelElement and never passes through ModelObject.
template <ElementPointee E>
auto asModelObject(E* e) { return kindCast<ModelObject>(e); }
template <ElementPointee E>
auto asToken(E* e) { return kindCast<Token>(e); }
template <ElementPointee E>
auto asSemanticInfo(E* e) { return kindCast<SemanticInfo>(e); }
template <ElementPointee E>
auto asMechanism(E* e) { return kindCast<Mechanism>(e); }
// A cast to a base class also accepts classes derived from it, because isKind follows the base
// links upward. In a series of tests, try the more derived class first, or the base test will
// catch its elements.
template <ElementPointee E>
auto asRelationship(E* e) { return kindCast<Relationship>(e); }
template <ElementPointee E>
auto asHasRel(E* e) { return kindCast<HasRel>(e); }
template <ElementPointee E>
auto asInheritRel(E* e) { return kindCast<InheritRel>(e); }
template <ElementPointee E>
auto asUsesRel(E* e) { return kindCast<UsesRel>(e); }
template <ElementPointee E>
auto asMetaRel(E* e) { return kindCast<MetaRel>(e); }
template <ElementPointee E>
auto asAssociationRel(E* e) { return kindCast<AssociationRel>(e); }
template <ElementPointee E>
auto asInstantiationRel(E* e) { return kindCast<InstantiationRel>(e); }
template <ElementPointee E>
auto asImportRel(E* e) { return kindCast<ImportRel>(e); }
template <ElementPointee E>
auto asLinkClassRel(E* e) { return kindCast<LinkClassRel>(e); }
template <ElementPointee E>
auto asRole(E* e) { return kindCast<Role>(e); }
template <ElementPointee E>
auto asLink(E* e) { return kindCast<Link>(e); }
template <ElementPointee E>
auto asRefObject(E* e) { return kindCast<RefObject>(e); }
template <ElementPointee E>
auto asCrossRefObject(E* e) { return kindCast<CrossRefObject>(e); }
template <ElementPointee E>
auto asCategory(E* e) { return kindCast<Category>(e); }
// The test does not look at className(), which for a class reports its class type, such as
// "MetaClass". The tag is the same whatever the class type, so the cast does not depend on it.
template <ElementPointee E>
auto asClass(E* e) { return kindCast<Class>(e); }
template <ElementPointee E>
auto asObject(E* e) { return kindCast<Object>(e); }
// Two classes share the name "Association", so comparing name text could confuse them. The tags
// are compared by address, which keeps this cast and asAssociationRel distinct.
template <ElementPointee E>
auto asAssociation(E* e) { return kindCast<Association>(e); }
template <ElementPointee E>
auto asOperation(E* e) { return kindCast<Operation>(e); }
template <ElementPointee E>
auto asParameter(E* e) { return kindCast<Parameter>(e); }
template <ElementPointee E>
auto asAttribute(E* e) { return kindCast<Attribute>(e); }
template <ElementPointee E>
auto asMessage(E* e) { return kindCast<Message>(e); }
template <ElementPointee E>
auto asDiagram(E* e) { return kindCast<Diagram>(e); }
template <ElementPointee E>
auto asClassDiagram(E* e) { return kindCast<ClassDiagram>(e); }
template <ElementPointee E>
auto asObjectDiagram(E* e) { return kindCast<ObjectDiagram>(e); }
template <ElementPointee E>
auto asInteractionDiagram(E* e) { return kindCast<InteractionDiagram>(e); }
// The argument's static type may be unrelated to the target, because kindCast goes up to
// ModelElement before coming down. A direct static_cast between two sibling classes would not
// compile.
template <ElementPointee E>
auto asView(E* e) { return kindCast<View>(e); }
template <ElementPointee E>
auto asComponentView(E* e) { return kindCast<ComponentView>(e); }
template <ElementPointee E>
auto asListedComponentView(E* e) { return kindCast<ListedComponentView>(e); }
template <ElementPointee E>
auto asClassIcon(E* e) { return kindCast<ClassIcon>(e); }
template <ElementPointee E>
auto asCategoryIcon(E* e) { return kindCast<CategoryIcon>(e); }
template <ElementPointee E>
auto asObjectIcon(E* e) { return kindCast<ObjectIcon>(e); }
template <ElementPointee E>
auto asClassInstanceIcon(E* e) { return kindCast<ClassInstanceIcon>(e); }
template <ElementPointee E>
auto asIObjectIcon(E* e) { return kindCast<IObjectIcon>(e); }
template <ElementPointee E>
auto asNote(E* e) { return kindCast<Note>(e); }
template <ElementPointee E>
auto asRelationView(E* e) { return kindCast<RelationView>(e); }
template <ElementPointee E>
auto asHasRelIcon(E* e) { return kindCast<HasRelIcon>(e); }
template <ElementPointee E>
auto asImportRelIcon(E* e) { return kindCast<ImportRelIcon>(e); }
template <ElementPointee E>
auto asInheritRelIcon(E* e) { return kindCast<InheritRelIcon>(e); }
template <ElementPointee E>
auto asInstantiationRelIcon(E* e) { return kindCast<InstantiationRelIcon>(e); }
template <ElementPointee E>
auto asMetaRelIcon(E* e) { return kindCast<MetaRelIcon>(e); }
template <ElementPointee E>
auto asAssociationIcon(E* e) { return kindCast<AssociationIcon>(e); }
template <ElementPointee E>
auto asUsesRelIcon(E* e) { return kindCast<UsesRelIcon>(e); }
template <ElementPointee E>
auto asIMessageIcon(E* e) { return kindCast<IMessageIcon>(e); }
template <ElementPointee E>
auto asLinkIcon(E* e) { return kindCast<LinkIcon>(e); }
// The answer follows the tag set so far: while a base constructor runs, the derived constructor
// has not yet called setKind, so a cast to the derived class gives null.
template <ElementPointee E>
auto asMessageIcon(E* e) { return kindCast<MessageIcon>(e); }

}  // namespace kelvane
