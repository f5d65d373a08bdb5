/*
 * Settles the fate of an element by drawing from its key and the seed: one draw against the share
 * tells whether it is touched, a second picks among the allowed actions by weight. In the first
 * pass observe counts these draws and keeps some candidates. Then settle stores forced actions for
 * the required kinds that did not occur, and decide looks there before it repeats the draw. Calls
 * to decide before settle can therefore give other answers than calls after it.
 */
#include "revision_plan.h"

#include <algorithm>

#include "random_source.h"

namespace kelvane::modelgen {
namespace {

// Shares of each action per subject: add, delete, move, rename, change.
struct Weights {
    // Indexed by the Action value, so entry 0 belongs to None and stays 0.
    std::array<int, kActionCount> of;
};

Weights weightsOf(Subject subject) {
    switch (subject) {
        case Subject::Category: return {{0, 20, 0, 0, 25, 55}};
        case Subject::Class: return {{0, 20, 20, 20, 15, 25}};
        case Subject::Operation:
        case Subject::Parameter:
        case Subject::Attribute: return {{0, 25, 25, 0, 15, 35}};
        case Subject::Relationship: return {{0, 30, 30, 0, 10, 30}};
        case Subject::Association: return {{0, 15, 15, 25, 20, 25}};
        case Subject::Object: return {{0, 30, 20, 0, 0, 50}};
        case Subject::Link: return {{0, 30, 30, 0, 0, 40}};
        case Subject::Message: return {{0, 25, 25, 0, 20, 30}};
        case Subject::Box: return {{0, 25, 25, 0, 0, 50}};
        case Subject::RelationView: return {{0, 0, 30, 0, 0, 70}};
        case Subject::InteractionMessage: return {{0, 0, 0, 0, 100, 0}};
        case Subject::Role:
        case Subject::Note:
        case Subject::ObjectView:
        case Subject::MessageView:
        case Subject::DocumentationLine: return {{0, 0, 0, 0, 0, 100}};
    }
    return {{0, 0, 0, 0, 0, 0}};
}

constexpr std::uint64_t kVariantSalt = 0x5EED5EED5EED5EEDull;
// Keeps the choice of action independent of the share test. With one shared draw and a share of
// 0.1, the elements that pass would all have draws below 0.1, so of a total of 100 a class would
// reach only points below 10 and always get Add.
constexpr std::uint64_t kActionSalt = 0xAC7104AC7104AC71ull;

}  // namespace

Action RevisionPlan::draw(Subject subject, Key key, ActionMask allowed) const {
    if (unitDraw(seed_, key) >= share_) return Action::None;
    Weights weights = weightsOf(subject);
    int total = 0;
    // Only allowed weights count, so the rest are scaled up. A class that allows add, delete and
    // change has 20 + 20 + 25 = 65; point 45 falls to 25, then 5, then -20, which picks Change.
    for (std::size_t a = 1; a < kActionCount; ++a)
        if (allowed & maskOf(static_cast<Action>(a))) total += weights.of[a];
    if (total == 0) return Action::None;
    int point = static_cast<int>(unitDraw(seed_ ^ kActionSalt, key) * total);
    for (std::size_t a = 1; a < kActionCount; ++a) {
        if (!(allowed & maskOf(static_cast<Action>(a)))) continue;
        point -= weights.of[a];
        if (point < 0) return static_cast<Action>(a);
    }
    return Action::None;
}

Action RevisionPlan::decide(Subject subject, Key key, ActionMask allowed) const {
    // A forced action skips both the share and `allowed`, so callers must pass the same mask here
    // as to observe. The lookup uses the key without the subject.
    if (auto forced = forced_.find(key); forced != forced_.end()) return forced->second;
    return draw(subject, key, allowed);
}

std::uint64_t RevisionPlan::variant(Key key) const {
    return mix64(mix64(seed_ ^ kVariantSalt) ^ key);
}

void RevisionPlan::observe(Subject subject, Key key, ActionMask allowed) {
    Census& census = census_[subject];
    Action action = draw(subject, key, allowed);
    ++census.drawn[static_cast<std::size_t>(action)];
    // The counts cover every observed element, but only the first 64 of a subject can be picked
    // for a forced action.
    if (census.candidates.size() < 64) census.candidates.push_back({key, allowed, action});
}

void RevisionPlan::force(Subject subject, Action action, ActionMask required) {
    Census& census = census_[subject];
    if (census.drawn[static_cast<std::size_t>(action)] > 0) return;
    auto fits = [&](const Candidate& c) { return (c.allowed & maskOf(action)) != 0; };
    // Taking a touched element must not make its own change go missing in turn.
    auto spare = [&](const Candidate& c) {
        // An element drawn for a required action may be taken only while another has that action:
        // with two deletes one is spare, with a single delete it is not.
        return fits(c) && (!(required & maskOf(c.drawn)) ||
                           census.drawn[static_cast<std::size_t>(c.drawn)] > 1);
    };
    auto chosen =
        std::find_if(census.candidates.begin(), census.candidates.end(),
                     [&](const Candidate& c) { return fits(c) && c.drawn == Action::None; });
    if (chosen == census.candidates.end())
        chosen = std::find_if(census.candidates.begin(), census.candidates.end(), spare);
    if (chosen == census.candidates.end()) return;
    forced_[chosen->key] = action;
    // Keeps the counts true for the next call. Erasing the candidate stops a later call from
    // overwriting its forced action.
    --census.drawn[static_cast<std::size_t>(chosen->drawn)];
    ++census.drawn[static_cast<std::size_t>(action)];
    census.candidates.erase(chosen);
}

void RevisionPlan::settle() {
    if (share_ <= 0) return;
    constexpr Action kClassChanges[] = {Action::Move, Action::Rename, Action::Delete, Action::Add,
                                        Action::Change};
    ActionMask classRequired = 0;
    // The mask must be complete before the first force, or forcing Move could use up the only
    // class drawn for Change.
    for (Action action : kClassChanges) classRequired |= maskOf(action);
    for (Action action : kClassChanges) force(Subject::Class, action, classRequired);
    // Only Rename is required here, so an association with any other drawn action may be taken,
    // even the last one of its kind.
    force(Subject::Association, Action::Rename, maskOf(Action::Rename));
}

std::uint64_t RevisionTally::touched() const {
    std::uint64_t sum = 0;
    for (std::size_t a = 1; a < kActionCount; ++a) sum += counts[a];
    return sum;
}

}  // namespace kelvane::modelgen
