/*
 * Gives comparison records their sort order, their place among siblings and their end. A record
 * takes its head class name once, when made; adding it to a group or list passes ownership and
 * files it by that name and its kind, neither of which changes later. Output goes through accept,
 * which picks the visitor method for the record's own type but does not descend, so a visitor must
 * reach the children itself.
 */
#include "element/difference.h"

#include <algorithm>

namespace kelvane {

std::string_view kindText(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::AttrChange: return "Attr Chg";
        case ChangeKind::AttrAdd: return "Attr Add";
        case ChangeKind::AttrDelete: return "Attr Delete";
        case ChangeKind::Delete: return "Delete";
        case ChangeKind::Add: return "Add";
        case ChangeKind::Move: return "Move";
        case ChangeKind::Change: return "Change";
    }
    return "";
}

// Add and Move share a code, so within one head class they stay in the order they were filed.
char sortCode(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::AttrChange:
        case ChangeKind::AttrAdd:
        case ChangeKind::AttrDelete: return '0';
        case ChangeKind::Delete: return '1';
        case ChangeKind::Add:
        case ChangeKind::Move: return '2';
        case ChangeKind::Change: return '4';
    }
    return '0';
}

// Property records pass null: their key is "0" alone, which puts them before any head that starts
// with a letter.
Difference::Difference(ChangeKind kind, const ModelElement* subject)
    : kind_(kind),
      subject_(subject),
      // The head of the chain, not className(): a class is keyed "Class" whatever its class type.
      headClassName_(subject != nullptr ? subject->headClassName() : std::string_view()) {}

// Gives the order of the two sortKey() strings without building them, since filing a record may
// call this many times.
bool differenceLess(const Difference* a, const Difference* b) {
    // The keys are head + code; bytes compare as unsigned values and a proper
    // prefix is smaller.
    const auto byte = [](char c) { return static_cast<unsigned char>(c); };
    const std::string_view ha = a->headClassName_;
    const std::string_view hb = b->headClassName_;
    const std::size_t common = std::min(ha.size(), hb.size());
    if (int c = ha.substr(0, common).compare(hb.substr(0, common)); c != 0) return c < 0;
    if (ha.size() == hb.size()) return byte(a->sortCode()) < byte(b->sortCode());
    // One head starts the other: the shorter key's code meets the longer head.
    if (ha.size() < hb.size()) return byte(a->sortCode()) <= byte(hb[common]);
    // Strict here but <= above, because on equal bytes the shorter key is a proper prefix: head
    // "A" with code 1 makes "A1", which precedes "A10" from head "A1" with code 0.
    return byte(ha[common]) < byte(b->sortCode());
}

void PropertyChange::accept(DifferenceVisitor& visitor) const {
    visitor.visitPropertyChange(*this);
}
void PropertyItemAdded::accept(DifferenceVisitor& visitor) const {
    visitor.visitPropertyItemAdded(*this);
}
void PropertyItemDeleted::accept(DifferenceVisitor& visitor) const {
    visitor.visitPropertyItemDeleted(*this);
}
void ElementDeleted::accept(DifferenceVisitor& visitor) const {
    visitor.visitElementDeleted(*this);
}
void ElementChanged::accept(DifferenceVisitor& visitor) const {
    visitor.visitElementChanged(*this);
}
void ElementAdded::accept(DifferenceVisitor& visitor) const { visitor.visitElementAdded(*this); }
void ElementMoved::accept(DifferenceVisitor& visitor) const { visitor.visitElementMoved(*this); }

DifferenceGroup::~DifferenceGroup() {
    // Yields a record's own children, or null for a kind that holds none.
    children_.clearTree([](Difference& record) {
        auto* group = dynamic_cast<DifferenceGroup*>(&record);
        return group != nullptr ? &group->children_ : nullptr;
    });
}

// Matches by address and looks at one level only; a doomed group takes everything below it along,
// so pointers into that subtree must not be used afterwards.
void eraseDifferences(DifferenceGroup& group,
                      const std::unordered_set<const Difference*>& doomed) {
    group.children_.destroyIf(
        [&doomed](const Difference* record) { return doomed.contains(record); });
}

void addDifference(DifferenceGroup& group, std::unique_ptr<Difference> record) {
    if (record != nullptr) group.children_.add(std::move(record));
}

void addDifference(DifferenceList& list, std::unique_ptr<Difference> record) {
    if (record != nullptr) list.records_.add(std::move(record));
}

std::size_t childCount(const DifferenceGroup& group) { return group.children().length(); }

}  // namespace kelvane
