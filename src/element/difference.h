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
// through the records themselves. A million changed relationships each kept
// a sorted collection of their one or two records (80 bytes and two blocks
// more per record); here a group pays two words. Records are appended as
// they are filed and put in key order when the list is first read.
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

    bool empty() const { return first_ == nullptr; }
    // Counts: for tests and small groups.
    std::size_t length() const;
    const Difference* itemAt(std::size_t pos) const;
    Iterator begin() const;
    Iterator end() const { return Iterator(); }
    // The last record filed, while nothing has read the list: a rule compares
    // it before and after to tell whether it filed anything.
    const Difference* lastFiled() const { return last_; }

    // Files `record` after every sibling whose key is not greater.
    void add(std::unique_ptr<Difference> record);
    // Destroys the records `doomed` answers true for; the rest keep their order.
    template <typename Pred>
    void destroyIf(Pred doomed);

private:
    // Stable, by key; on the first read after an addition out of order.
    void settle() const;

    mutable Difference* first_ = nullptr;
    mutable Difference* last_ = nullptr;
};

class Difference {
public:
    virtual ~Difference() = default;
    Difference(const Difference&) = delete;
    Difference& operator=(const Difference&) = delete;

    ChangeKind kind() const { return kind_; }
    std::string_view kindText() const { return kelvane::kindText(kind_); }
    char sortCode() const { return kelvane::sortCode(kind_); }
    // The element the record is about; null for the property records.
    const ModelElement* subject() const { return subject_; }
    // The subject's head class name (empty without subject) followed by the
    // sort code; siblings are ordered by it bytewise.
    std::string sortKey() const { return std::string(headClassName()) + sortCode(); }
    std::string_view headClassName() const {
        return subject_ != nullptr ? subject_->headClassName() : std::string_view();
    }

    virtual void accept(DifferenceVisitor& visitor) const = 0;

protected:
    Difference(ChangeKind kind, const ModelElement* subject) : subject_(subject), kind_(kind) {}

private:
    friend class DifferenceCollection;

    // The next sibling in the list of the group that holds this record.
    Difference* next_ = nullptr;
    const ModelElement* subject_;
    ChangeKind kind_;

protected:
    // Spare bytes of the record's last word, for the few flags of a subclass.
    std::uint8_t flags_ = 0;
};

// Siblings in key order; equal keys stay in the order they were filed. The
// key is not kept: it is one step away in the subject, which a comparison
// has just touched, and large groups sort on copies of it.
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

    std::string_view propertyName() const { return propertyName_; }
    // The value in the input model (the new state).
    String inputText() const;
    String referenceText() const;
    // The input value's bytes, built in `buffer` when it is a label.
    std::string_view inputView(std::string& buffer) const;
    void accept(DifferenceVisitor& visitor) const override;

private:
    union Value {
        Value() {}
        ~Value() {}
        String text;
        const ModelElement* element;
    };
    Label form() const { return static_cast<Label>(flags_); }
    String textOf(const Value& value) const;

    std::string_view propertyName_;
    Value input_;
    Value reference_;
};

// An item present only in the input model's list of a property.
class PropertyItemAdded final : public Difference {
public:
    PropertyItemAdded(std::string_view propertyName, String itemText)
        : Difference(ChangeKind::AttrAdd, nullptr),
          propertyName_(propertyName),
          itemText_(std::move(itemText)) {}

    std::string_view propertyName() const { return propertyName_; }
    const String& itemText() const { return itemText_; }
    void accept(DifferenceVisitor& visitor) const override;

private:
    std::string_view propertyName_;
    String itemText_;
};

// An item present only in the reference model's list of a property.
class PropertyItemDeleted final : public Difference {
public:
    PropertyItemDeleted(std::string_view propertyName, String itemText)
        : Difference(ChangeKind::AttrDelete, nullptr),
          propertyName_(propertyName),
          itemText_(std::move(itemText)) {}

    std::string_view propertyName() const { return propertyName_; }
    const String& itemText() const { return itemText_; }
    void accept(DifferenceVisitor& visitor) const override;

private:
    std::string_view propertyName_;
    String itemText_;
};

// Subject: the reference model's element that the input model lacks.
class ElementDeleted final : public Difference {
public:
    explicit ElementDeleted(const ModelElement& subject)
        : Difference(ChangeKind::Delete, &subject) {}
    void accept(DifferenceVisitor& visitor) const override;
};

// A record that holds the records found inside its subject.
class DifferenceGroup : public Difference {
public:
    const DifferenceCollection& children() const { return children_; }

protected:
    DifferenceGroup(ChangeKind kind, const ModelElement& subject) : Difference(kind, &subject) {}

private:
    friend class DifferenceCollection;
    friend void addDifference(DifferenceGroup& group, std::unique_ptr<Difference> record);
    friend void eraseDifferences(DifferenceGroup& group,
                                 const std::unordered_set<const Difference*>& doomed);

    DifferenceCollection children_;
};

// Subject: the reference model's element (for a whole model, the input
// model's root category), present in both models with differences inside.
class ElementChanged final : public DifferenceGroup {
public:
    explicit ElementChanged(const ModelElement& subject)
        : DifferenceGroup(ChangeKind::Change, subject) {}
    void accept(DifferenceVisitor& visitor) const override;
};

// Subject: the input model's element that the reference model lacks.
class ElementAdded final : public DifferenceGroup {
public:
    explicit ElementAdded(const ModelElement& subject)
        : DifferenceGroup(ChangeKind::Add, subject) {}
    void accept(DifferenceVisitor& visitor) const override;
};

// Subject: the input model's element; counterpart: the reference model's
// element of the same identity, whose owner is where the element was.
class ElementMoved final : public DifferenceGroup {
public:
    ElementMoved(const ModelElement& subject, const ModelElement& counterpart)
        : DifferenceGroup(ChangeKind::Move, subject), counterpart_(&counterpart) {}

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
// Destroys the records directly below `group` that are among `doomed`.
void eraseDifferences(DifferenceGroup& group, const std::unordered_set<const Difference*>& doomed);
// Records directly below `group`.
std::size_t childCount(const DifferenceGroup& group);

inline DifferenceCollection::Iterator& DifferenceCollection::Iterator::operator++() {
    at_ = at_->next_;
    return *this;
}

inline DifferenceCollection::Iterator DifferenceCollection::begin() const {
    settle();
    return Iterator(first_);
}

template <typename Pred>
void DifferenceCollection::destroyIf(Pred doomed) {
    settle();
    Difference* kept = nullptr;
    for (Difference* at = first_; at != nullptr;) {
        Difference* next = at->next_;
        if (doomed(static_cast<const Difference*>(at))) {
            (kept != nullptr ? kept->next_ : first_) = next;
            at->next_ = nullptr;
            delete at;
        } else {
            kept = at;
        }
        at = next;
    }
    last_ = kept;
}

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

}  // namespace kelvane
