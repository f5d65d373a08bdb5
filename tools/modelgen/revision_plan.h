// Which elements a revision touches and how. Each element's fate is drawn
// from its key alone, so the plan needs no list of the model's elements; a
// census of a first pass over the base model adds the few forced decisions
// that make sure every kind of change occurs at least once.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "element_key.h"

namespace kelvane::modelgen {

enum class Action : std::uint8_t { None, Add, Delete, Move, Rename, Change };
inline constexpr std::size_t kActionCount = 6;

using ActionMask = std::uint8_t;
constexpr ActionMask maskOf(Action action) {
    return static_cast<ActionMask>(1u << static_cast<unsigned>(action));
}
inline constexpr ActionMask kAddDeleteChange =
    maskOf(Action::Add) | maskOf(Action::Delete) | maskOf(Action::Change);
inline constexpr ActionMask kAllButMove = kAddDeleteChange | maskOf(Action::Rename);
inline constexpr ActionMask kEverything = kAllButMove | maskOf(Action::Move);

// The kinds of element a revision distinguishes; each has its own mix of actions.
enum class Subject : std::uint8_t {
    Category,
    Class,
    Operation,
    Parameter,
    Attribute,
    Relationship,
    Association,
    Role,
    Object,
    Link,
    Message,
    Box,
    RelationView,
    Note,
    ObjectView,
    MessageView,
    InteractionMessage,
    DocumentationLine,
};
inline constexpr std::size_t kSubjectCount = 18;

class RevisionPlan {
public:
    RevisionPlan(double share, std::uint64_t seed) : share_(share), seed_(seed) {}

    // The action for the element, among those `allowed` for it.
    Action decide(Subject subject, Key key, ActionMask allowed) const;
    // A second draw of the element, to choose what exactly changes.
    std::uint64_t variant(Key key) const;

    // First pass: notes the decision for a class or association of the base model.
    void observe(Subject subject, Key key, ActionMask allowed);
    // After the first pass: forces each kind of change the draws missed onto a
    // class (added, deleted, moved, renamed, changed) or an association (renamed),
    // one left untouched if there is one, else one whose own change is not missed.
    void settle();

    double share() const { return share_; }
    std::uint64_t seed() const { return seed_; }

private:
    Action draw(Subject subject, Key key, ActionMask allowed) const;

    struct Candidate {
        Key key;
        ActionMask allowed;
        Action drawn;
    };
    struct Census {
        std::array<std::uint64_t, kActionCount> drawn{};
        std::vector<Candidate> candidates;
    };
    void force(Subject subject, Action action, ActionMask required);

    double share_;
    std::uint64_t seed_;
    std::map<Subject, Census> census_;
    std::map<Key, Action> forced_;
};

// What a revision did, by action.
struct RevisionTally {
    std::array<std::uint64_t, kActionCount> counts{};
    void note(Action action) { ++counts[static_cast<std::size_t>(action)]; }
    std::uint64_t touched() const;
};

}  // namespace kelvane::modelgen
