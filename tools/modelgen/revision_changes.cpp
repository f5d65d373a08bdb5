// Changes of one property each, always to another value the reader accepts.
#include <array>
#include <span>
#include <string_view>

#include "revision_edits.h"

namespace kelvane::modelgen {
namespace {

using Names = std::span<const std::string_view>;

// The order of entries in these tables matters, because cycle steps to the next one: "Persistent"
// turns into "Transient", then "Static", then "Persistent" again. A table needs at least two
// different entries, or a step could leave the value as it was.
constexpr std::array<std::string_view, 3> kPersistence = {"Persistent", "Transient", "Static"};
constexpr std::array<std::string_view, 4> kConcurrency = {"Sequential", "Guarded", "Synchronous",
                                                          "Active"};
constexpr std::array<std::string_view, 4> kAccess = {"Public", "Protected", "Private",
                                                     "Implementation"};
constexpr std::array<std::string_view, 3> kContainment = {"By Value", "By Reference",
                                                          "Unspecified"};
constexpr std::array<std::string_view, 5> kVisibility = {"GLOBAL", "LOCAL", "PARAMETER", "FIELD",
                                                         "UNSPECIFIED"};
constexpr std::array<std::string_view, 5> kSynchronization = {"Simple", "Synchronous", "Balking",
                                                              "Timeout", "Asynchronous"};

// The value after the current one (or after the reader's default when none is written).
void cycle(std::string& value, Names values, std::string_view whenUnset) {
    // An unset value is compared as the default it stands for, so the result differs in meaning
    // and not just in text: an empty persistence counts as "Transient" and becomes "Static". The
    // view may point into `value` itself, so `value` must not be written before the comparisons
    // are over.
    std::string_view current = value.empty() ? whenUnset : std::string_view(value);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == current) {
            // The remainder wraps the last entry to the first: "Static" at index 2 of 3 gives (2 +
            // 1) % 3 = 0, "Persistent".
            value = values[(i + 1) % values.size()];
            return;
        }
    }
    // Reached when the current text is not in the table. The first entry then differs from it for
    // certain.
    value = values[0];
}

// Existing text is kept and extended, so repeated calls go on adding. Text held as lines gets the
// addition as a line of its own; other text continues in the same paragraph.
void changeText(Documentation& doc) {
    if (doc.body.empty())
        doc.body = "Described in this release.";
    else
        doc.body += doc.asLines ? "\nRevised in this release." : " Revised in this release.";
}

// Whatever is not "1..n", an empty value included, becomes "1..n", so the result always differs
// from the input. Two calls need not restore the start: "1" goes to "1..n" and then to "0..n".
void changeCardinality(std::string& value) { value = value == "1..n" ? "0..n" : "1..n"; }

void changeSemantic(std::optional<SemanticDraft>& semantic) {
    // An absent condition is created, which is itself the change; a present one has its text
    // extended below.
    if (!semantic) {
        semantic = SemanticDraft{"the input is valid", "", ""};
        return;
    }
    // One-line text grows within its line, while text that already has a line break gets a further
    // line, so the layout stays of the same kind.
    semantic->pdl +=
        semantic->pdl.find('\n') == std::string::npos ? " and checked" : "\nand checked";
}

}  // namespace

// The suffix differs from the one in besideName, so renaming "Order" and adding beside it give
// "OrderRenamed" and "OrderExtra" instead of the same name twice.
std::string renamed(const std::string& name) { return name + "Renamed"; }
std::string besideName(const std::string& name) { return name + "Extra"; }

// As in the other change functions, the remainder picks exactly one property, and `default` takes
// the last remainder. A new case needs a larger divisor as well, and that shifts which property
// existing variants pick.
void changeCategory(CategoryDraft& draft, std::uint64_t variant) {
    switch (variant % 3) {
        case 0: changeText(draft.documentation); break;
        case 1:
            // Every value but "Implementation", an empty one included, turns into
            // "Implementation", so the branch cannot leave the draft unchanged.
            draft.exportControl =
                draft.exportControl == "Implementation" ? "Public" : "Implementation";
            break;
        default: draft.global = !draft.global; break;
    }
}

void changeClass(ClassDraft& draft, std::uint64_t variant) {
    // Variant 9 gives 9 % 7 = 2 and steps the concurrency; if that is unset it counts as
    // "Sequential" and becomes "Guarded".
    switch (variant % 7) {
        case 0: changeText(draft.documentation); break;
        case 1: cycle(draft.persistence, kPersistence, "Transient"); break;
        case 2: cycle(draft.concurrency, kConcurrency, "Sequential"); break;
        case 3: draft.isAbstract = !draft.isAbstract; break;
        case 4: draft.cardinality = draft.cardinality == "1..n" ? "0..n" : "1..n"; break;
        case 5: draft.space = draft.space == "O(1)" ? "O(n)" : "O(1)"; break;
        default:
            draft.exportControl =
                draft.exportControl == "Implementation" ? "Public" : "Implementation";
            break;
    }
}

// Takes no variant because the text is the one property of a use case that is edited, although the
// draft type is shared with classes.
void changeUseCase(ClassDraft& draft) { changeText(draft.documentation); }

void changeOperation(OperationDraft& draft, std::uint64_t variant) {
    switch (variant % 8) {
        case 0: changeText(draft.documentation); break;
        case 1: draft.result = draft.result == "bool" ? "int" : "bool"; break;
        case 2: cycle(draft.visibility, kAccess, "Public"); break;
        case 3: cycle(draft.concurrency, kConcurrency, "Sequential"); break;
        case 4: draft.isConst = !draft.isConst; break;
        case 5: draft.isVirtual = !draft.isVirtual; break;
        case 6: changeSemantic(draft.preCondition); break;
        default:
            // The list is comma separated, so the first name goes in without a separator:
            // "IoError" becomes "IoError, TimeoutError".
            draft.exceptions =
                draft.exceptions.empty() ? "TimeoutError" : draft.exceptions + ", TimeoutError";
            break;
    }
}

void changeParameter(ParameterDraft& draft, std::uint64_t variant) {
    if (variant % 2)
        draft.isConst = !draft.isConst;
    else
        draft.type = draft.type == "int" ? "long" : "int";
}

void changeAttribute(AttributeDraft& draft, std::uint64_t variant) {
    switch (variant % 6) {
        // Any type other than "int" becomes "int", an empty one too, and "int" itself becomes
        // "long", so the type differs afterwards.
        case 0: draft.type = draft.type == "int" ? "long" : "int"; break;
        // A one-character flip: GCC 12 at -O3 warns falsely about assigning a literal here.
        case 1: draft.initialValue.assign(1, draft.initialValue == "1" ? '2' : '1'); break;
        case 2: cycle(draft.access, kAccess, "Public"); break;
        case 3: cycle(draft.containment, kContainment, "Unspecified"); break;
        case 4: draft.isStatic = !draft.isStatic; break;
        default: changeText(draft.documentation); break;
    }
}

void changeRelationship(RelationshipDraft& draft, std::uint64_t variant) {
    // The kind is read but not altered. It limits the choice to properties picked for that kind:
    // Has varies the supplier's cardinality, for example, and Uses the client's.
    switch (draft.kind) {
        case RelationKind::Has:
            switch (variant % 4) {
                case 0: changeCardinality(draft.supplierCardinality); break;
                case 1: cycle(draft.containment, kContainment, "Unspecified"); break;
                case 2: draft.isStatic = !draft.isStatic; break;
                default: cycle(draft.access, kAccess, "Public"); break;
            }
            break;
        case RelationKind::Uses:
            switch (variant % 3) {
                case 0: changeCardinality(draft.clientCardinality); break;
                case 1: draft.friendship = !draft.friendship; break;
                default: cycle(draft.access, kAccess, "Public"); break;
            }
            break;
        case RelationKind::Inherit:
            switch (variant % 3) {
                case 0: draft.isVirtual = !draft.isVirtual; break;
                case 1: draft.friendship = !draft.friendship; break;
                default: cycle(draft.access, kAccess, "Public"); break;
            }
            break;
        case RelationKind::Association:
            // An odd variant edits the client end, an even one the supplier end.
            changeCardinality(variant % 2 ? draft.clientCardinality : draft.supplierCardinality);
            break;
        case RelationKind::Instantiation:
        case RelationKind::Meta:
            // The variant plays no part for these two kinds. The text is switched between present
            // and absent, so existing documentation is removed, not extended as in changeText.
            draft.documentation = draft.documentation.empty() ? "Described in this release." : "";
            break;
    }
}

void changeAssociation(AssociationDraft& draft, std::uint64_t variant) {
    switch (variant % 4) {
        case 0: changeText(draft.documentation); break;
        case 1:
            draft.constraints = draft.constraints == "{ordered}" ? "{sorted}" : "{ordered}";
            break;
        case 2: draft.derived = !draft.derived; break;
        // Needs at least one role, since front() on an empty vector is undefined. It edits the
        // same field as case 0 of changeRole.
        default: changeCardinality(draft.roles.front().cardinality); break;
    }
}

void changeRole(RoleDraft& draft, std::uint64_t variant) {
    switch (variant % 3) {
        case 0: changeCardinality(draft.cardinality); break;
        case 1: draft.navigable = !draft.navigable; break;
        default: draft.aggregate = !draft.aggregate; break;
    }
}

void changeObject(ObjectDraft& draft, std::uint64_t variant) {
    switch (variant % 4) {
        case 0: cycle(draft.persistence, kPersistence, "Transient"); break;
        case 1: draft.className += "Impl"; break;
        case 2: draft.multiple = !draft.multiple; break;
        default: changeText(draft.documentation); break;
    }
}

void changeLink(LinkDraft& draft, std::uint64_t variant) {
    switch (variant % 3) {
        // "UNSPECIFIED" is the last entry, so an unset visibility wraps round to "GLOBAL".
        case 0: cycle(draft.clientVisibility, kVisibility, "UNSPECIFIED"); break;
        case 1: cycle(draft.supplierVisibility, kVisibility, "UNSPECIFIED"); break;
        default: cycle(draft.clientContainment, kContainment, "Unspecified"); break;
    }
}

void changeMessage(MessageDraft& draft, std::uint64_t variant) {
    switch (variant % 4) {
        // Moves the message later in the sequence: 3 becomes 13, past the ordinals up to 11 that
        // buildScenario hands out.
        case 0: draft.ordinal += 10; break;
        case 1: cycle(draft.synchronization, kSynchronization, "Simple"); break;
        case 2: draft.frequency = draft.frequency == "Periodic" ? "Aperiodic" : "Periodic"; break;
        default:
            // An unset direction becomes "ToClientFromSupplier". That is a real change, because
            // buildScenario draws an unset direction like the opposite one.
            draft.direction = draft.direction == "ToClientFromSupplier" ? "FromClientToSupplier"
                                                                        : "ToClientFromSupplier";
            break;
    }
}

void changeBox(BoxDraft& draft, std::uint64_t variant) {
    // The test for an empty list also guards front() below, so an even variant on an empty box
    // appends an item too.
    if (variant % 2 || draft.items.empty())
        draft.items.push_back("revision : Count");
    else
        draft.items.front() += "2";
}

void changeNote(NoteDraft& draft) { draft.text += " (revised)"; }

void changeLine(std::string& line) { line += " Revised."; }

}  // namespace kelvane::modelgen
