// Double dispatch over the element kinds: an element's `accept` calls the one
// operation below that belongs to its kind. The report writers implement it.
#pragma once

namespace kelvane {

class RefObject;
class Relationship;
class Link;
class Category;
class Class;
class Attribute;
class Operation;
class SemanticInfo;
class Parameter;
class Association;
class Role;
class Mechanism;
class Object;
class Message;
class Diagram;
class ClassDiagram;
class ObjectDiagram;
class InteractionDiagram;
class ComponentView;
class ListedComponentView;
class ObjectIcon;
class RelationView;
class LinkIcon;
class MessageIcon;
class Note;

class ElementVisitor {
public:
    virtual ~ElementVisitor() = default;

    // RefObject and CrossRefObject.
    virtual void visitRefObject(const RefObject& element) = 0;
    // Every relationship kind except Link and Role.
    virtual void visitRelationship(const Relationship& element) = 0;
    virtual void visitLink(const Link& element) = 0;
    virtual void visitCategory(const Category& element) = 0;
    virtual void visitClass(const Class& element) = 0;
    virtual void visitAttribute(const Attribute& element) = 0;
    virtual void visitOperation(const Operation& element) = 0;
    virtual void visitSemanticInfo(const SemanticInfo& element) = 0;
    virtual void visitParameter(const Parameter& element) = 0;
    virtual void visitAssociation(const Association& element) = 0;
    virtual void visitRole(const Role& element) = 0;
    virtual void visitMechanism(const Mechanism& element) = 0;
    virtual void visitObject(const Object& element) = 0;
    virtual void visitMessage(const Message& element) = 0;
    virtual void visitDiagram(const Diagram& element) = 0;
    virtual void visitClassDiagram(const ClassDiagram& element) = 0;
    virtual void visitObjectDiagram(const ObjectDiagram& element) = 0;
    virtual void visitInteractionDiagram(const InteractionDiagram& element) = 0;
    // Also ClassInstanceIcon and IObjectIcon.
    virtual void visitComponentView(const ComponentView& element) = 0;
    // Also ClassIcon and CategoryIcon.
    virtual void visitListedComponentView(const ListedComponentView& element) = 0;
    virtual void visitObjectIcon(const ObjectIcon& element) = 0;
    // Also the class-diagram relation icons and IMessageIcon.
    virtual void visitRelationView(const RelationView& element) = 0;
    virtual void visitLinkIcon(const LinkIcon& element) = 0;
    virtual void visitMessageIcon(const MessageIcon& element) = 0;
    virtual void visitNote(const Note& element) = 0;
};

}  // namespace kelvane
