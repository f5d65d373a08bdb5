/*
 * Walks the drafts of a model and carries out, element by element, what the plan decides for each
 * key. Every decision passes through act(), which also counts it, and the lists are edited through
 * rebuild(), so that deletions and additions keep the remaining order. Classes and associations
 * that move are parked in the carried lists, which tie the calls together: a package takes in what
 * is parked and then parks its own. Packages must therefore be revised in model order, with
 * deliverMoves() after the last one.
 */
#include "reviser.h"

#include <algorithm>
#include <set>

#include "revision_edits.h"

namespace kelvane::modelgen {
namespace {

// Rebuilds `items` in order, letting `visit` keep, drop or follow an element
// with a new one: it returns false to drop, and may fill `added`.
template <typename T, typename Visit>
void rebuild(std::vector<T>& items, Visit visit) {
    // The kept element goes in first and the added one right behind it: from A, B, C, an addition
    // at A and a deletion at B give A, A', C. The added element is not visited in this pass, so it
    // is not revised itself. Elements are moved out of `items` along the way, so a visit must not
    // read its siblings there.
    std::vector<T> kept;
    kept.reserve(items.size() + 2);
    for (T& item : items) {
        std::optional<T> added;
        if (visit(item, added)) kept.push_back(std::move(item));
        if (added) kept.push_back(std::move(*added));
    }
    items = std::move(kept);
}

}  // namespace

// A supplier-checked kind may only gain a neighbour or change, since a deletion, rename or move
// would break what others say about it. A class that itself carries an instantiation or meta
// relationship loses only the move. Census and Apply both use this function for top-level classes,
// so the plan decides under the same limits it was shown.
ActionMask allowedForClass(const ClassDraft& draft) {
    if (isSupplierChecked(draft.kind)) return maskOf(Action::Add) | maskOf(Action::Change);
    bool pinned = std::any_of(
        draft.relationships.begin(), draft.relationships.end(), [](const RelationshipDraft& r) {
            return r.kind == RelationKind::Instantiation || r.kind == RelationKind::Meta;
        });
    return pinned ? kAllButMove : kEverything;
}

// The tally counts an action when it is decided, not when it is done, so the caller must carry out
// what it gets back and must offer only actions it handles. In Census mode the plan is not asked
// and None comes back, which leaves the draft untouched.
Action Reviser::act(Subject subject, Key key, ActionMask allowed) {
    if (mode_ == Mode::Census) return Action::None;
    Action action = plan_.decide(subject, key, allowed);
    if (action != Action::None) tally_.note(action);
    return action;
}

// Each group has its own counter, which starts at kAddedFirst and lives as long as the reviser.
// The first call for group 2 gives 1 + 2 * kPerGroup + kAddedFirst and the second gives one more,
// so two boxes added in one group never share a number.
int Reviser::addedViewNumber(std::uint64_t group) {
    int& next = addedViews_.try_emplace(group, ViewNumbers::kAddedFirst).first->second;
    return 1 + static_cast<int>(group) * ViewNumbers::kPerGroup + next++;
}

// The sibling is built before the draft is edited, so it derives from the package as generated. It
// is only returned: it is not revised here and takes in no moved elements.
std::optional<CategoryDraft> Reviser::revisePackage(CategoryDraft& draft,
                                                    std::span<const std::string> shared) {
    if (mode_ == Mode::Census) {
        for (const ClassDraft& c : draft.classes)
            plan_.observe(Subject::Class, c.key, allowedForClass(c));
        for (const AssociationDraft& a : draft.associations)
            plan_.observe(Subject::Association, a.key, kEverything);
        return std::nullopt;
    }
    std::optional<CategoryDraft> sibling;
    // Deletion and moving are not offered for a whole category. A rename takes effect before the
    // neighbourhood is formed below, so elements added to the package are given its new name.
    switch (act(Subject::Category, draft.key,
                maskOf(Action::Add) | maskOf(Action::Rename) | maskOf(Action::Change))) {
        case Action::Add: sibling = addedPackage(seed_, draft, shared); break;
        case Action::Rename: draft.name += " Renamed"; break;
        case Action::Change: changeCategory(draft, plan_.variant(draft.key)); break;
        default: break;
    }
    // Classes added beside others relate to the package's classes as they were.
    std::vector<ClassDraft> base = draft.classes;
    // This views the copy and not draft.classes, because rebuild() empties the original elements
    // while later visits still need their neighbours. The copy has to outlive both list revisions
    // below.
    Neighbourhood around{draft.name, base, shared};
    // Departures are gathered apart from the carried lists, which still hold the arrivals from
    // earlier categories. Using one list for both would put a moved class straight back into the
    // package it is leaving.
    std::vector<ClassDraft> movedClasses;
    std::vector<AssociationDraft> movedAssociations;
    reviseClassList(draft.classes, around, movedClasses);
    reviseAssociations(draft.associations, around, movedAssociations);
    // The scenario and the diagram are revised by the keys of their own parts, independently of
    // what was done to the classes above.
    if (draft.scenario) reviseScenario(*draft.scenario);
    if (draft.classDiagram) reviseDiagram(*draft.classDiagram);
    // Arrivals are appended only after the lists have been revised. Their members were already
    // revised in the package they left, and a second visit would apply and count the same keys
    // again.
    for (ClassDraft& c : carriedClasses_) draft.classes.push_back(std::move(c));
    for (AssociationDraft& a : carriedAssociations_) draft.associations.push_back(std::move(a));
    carriedClasses_ = std::move(movedClasses);
    carriedAssociations_ = std::move(movedAssociations);
    return sibling;
}

// Adding is not offered here, unlike for a package, and the carried lists are left alone, so moved
// elements pass over a container to the next package.
void Reviser::reviseContainer(CategoryDraft& draft) {
    switch (act(Subject::Category, draft.key, maskOf(Action::Rename) | maskOf(Action::Change))) {
        case Action::Rename: draft.name += " Renamed"; break;
        case Action::Change: changeCategory(draft, plan_.variant(draft.key)); break;
        default: break;
    }
}

void Reviser::reviseClasses(std::vector<ClassDraft>& classes, const Neighbourhood& around) {
    if (mode_ == Mode::Census) {
        for (const ClassDraft& c : classes)
            plan_.observe(Subject::Class, c.key, allowedForClass(c));
        return;
    }
    // This run takes nothing in, so departures can join those already waiting. Since rebuild()
    // empties `classes` as it goes, an `around` viewing that same vector would show emptied
    // classes to later visits.
    reviseClassList(classes, around, carriedClasses_);
}

void Reviser::deliverMoves(CategoryDraft& draft) {
    for (ClassDraft& c : carriedClasses_) draft.classes.push_back(std::move(c));
    for (AssociationDraft& a : carriedAssociations_) draft.associations.push_back(std::move(a));
    // Moving the elements out leaves hollow entries behind, so the lists must be cleared or a
    // later call would append those as well.
    carriedClasses_.clear();
    carriedAssociations_.clear();
}

void Reviser::reviseClassList(std::vector<ClassDraft>& classes, const Neighbourhood& around,
                              std::vector<ClassDraft>& movedOut) {
    // A deleted class returns at once, so its members are neither asked about nor counted. An
    // added class is made before the members are revised and so starts from their generated state.
    // The move comes last, because the class must leave with its own revisions done.
    rebuild(classes, [&](ClassDraft& c, std::optional<ClassDraft>& added) {
        Action action = act(Subject::Class, c.key, allowedForClass(c));
        if (action == Action::Delete) return false;
        if (action == Action::Add) added = addedClass(seed_, c, around);
        if (action == Action::Rename) c.name = renamed(c.name);
        if (action == Action::Change) changeClass(c, plan_.variant(c.key));
        reviseMembers(c, around);
        if (action == Action::Move) {
            movedOut.push_back(std::move(c));
            return false;
        }
        return true;
    });
}

// Each member is decided by its own key, whatever happened to the class around it, so one class
// can see many actions. The function calls itself for nested classes and so reaches any depth,
// passing on the neighbourhood of the outermost class.
void Reviser::reviseMembers(ClassDraft& draft, const Neighbourhood& around) {
    rebuild(draft.attributes, [&](AttributeDraft& a, std::optional<AttributeDraft>& added) {
        switch (act(Subject::Attribute, a.key, kAllButMove)) {
            case Action::Delete: return false;
            case Action::Add: added = addedAttribute(seed_, a, around); break;
            case Action::Rename: a.name = renamed(a.name); break;
            case Action::Change: changeAttribute(a, plan_.variant(a.key)); break;
            default: break;
        }
        return true;
    });
    rebuild(draft.operations, [&](OperationDraft& o, std::optional<OperationDraft>& added) {
        switch (act(Subject::Operation, o.key, kAllButMove)) {
            case Action::Delete: return false;
            case Action::Add: added = addedOperation(seed_, o, around); break;
            case Action::Rename: o.name = renamed(o.name); break;
            case Action::Change: changeOperation(o, plan_.variant(o.key)); break;
            default: break;
        }
        // Parameters are revised for every operation that stays, even one just renamed or changed.
        // An operation added here was built beforehand and keeps its parameters as made.
        reviseOperation(o, around);
        return true;
    });
    reviseRelationships(draft.relationships);
    // Nested classes are never offered a move, because the carried lists hold only top-level
    // classes.
    rebuild(draft.nested, [&](ClassDraft& n, std::optional<ClassDraft>& added) {
        switch (act(Subject::Class, n.key, kAllButMove)) {
            case Action::Delete: return false;
            case Action::Add: added = addedNestedClass(seed_, n, around); break;
            case Action::Rename: n.name = renamed(n.name); break;
            case Action::Change: changeClass(n, plan_.variant(n.key)); break;
            default: break;
        }
        reviseMembers(n, around);
        return true;
    });
}

void Reviser::reviseOperation(OperationDraft& draft, const Neighbourhood& around) {
    rebuild(draft.parameters, [&](ParameterDraft& p, std::optional<ParameterDraft>& added) {
        switch (act(Subject::Parameter, p.key, kAllButMove)) {
            case Action::Delete: return false;
            case Action::Add: added = addedParameter(seed_, p, around); break;
            case Action::Rename: p.name = renamed(p.name); break;
            case Action::Change: changeParameter(p, plan_.variant(p.key)); break;
            default: break;
        }
        return true;
    });
}

void Reviser::reviseRelationships(std::vector<RelationshipDraft>& relationships) {
    rebuild(relationships, [&](RelationshipDraft& r, std::optional<RelationshipDraft>& added) {
        // Meta and instantiation relationships are checked when read; they stay as they are.
        if (r.kind == RelationKind::Meta || r.kind == RelationKind::Instantiation) return true;
        // A rename alters the label, so it is offered only when there is one: a relationship
        // labelled "uses" may be renamed, one with an empty label may not.
        ActionMask allowed = kAddDeleteChange | (r.label.empty() ? 0 : maskOf(Action::Rename));
        switch (act(Subject::Relationship, r.key, allowed)) {
            case Action::Delete: return false;
            case Action::Add: added = addedRelationship(seed_, r); break;
            case Action::Rename: r.label = renamed(r.label); break;
            case Action::Change: changeRelationship(r, plan_.variant(r.key)); break;
            default: break;
        }
        return true;
    });
}

void Reviser::reviseAssociations(std::vector<AssociationDraft>& associations,
                                 const Neighbourhood& around,
                                 std::vector<AssociationDraft>& movedOut) {
    rebuild(associations, [&](AssociationDraft& a, std::optional<AssociationDraft>& added) {
        Action action = act(Subject::Association, a.key, kEverything);
        switch (action) {
            case Action::Delete: return false;
            case Action::Add: added = addedAssociation(seed_, a, around); break;
            // An association may have no name, in which case the new name is formed from "link".
            case Action::Rename: a.name = renamed(a.name.empty() ? "link" : a.name); break;
            case Action::Change: changeAssociation(a, plan_.variant(a.key)); break;
            default: break;
        }
        // Roles are revised before the association can move away, because the receiving package
        // does not visit them again.
        for (RoleDraft& role : a.roles)
            if (act(Subject::Role, role.key, maskOf(Action::Change)) == Action::Change)
                changeRole(role, plan_.variant(role.key));
        if (action == Action::Move) {
            movedOut.push_back(std::move(a));
            return false;
        }
        return true;
    });
}

void Reviser::reviseScenario(ScenarioDraft& draft) {
    // Names of deleted objects are gathered during the whole pass and the links are cleaned up
    // afterwards. If A links to B and B is deleted, A has already been visited by then, so
    // checking during the pass would miss its link. Names are used because a link identifies its
    // supplier by name.
    std::set<std::string> gone;
    rebuild(draft.objects, [&](ObjectDraft& o, std::optional<ObjectDraft>& added) {
        switch (act(Subject::Object, o.key, kAddDeleteChange)) {
            case Action::Delete: gone.insert(o.name); return false;
            case Action::Add: added = addedObject(seed_, o); break;
            case Action::Change: changeObject(o, plan_.variant(o.key)); break;
            default: break;
        }
        // Only objects that stay get this far, and a deleted link likewise takes its messages with
        // it unasked.
        rebuild(o.links, [&](LinkDraft& l, std::optional<LinkDraft>& extra) {
            switch (act(Subject::Link, l.key, kAddDeleteChange)) {
                case Action::Delete: return false;
                case Action::Add: extra = addedLink(seed_, l); break;
                case Action::Change: changeLink(l, plan_.variant(l.key)); break;
                default: break;
            }
            rebuild(l.messages, [&](MessageDraft& m, std::optional<MessageDraft>& more) {
                switch (act(Subject::Message, m.key, kAllButMove)) {
                    case Action::Delete: return false;
                    case Action::Add: more = addedMessage(seed_, m); break;
                    case Action::Rename: m.name = renamed(m.name); break;
                    case Action::Change: changeMessage(m, plan_.variant(m.key)); break;
                    default: break;
                }
                return true;
            });
            return true;
        });
        return true;
    });
    // A link to a deleted object would bring the object back, empty.
    for (ObjectDraft& o : draft.objects)
        std::erase_if(o.links, [&](const LinkDraft& l) { return gone.count(l.supplier) > 0; });
    // A count of 0 becomes 2, and 2 becomes 3. Class instances are skipped before act() is called,
    // so no change is counted for them.
    for (ObjectViewDraft& view : draft.objectDiagram.objects)
        if (!view.classInstance &&
            act(Subject::ObjectView, view.key, maskOf(Action::Change)) == Action::Change)
            view.subobjects = view.subobjects ? view.subobjects + 1 : 2;
    // Direction 1 becomes 2, and any other value becomes 1.
    for (MessageViewDraft& view : draft.objectDiagram.messages)
        if (act(Subject::MessageView, view.key, maskOf(Action::Change)) == Action::Change)
            view.direction = view.direction == 1 ? 2 : 1;
    // The label is cut at the first parenthesis, so for "open(file)" only "open" is renamed and
    // empty parentheses are put back. A label without a parenthesis is renamed whole.
    for (InteractionMessageDraft& view : draft.interactionDiagram.messages)
        if (act(Subject::InteractionMessage, view.key, maskOf(Action::Rename)) == Action::Rename)
            view.label = renamed(view.label.substr(0, view.label.find('('))) + "()";
    for (NoteDraft& note : draft.objectDiagram.notes)
        if (act(Subject::Note, note.key, maskOf(Action::Change)) == Action::Change)
            changeNote(note);
}

void Reviser::reviseDiagram(ClassDiagramDraft& diagram) {
    if (mode_ == Mode::Census) return;
    std::set<int> gone;
    rebuild(diagram.boxes, [&](BoxDraft& box, std::optional<BoxDraft>& added) {
        // A use-case box shows no compartment, so there is nothing in it to change.
        ActionMask allowed = box.kind == BoxKind::UseCase
                                 ? maskOf(Action::Add) | maskOf(Action::Delete)
                                 : kAddDeleteChange;
        switch (act(Subject::Box, box.key, allowed)) {
            case Action::Delete: gone.insert(box.number); return false;
            case Action::Add: {
                // The copy needs its own key and its own number, since lines refer to boxes by
                // number. All else, such as the x position, stays as in the original, so the shift
                // in y keeps the two from coinciding.
                BoxDraft extra = box;
                extra.key = addedKey(box.key, 0);
                extra.number = addedViewNumber(groupOf(box.key));
                extra.name = besideName(box.name);
                extra.y += 120;
                added = std::move(extra);
                break;
            }
            case Action::Change: changeBox(box, plan_.variant(box.key)); break;
            default: break;
        }
        return true;
    });
    // A line to a box that is gone would name a number nobody registered.
    std::erase_if(diagram.relations, [&](const RelationViewDraft& line) {
        return gone.count(line.client) > 0 || gone.count(line.supplier) > 0;
    });
    // Lines that lost a box are already gone, so the plan is not asked about them and they are not
    // counted.
    rebuild(diagram.relations, [&](RelationViewDraft& line, std::optional<RelationViewDraft>&) {
        switch (
            act(Subject::RelationView, line.key, maskOf(Action::Delete) | maskOf(Action::Change))) {
            case Action::Delete: return false;
            case Action::Change: {
                // A change gives the line another supplier, chosen from the boxes left after the
                // pass above, including added ones. With boxes 1, 2 and 3, supplier 2 and variant
                // 5, the choices are 1 and 3, and 5 % 2 picks 3. The empty check also prevents a
                // remainder by zero.
                std::vector<int> others;
                for (const BoxDraft& box : diagram.boxes)
                    if (box.number != line.supplier) others.push_back(box.number);
                if (!others.empty())
                    line.supplier = others[plan_.variant(line.key) % others.size()];
                break;
            }
            default: break;
        }
        return true;
    });
    for (NoteDraft& note : diagram.notes)
        if (act(Subject::Note, note.key, maskOf(Action::Change)) == Action::Change)
            changeNote(note);
}

// Use cases are not shown to the plan in the census, and they cannot move, so they never enter the
// carried lists. The category's own name and properties stay as they are.
void Reviser::reviseUseCases(CategoryDraft& draft) {
    if (mode_ == Mode::Census) return;
    rebuild(draft.classes, [&](ClassDraft& c, std::optional<ClassDraft>& added) {
        switch (act(Subject::Class, c.key, kAllButMove)) {
            case Action::Delete: return false;
            case Action::Add: added = addedUseCase(seed_, c); break;
            case Action::Rename: c.name += " renamed"; break;
            case Action::Change: changeUseCase(c); break;
            default: break;
        }
        return true;
    });
    if (draft.classDiagram) reviseDiagram(*draft.classDiagram);
}

// A documentation line is a plain string without a key of its own, so the caller supplies one. The
// same key must stand for the same line on every run, or the plan's decision would fall on another
// line.
void Reviser::reviseLine(Key key, std::string& line) {
    if (act(Subject::DocumentationLine, key, maskOf(Action::Change)) == Action::Change)
        changeLine(line);
}

}  // namespace kelvane::modelgen
