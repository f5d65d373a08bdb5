// The records a comparison produces, filed in a tree that follows the model's
// containment and keeps each level in report order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "element/model_element.h"
#include "foundation/string.h"

namespace kelvane {

enum class ChangeKind : std::uint8_t { AttrChange, AttrAdd, AttrDelete, Delete, Add, Move, Change };

// "Attr Chg", "Attr Add", "Attr Delete", "Delete", "Add", "Move", "Change".
std::string_view kindText(ChangeKind kind);
// '0' for the property records, then '1' delete, '2' add and move, '4' change.
char sortCode(ChangeKind kind);

class Difference;
class DifferenceVisitor;

// The records directly below a group, in report order: a list threaded
// through the records themselves, one word in the group. A million changed
// relationships each kept a sorted collection of their one or two records
// (80 bytes and two blocks more per record). While records are filed the
// word names the last one filed and the list runs backwards; the first read
// turns it round and puts it in key order.
class DifferenceCollection {
public:
    class Iterator {
    public:
        using value_type = const Difference*;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(const Difference* at) : at_(at) {}
        const Difference* operator*() const { return at_; }
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const Difference* at_ = nullptr;
    };

    DifferenceCollection() = default;
    // Records nest as deep as the categories they are about: the tree below
    // is taken down one record at a time instead of by recursion.
    ~DifferenceCollection();
    DifferenceCollection(const DifferenceCollection&) = delete;
    DifferenceCollection& operator=(const DifferenceCollection&) = delete;

    bool empty() const { return word_ == 0; }
    std::size_t length() const;
    const Difference* itemAt(std::size_t pos) const;
    Iterator begin() const {
        settle();
        return Iterator(head());
    }
    Iterator end() const { return Iterator(); }
    // The last record filed: a rule compares it before and after to tell
    // whether it filed anything. At once while records are being filed.
    const Difference* lastFiled() const;

    // Files `record` after every sibling whose key is not greater; a list
    // that has been read is turned back first.
    void add(std::unique_ptr<Difference> record);
    // The far end of a list being filed, found by one walk: the worker that
    // filed a part of a walk finds it while the records are in its cache, and
    // append() then joins the part without walking it, where the main thread
    // would walk a part of a million records (docs/performance.md,
    // "DifferenceCollection").
    class Tail {
        friend class DifferenceCollection;
        Difference* first_ = nullptr;
    };
    Tail tail() const;
    // Takes every record of `later` as if each had been filed here after the
    // records filed so far, in the order they were filed there; `laterTail`
    // is later's tail() unchanged since.
    void append(DifferenceCollection& later, Tail laterTail);
    // Destroys the records `doomed` answers true for; the rest keep their order.
    template <typename Pred>
    void destroyIf(Pred doomed);

private:
    // Set while the list runs backwards from the last record filed.
    static constexpr std::uintptr_t kFiling = 1;

    Difference* head() const { return reinterpret_cast<Difference*>(word_ & ~kFiling); }
    bool filing() const { return (word_ & kFiling) != 0; }
    void setHead(Difference* head, bool filing) const {
        word_ = reinterpret_cast<std::uintptr_t>(head) | (filing ? kFiling : 0);
    }
    // Forwards and in key order (stable) from here on.
    void settle() const;

    mutable std::uintptr_t word_ = 0;
};

// A record is two words and what its kind needs: a group of three more is
// 32 bytes, a property change 48 (the sizes of the heap's classes).
class Difference {
public:
    virtual ~Difference() = default;
    Difference(const Difference&) = delete;
    Difference& operator=(const Difference&) = delete;

    virtual ChangeKind kind() const = 0;
    std::string_view kindText() const { return kelvane::kindText(kind()); }
    char sortCode() const { return kelvane::sortCode(kind()); }
    // The element the record is about; null for the property records.
    virtual const ModelElement* subject() const { return nullptr; }
    // The subject's head class name (empty without subject) followed by the
    // sort code; siblings are ordered by it bytewise.
    std::string sortKey() const { return std::string(headClassName()) + sortCode(); }
    std::string_view headClassName() const {
        const ModelElement* about = subject();
        return about != nullptr ? about->headClassName() : std::string_view();
    }

    virtual void accept(DifferenceVisitor& visitor) const = 0;

protected:
    Difference() = default;

private:
    friend class DifferenceCollection;

    // The neighbour in the list of the group that holds this record.
    Difference* next_ = nullptr;
};

// Siblings in key order; equal keys stay in the order they were filed. The
// key is not kept: it is one step away in the subject, which a comparison
// has just touched.
bool differenceLess(const Difference* a, const Difference* b);

// A property whose value differs; the value is a text, or the label of an
// element, which is built when it is read instead of held: a million changed
// relationship targets held two labels of about 40 bytes each.
class PropertyChange final : public Difference {
public:
    // The label form of bound elements (see ModelElement).
    enum class Label : std::uint8_t { kText, kLabel, kQualifiedLabel };

    // `propertyName` is static text, a display name.
    PropertyChange(std::string_view propertyName, String inputText, String referenceText);
    PropertyChange(std::string_view propertyName, Label form, const ModelElement& input,
                   const ModelElement& reference);
    ~PropertyChange() override;

    ChangeKind kind() const override { return ChangeKind::AttrChange; }
    std::string_view propertyName() const { return {propertyData_, propertySize_}; }
    // The value in the input model (the new state).
    String inputText() const;
    String referenceText() const;
    Label form() const { return form_; }
    // The element whose label is the input value; null for a text.
    const ModelElement* inputElement() const {
        return form_ == Label::kText ? nullptr : input_.element;
    }
    // The input value when it is a text; empty for a label.
    std::string_view inputTextView() const {
        return form_ == Label::kText ? input_.text.view() : std::string_view();
    }
    void accept(DifferenceVisitor& visitor) const override;

private:
    union Value {
        Value() {}
        ~Value() {}
        String text;
        const ModelElement* element;
    };
    String textOf(const Value& value) const;

    const char* propertyData_;
    Value input_;
    Value reference_;
    std::uint32_t propertySize_;
    Label form_;
};

// An item present only in one model's list of a property.
class PropertyItem : public Difference {
public:
    std::string_view propertyName() const { return {propertyData_, propertySize_}; }
    const String& itemText() const { return itemText_; }

protected:
    PropertyItem(std::string_view propertyName, String itemText)
        : propertyData_(propertyName.data()),
          itemText_(std::move(itemText)),
          propertySize_(static_cast<std::uint32_t>(propertyName.size())) {}

private:
    const char* propertyData_;
    String itemText_;
    std::uint32_t propertySize_;
};

// An item present only in the input model's list of a property.
class PropertyItemAdded final : public PropertyItem {
public:
    PropertyItemAdded(std::string_view propertyName, String itemText)
        : PropertyItem(propertyName, std::move(itemText)) {}
    ChangeKind kind() const override { return ChangeKind::AttrAdd; }
    void accept(DifferenceVisitor& visitor) const override;
};

// An item present only in the reference model's list of a property.
class PropertyItemDeleted final : public PropertyItem {
public:
    PropertyItemDeleted(std::string_view propertyName, String itemText)
        : PropertyItem(propertyName, std::move(itemText)) {}
    ChangeKind kind() const override { return ChangeKind::AttrDelete; }
    void accept(DifferenceVisitor& visitor) const override;
};

// Subject: the reference model's element that the input model lacks.
class ElementDeleted final : public Difference {
public:
    explicit ElementDeleted(const ModelElement& subject) : subject_(&subject) {}
    ChangeKind kind() const override { return ChangeKind::Delete; }
    const ModelElement* subject() const override { return subject_; }
    void accept(DifferenceVisitor& visitor) const override;

private:
    const ModelElement* subject_;
};

// A record that holds the records found inside its subject.
class DifferenceGroup : public Difference {
public:
    const ModelElement* subject() const final { return subject_; }
    const DifferenceCollection& children() const { return children_; }

protected:
    explicit DifferenceGroup(const ModelElement& subject) : subject_(&subject) {}

private:
    friend class DifferenceCollection;
    friend void addDifference(DifferenceGroup& group, std::unique_ptr<Difference> record);
    friend void appendDifferences(DifferenceGroup& group, DifferenceGroup& later,
                                  DifferenceCollection::Tail laterTail);
    friend void eraseDifferences(DifferenceGroup& group,
                                 const std::unordered_set<const Difference*>& doomed);

    const ModelElement* subject_;
    DifferenceCollection children_;
};

// Subject: the reference model's element (for a whole model, the input
// model's root category), present in both models with differences inside.
class ElementChanged final : public DifferenceGroup {
public:
    explicit ElementChanged(const ModelElement& subject) : DifferenceGroup(subject) {}
    ChangeKind kind() const override { return ChangeKind::Change; }
    void accept(DifferenceVisitor& visitor) const override;
};

// Subject: the input model's element that the reference model lacks.
class ElementAdded final : public DifferenceGroup {
public:
    explicit ElementAdded(const ModelElement& subject) : DifferenceGroup(subject) {}
    ChangeKind kind() const override { return ChangeKind::Add; }
    void accept(DifferenceVisitor& visitor) const override;
};

// Subject: the input model's element; counterpart: the reference model's
// element of the same identity, whose owner is where the element was.
class ElementMoved final : public DifferenceGroup {
public:
    ElementMoved(const ModelElement& subject, const ModelElement& counterpart)
        : DifferenceGroup(subject), counterpart_(&counterpart) {}

    ChangeKind kind() const override { return ChangeKind::Move; }
    const ModelElement& counterpart() const { return *counterpart_; }
    void accept(DifferenceVisitor& visitor) const override;

private:
    const ModelElement* counterpart_;
};

// The whole result of a comparison; owns the record tree.
class DifferenceList {
public:
    const DifferenceCollection& records() const { return records_; }
    bool empty() const { return records_.empty(); }

private:
    friend void addDifference(DifferenceList& list, std::unique_ptr<Difference> record);

    DifferenceCollection records_;
};

// Files `record` after every sibling whose key is not greater. A null record
// (a property that did not change) files nothing.
void addDifference(DifferenceGroup& group, std::unique_ptr<Difference> record);
void addDifference(DifferenceList& list, std::unique_ptr<Difference> record);
// Moves the records below `later` to the end of those below `group`,
// `laterTail` being later.children().tail() unchanged since.
void appendDifferences(DifferenceGroup& group, DifferenceGroup& later,
                       DifferenceCollection::Tail laterTail);
// Destroys the records directly below `group` that are among `doomed`.
void eraseDifferences(DifferenceGroup& group, const std::unordered_set<const Difference*>& doomed);
// Records directly below `group`.
std::size_t childCount(const DifferenceGroup& group);

class DifferenceVisitor {
public:
    virtual ~DifferenceVisitor() = default;
    virtual void visitPropertyChange(const PropertyChange& record) = 0;
    virtual void visitPropertyItemAdded(const PropertyItemAdded& record) = 0;
    virtual void visitPropertyItemDeleted(const PropertyItemDeleted& record) = 0;
    virtual void visitElementDeleted(const ElementDeleted& record) = 0;
    virtual void visitElementChanged(const ElementChanged& record) = 0;
    virtual void visitElementAdded(const ElementAdded& record) = 0;
    virtual void visitElementMoved(const ElementMoved& record) = 0;
};

inline DifferenceCollection::Iterator& DifferenceCollection::Iterator::operator++() {
    at_ = at_->next_;
    return *this;
}

template <typename Pred>
void DifferenceCollection::destroyIf(Pred doomed) {
    settle();
    Difference* first = nullptr;
    Difference* kept = nullptr;
    for (Difference* at = head(); at != nullptr;) {
        Difference* next = at->next_;
        if (doomed(static_cast<const Difference*>(at))) {
            delete at;
        } else {
            at->next_ = nullptr;
            (kept != nullptr ? kept->next_ : first) = at;
            kept = at;
        }
        at = next;
    }
    setHead(first, false);
}

}  // namespace kelvane
