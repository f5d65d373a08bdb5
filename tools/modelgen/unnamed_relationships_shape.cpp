/*
 * Writes one category in which a single class refers to 20 target classes through thousands of
 * nameless relationships, split between has and uses. The count is settled in prepare through
 * unitsForTarget, and writeBody reads it from relationships_. The targets are built and written
 * first; the referring class then writes its two lists in groups of at most 1,000, so only one
 * group of drafts is held at a time. An optional reviser gets each group before it is written.
 */
#include "builders.h"
#include "draft_writers.h"
#include "shapes.h"

namespace kelvane::modelgen {
namespace {

constexpr std::uint64_t kRelationshipsPerGroup = 1000;
constexpr int kTargets = 20;

// One group of the hub's relationships, all without a name: has and uses
// relationships to the target classes in turn.
std::vector<RelationshipDraft> buildGroup(std::uint64_t seed, std::uint64_t group,
                                          std::uint64_t count, RelationKind kind,
                                          const std::vector<ClassDraft>& targets) {
    ElementFactory factory(seed, KeySource(group));
    std::vector<RelationshipDraft> made;
    made.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        // Each group starts 7 targets further on: with 20 targets, group 3 begins at 21 % 20 = 1
        // and group 4 at 28 % 20 = 8. The targets must not be empty, as the modulo would divide by
        // zero.
        const ClassDraft& target = targets[(group * 7 + i) % targets.size()];
        RelationshipDraft relationship = factory.makeRelationship(kind, target);
        // Lean, so that ten thousand of them fit into the smallest model.
        RelationshipDraft lean;
        lean.key = relationship.key;
        lean.kind = kind;
        lean.supplier = relationship.supplier;
        // Relationships 0, 10, 20 and so on carry a cardinality, which is "1" if the factory left
        // it empty.
        if (i % 10 == 0)
            lean.supplierCardinality =
                relationship.supplierCardinality.empty() ? "1" : relationship.supplierCardinality;
        relationship = std::move(lean);
        made.push_back(std::move(relationship));
    }
    return made;
}

}  // namespace

void UnnamedRelationshipsShape::prepare(const ModelParameters& model) {
    unitsForTarget(model, *this, relationships_, 4000, 10000);
}

void UnnamedRelationshipsShape::writeBody(Generation& g, std::vector<TopCategory>& tops) {
    TarvoWriter& out = g.out;
    std::uint64_t group = g.takeGroup();
    CategoryDraft hub = buildContainer(g.seed(), group, "Hub", "");
    hub.documentation = {"A registry that refers to the same few classes over and over.", false};
    tops.push_back({hub.name, hub.key});
    if (g.reviser) g.reviser->reviseContainer(hub);
    std::uint64_t targetGroup = g.takeGroup();
    ElementFactory factory(g.seed(), KeySource(targetGroup));
    std::vector<ClassDraft> targets;
    for (int i = 0; i < kTargets; ++i) {
        // Rebuilt on each pass, because push_back can move the targets and leave an older span
        // dangling.
        Neighbourhood around{hub.name, std::span<const ClassDraft>(targets.data(), targets.size()),
                             g.shared};
        targets.push_back(
            factory.makeClass(ClassKind::Class, classNumber(targetGroup, i), around, true));
    }
    // The reviser works on a copy, so buildGroup still picks from the targets as they were first
    // made.
    std::vector<ClassDraft> written = targets;
    if (g.reviser) g.reviser->reviseClasses(written, Neighbourhood{hub.name, {}, g.shared});

    out.item();
    openCategory(out, hub);
    openModels(out);
    for (const ClassDraft& c : written) {
        out.item();
        writeClass(out, c);
    }
    out.item();
    out.countElement();
    out.object("Class", className(g.seed(), classNumber(targetGroup, 99)));
    out.property("quid", quidOf(makeKey(targetGroup, 0xFFFF)));
    out.property("documentation", "Holds a reference to every target, many times over.");
    std::uint64_t half = relationships_ / 2;
    std::uint64_t firstGroup = g.nextGroup;
    std::uint64_t perKind = (half + kRelationshipsPerGroup - 1) / kRelationshipsPerGroup;
    g.nextGroup += 2 * perKind;
    struct Relationships {
        RelationKind kind;
        const char* key;
        const char* listKind;
        std::uint64_t count;
        std::uint64_t firstGroup;
    };
    const Relationships lists[] = {
        {RelationKind::Has, "fields", "has_relationship_list", half, firstGroup},
        {RelationKind::Uses, "used_nodes", "uses_relationship_list", relationships_ - half,
         firstGroup + perKind}};
    for (const Relationships& list : lists) {
        out.key(list.key);
        out.list(list.listKind);
        // The last group takes the remainder: 5,500 gives five groups of 1,000 and one of 500. A
        // count of 0 leaves the list opened and closed with nothing in it.
        for (std::uint64_t index = 0; index * kRelationshipsPerGroup < list.count; ++index) {
            std::uint64_t count =
                std::min(kRelationshipsPerGroup, list.count - index * kRelationshipsPerGroup);
            std::vector<RelationshipDraft> relationships =
                buildGroup(g.seed(), list.firstGroup + index, count, list.kind, targets);
            if (g.reviser) g.reviser->reviseRelationships(relationships);
            for (const RelationshipDraft& r : relationships) {
                out.item();
                writeRelationship(out, r);
            }
        }
        out.end();
    }
    // Closing runs from the inside out: the class first, then the list around it, then the
    // category.
    out.end();
    closeList(out);
    closeCategory(out);
    writeCompanions(g, tops);
}

}  // namespace kelvane::modelgen
