// Applies a revision plan to element descriptions before they are written. In
// census mode it only shows the plan the classes and associations of the base
// model, so that the plan can make sure every kind of change occurs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "category_draft.h"
#include "element_factory.h"
#include "revision_plan.h"

namespace kelvane::modelgen {

class Reviser {
public:
    enum class Mode { Census, Apply };

    Reviser(RevisionPlan& plan, std::uint64_t modelSeed, Mode mode)
        : plan_(plan), seed_(modelSeed), mode_(mode) {}

    // A package: its name and properties, classes, associations, scenario and
    // class diagram. What it moves out waits for the next package, and it takes
    // in what earlier categories moved out. Returns the package the revision
    // adds after it, if any.
    std::optional<CategoryDraft> revisePackage(CategoryDraft& draft,
                                               std::span<const std::string> shared);
    // A category that only holds categories.
    void reviseContainer(CategoryDraft& draft);
    // A run of classes of a large category; moved classes wait for the next package.
    void reviseClasses(std::vector<ClassDraft>& classes, const Neighbourhood& around);
    void reviseUseCases(CategoryDraft& draft);
    void reviseDiagram(ClassDiagramDraft& diagram);
    void reviseRelationships(std::vector<RelationshipDraft>& relationships);
    void reviseLine(Key key, std::string& line);
    // Gives what is still moving at the end of the model to its last category.
    void deliverMoves(CategoryDraft& draft);

    const RevisionTally& tally() const { return tally_; }

private:
    Action act(Subject subject, Key key, ActionMask allowed);
    void reviseClassList(std::vector<ClassDraft>& classes, const Neighbourhood& around,
                         std::vector<ClassDraft>& movedOut);
    void reviseAssociations(std::vector<AssociationDraft>& associations,
                            const Neighbourhood& around, std::vector<AssociationDraft>& movedOut);
    void reviseMembers(ClassDraft& draft, const Neighbourhood& around);
    void reviseOperation(OperationDraft& draft, const Neighbourhood& around);
    void reviseScenario(ScenarioDraft& draft);
    int addedViewNumber(std::uint64_t group);

    RevisionPlan& plan_;
    std::uint64_t seed_;
    Mode mode_;
    std::vector<ClassDraft> carriedClasses_;
    std::vector<AssociationDraft> carriedAssociations_;
    std::map<std::uint64_t, int> addedViews_;
    RevisionTally tally_;
};

// The actions a class may undergo: classes that a meta or instantiation
// relationship depends on, or that carry one, keep their name and place.
ActionMask allowedForClass(const ClassDraft& draft);

}  // namespace kelvane::modelgen
