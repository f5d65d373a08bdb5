#include "element/difference.h"

#include <algorithm>
#include <cassert>
#include <new>
#include <vector>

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

namespace {

// The keys are head + code; bytes compare as unsigned values and a proper
// prefix is smaller.
bool keyLess(std::string_view ha, char ca, std::string_view hb, char cb) {
    const auto byte = [](char c) { return static_cast<unsigned char>(c); };
    // Siblings mostly share their head: the same static text.
    if (ha.data() == hb.data() && ha.size() == hb.size()) return byte(ca) < byte(cb);
    const std::size_t common = std::min(ha.size(), hb.size());
    if (int c = ha.substr(0, common).compare(hb.substr(0, common)); c != 0) return c < 0;
    if (ha.size() == hb.size()) return byte(ca) < byte(cb);
    // One head starts the other: the shorter key's code meets the longer head.
    if (ha.size() < hb.size()) return byte(ca) <= byte(hb[common]);
    return byte(ha[common]) < byte(cb);
}

bool isGroup(ChangeKind kind) {
    return kind == ChangeKind::Add || kind == ChangeKind::Move || kind == ChangeKind::Change;
}

}  // namespace

bool differenceLess(const Difference* a, const Difference* b) {
    return keyLess(a->headClassName(), a->sortCode(), b->headClassName(), b->sortCode());
}

DifferenceCollection::~DifferenceCollection() {
    // The records still to go are one list: a group's children are spliced
    // in front of the rest before the group goes, so nothing is allocated.
    Difference* doomed = head();
    word_ = 0;
    while (doomed != nullptr) {
        Difference* record = doomed;
        doomed = record->next_;
        if (isGroup(record->kind())) {
            DifferenceCollection& children = static_cast<DifferenceGroup*>(record)->children_;
            if (Difference* first = children.head()) {
                Difference* last = first;
                while (last->next_ != nullptr) last = last->next_;
                last->next_ = doomed;
                doomed = first;
                children.word_ = 0;
            }
        }
        delete record;
    }
}

std::size_t DifferenceCollection::length() const {
    std::size_t n = 0;
    for (const Difference* at = head(); at != nullptr; at = at->next_) ++n;
    return n;
}

const Difference* DifferenceCollection::itemAt(std::size_t pos) const {
    auto it = begin();
    for (; pos > 0; --pos) ++it;
    return *it;
}

const Difference* DifferenceCollection::lastFiled() const {
    if (filing()) return head();
    const Difference* last = head();
    while (last != nullptr && last->next_ != nullptr) last = last->next_;
    return last;
}

namespace {

Difference* reversed(Difference* head, Difference* Difference::*next) {
    Difference* done = nullptr;
    while (head != nullptr) {
        Difference* rest = head->*next;
        head->*next = done;
        done = head;
        head = rest;
    }
    return done;
}

}  // namespace

void DifferenceCollection::add(std::unique_ptr<Difference> record) {
    Difference* added = record.release();
    Difference* last = filing() ? head() : reversed(head(), &Difference::next_);
    added->next_ = last;
    setHead(added, true);
}

DifferenceCollection::Tail DifferenceCollection::tail() const {
    Tail tail;
    if (!filing()) return tail;
    for (Difference* at = head(); at != nullptr; at = at->next_) tail.first_ = at;
    return tail;
}

void DifferenceCollection::append(DifferenceCollection& later, Tail laterTail) {
    Difference* from = later.head();
    const bool laterFiling = later.filing();
    later.word_ = 0;
    if (from == nullptr) return;
    Difference* last = filing() ? head() : reversed(head(), &Difference::next_);
    if (laterFiling) {
        // Both run backwards from their last record: `later` goes in front whole.
        assert(laterTail.first_ != nullptr && laterTail.first_->next_ == nullptr);
        laterTail.first_->next_ = last;
        setHead(from, true);
        return;
    }
    // A list that has been read is in key order, which keeps the filing order
    // among equal keys: all that the final order depends on.
    while (from != nullptr) {
        Difference* const next = from->next_;
        from->next_ = last;
        last = from;
        from = next;
    }
    setHead(last, true);
}

void DifferenceCollection::settle() const {
    if (!filing()) return;
    Difference* first = reversed(head(), &Difference::next_);
    setHead(first, false);
    // Most groups arrive in order: one pass tells.
    bool ordered = true;
    for (const Difference* at = first; at != nullptr && at->next_ != nullptr; at = at->next_) {
        if (differenceLess(at->next_, at)) {
            ordered = false;
            break;
        }
    }
    if (ordered) return;
    // A group holds few distinct keys (a head and a code each) however many
    // records: each record goes to the end of its key's sublist, and the
    // sublists are joined in key order. On a class with a million changed
    // relationships a sort of copied keys took 90 MB and 0.1 s; this takes
    // neither memory nor comparisons per record beyond finding its key.
    struct Bucket {
        std::string_view head;
        char code;
        Difference* first;
        Difference* last;
    };
    std::vector<Bucket> buckets;
    std::size_t hit = 0;
    for (Difference* at = first; at != nullptr;) {
        Difference* const next = at->next_;
        const std::string_view head = at->headClassName();
        const char code = at->sortCode();
        const auto sameKey = [&](const Bucket& b) { return b.code == code && b.head == head; };
        if (buckets.empty() || !sameKey(buckets[hit])) {
            hit = 0;
            while (hit < buckets.size() && !sameKey(buckets[hit])) ++hit;
            if (hit == buckets.size()) buckets.push_back({head, code, nullptr, nullptr});
        }
        Bucket& bucket = buckets[hit];
        at->next_ = nullptr;
        (bucket.last != nullptr ? bucket.last->next_ : bucket.first) = at;
        bucket.last = at;
        at = next;
    }
    std::sort(buckets.begin(), buckets.end(), [](const Bucket& a, const Bucket& b) {
        return keyLess(a.head, a.code, b.head, b.code);
    });
    for (std::size_t i = 0; i + 1 < buckets.size(); ++i)
        buckets[i].last->next_ = buckets[i + 1].first;
    setHead(buckets.front().first, false);
}

PropertyChange::PropertyChange(std::string_view propertyName, String inputText,
                               String referenceText)
    : propertyData_(propertyName.data()),
      propertySize_(static_cast<std::uint32_t>(propertyName.size())),
      form_(Label::kText) {
    new (&input_.text) String(std::move(inputText));
    new (&reference_.text) String(std::move(referenceText));
}

PropertyChange::PropertyChange(std::string_view propertyName, Label form, const ModelElement& input,
                               const ModelElement& reference)
    : propertyData_(propertyName.data()),
      propertySize_(static_cast<std::uint32_t>(propertyName.size())),
      form_(form) {
    input_.element = &input;
    reference_.element = &reference;
}

PropertyChange::~PropertyChange() {
    if (form_ != Label::kText) return;
    input_.text.~String();
    reference_.text.~String();
}

String PropertyChange::textOf(const Value& value) const {
    switch (form_) {
        case Label::kText: return value.text;
        case Label::kLabel: return value.element->label();
        case Label::kQualifiedLabel: return value.element->qualifiedLabel();
    }
    return String();
}

String PropertyChange::inputText() const { return textOf(input_); }
String PropertyChange::referenceText() const { return textOf(reference_); }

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

void eraseDifferences(DifferenceGroup& group, const std::unordered_set<const Difference*>& doomed) {
    group.children_.destroyIf(
        [&doomed](const Difference* record) { return doomed.contains(record); });
}

void addDifference(DifferenceGroup& group, std::unique_ptr<Difference> record) {
    if (record != nullptr) group.children_.add(std::move(record));
}

void addDifference(DifferenceList& list, std::unique_ptr<Difference> record) {
    if (record != nullptr) list.records_.add(std::move(record));
}

void appendDifferences(DifferenceGroup& group, DifferenceGroup& later,
                       DifferenceCollection::Tail laterTail) {
    group.children_.append(later.children_, laterTail);
}

std::size_t childCount(const DifferenceGroup& group) { return group.children().length(); }

}  // namespace kelvane
