// The in-memory description of diagrams and their views. Views refer to each
// other by their `@` numbers, as the model file does.
#pragma once

#include <string>
#include <vector>

#include "element_key.h"
#include "logical_draft.h"

namespace kelvane::modelgen {

enum class BoxKind { Class, Category, UseCase };

struct BoxDraft {
    Key key = 0;
    BoxKind kind = BoxKind::Class;
    int number = 0;
    std::string classType;  // class boxes: the first text of the view
    std::string name;
    std::string shownQuid;           // the identifier of the class or category shown
    std::vector<std::string> items;  // compartment lines
    std::string stereotype;
    int x = 0;
    int y = 0;
};

enum class RelationViewKind { Has, Import, Inherit, Instantiate, Metaclass, Association, Uses };

struct RelationViewDraft {
    Key key = 0;
    RelationViewKind kind = RelationViewKind::Has;
    std::string name;
    int number = 0;  // 0: not numbered
    int client = 0;
    int supplier = 0;
};

struct NoteDraft {
    Key key = 0;
    int number = 0;  // 0: not numbered
    std::string text;
    bool asNoteView = false;  // a NoteView box instead of a free label
};

struct ClassDiagramDraft {
    Key key = 0;
    std::string name;
    std::string title;
    bool useCases = false;
    std::vector<BoxDraft> boxes;
    std::vector<RelationViewDraft> relations;
    std::vector<NoteDraft> notes;
};

struct ObjectViewDraft {
    Key key = 0;
    int number = 0;
    std::string name;
    int subobjects = 0;
    bool classInstance = false;
    int x = 0;
    int y = 0;
};

struct LinkViewDraft {
    Key key = 0;
    int number = 0;
    std::string name;
    int client = 0;
    int supplier = 0;
};

struct MessageViewDraft {
    Key key = 0;
    int number = 0;  // 0: not numbered
    std::string name;
    int link = 0;
    int direction = 1;
};

struct ObjectDiagramDraft {
    Key key = 0;
    std::string name;
    int mechanism = 0;
    std::vector<ObjectViewDraft> objects;
    std::vector<LinkViewDraft> links;
    std::vector<MessageViewDraft> messages;
    std::vector<NoteDraft> notes;
};

struct InteractionMessageDraft {
    Key key = 0;
    int number = 0;  // 0: not numbered
    std::string label;
    int client = 0;
    int supplier = 0;
    int ordinal = 0;
};

struct InteractionDiagramDraft {
    Key key = 0;
    std::string name;
    int mechanism = 0;
    std::vector<ObjectViewDraft> objects;
    std::vector<InteractionMessageDraft> messages;
    std::vector<NoteDraft> notes;
};

struct MessageDraft {
    Key key = 0;
    std::string name;
    std::string synchronization;
    std::string frequency;
    std::string direction;
    std::string documentation;
    int ordinal = 0;
};

struct LinkDraft {
    Key key = 0;
    std::string label;
    std::string supplier;
    std::string clientVisibility;
    std::string supplierVisibility;
    std::string clientContainment;
    std::string supplierContainment;
    std::vector<MessageDraft> messages;
};

struct ObjectDraft {
    Key key = 0;
    std::string name;
    std::string className;
    std::string persistence;
    Documentation documentation;
    bool multiple = false;
    std::vector<LinkDraft> links;
};

// A mechanism with the object and interaction diagrams that show it.
struct ScenarioDraft {
    Key key = 0;
    int number = 0;
    std::vector<ObjectDraft> objects;
    ObjectDiagramDraft objectDiagram;
    InteractionDiagramDraft interactionDiagram;
};

}  // namespace kelvane::modelgen
