// The records a comparison produces, filed in a tree that follows the model's
// containment and keeps each level in report order.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "element/model_element.h"
#include "element/owned_collection.h"
#include "foundation/string.h"

namespace kelvane {

enum class ChangeKind { AttrChange, AttrAdd, AttrDelete, Delete, Add, Move, Change };

// "Attr Chg", "Attr Add", "Attr Delete", "Delete", "Add", "Move", "Change".
std::string_view kindText(ChangeKind kind);
// '0' for the property records, then '1' delete, '2' add and move, '4' change.
char sortCode(ChangeKind kind);

class DifferenceVisitor;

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
    std::string sortKey() const { return std::string(headClassName_) + sortCode(); }

    virtual void accept(DifferenceVisitor& visitor) const = 0;

protected:
    Difference(ChangeKind kind, const ModelElement* subject);

private:
    friend bool differenceLess(const Difference* a, const Difference* b);

    ChangeKind kind_;
    const ModelElement* subject_;
    // The subject's head class name, kept here so that ordering siblings
    // reads the records alone; class names are static text.
    std::string_view headClassName_;
};

// Siblings in key order; equal keys stay in the order they were filed.
bool differenceLess(const Difference* a, const Difference* b);
using DifferenceCollection = OwnedSortedCollection<Difference>;
inline constexpr CollectionOrder<Difference> kDifferenceOrder{&differenceLess};

class PropertyChange final : public Difference {
public:
    PropertyChange(String propertyName, String inputText, String referenceText)
        : Difference(ChangeKind::AttrChange, nullptr),
          propertyName_(std::move(propertyName)),
          inputText_(std::move(inputText)),
          referenceText_(std::move(referenceText)) {}

    const String& propertyName() const { return propertyName_; }
    // The value in the input model (the new state).
    const String& inputText() const { return inputText_; }
    const String& referenceText() const { return referenceText_; }
    void accept(DifferenceVisitor& visitor) const override;

private:
    String propertyName_;
    String inputText_;
    String referenceText_;
};

// An item present only in the input model's list of a property.
class PropertyItemAdded final : public Difference {
public:
    PropertyItemAdded(String propertyName, String itemText)
        : Difference(ChangeKind::AttrAdd, nullptr),
          propertyName_(std::move(propertyName)),
          itemText_(std::move(itemText)) {}

    const String& propertyName() const { return propertyName_; }
    const String& itemText() const { return itemText_; }
    void accept(DifferenceVisitor& visitor) const override;

private:
    String propertyName_;
    String itemText_;
};

// An item present only in the reference model's list of a property.
class PropertyItemDeleted final : public Difference {
public:
    PropertyItemDeleted(String propertyName, String itemText)
        : Difference(ChangeKind::AttrDelete, nullptr),
          propertyName_(std::move(propertyName)),
          itemText_(std::move(itemText)) {}

    const String& propertyName() const { return propertyName_; }
    const String& itemText() const { return itemText_; }
    void accept(DifferenceVisitor& visitor) const override;

private:
    String propertyName_;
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
    // Records nest as deep as the categories they are about: the tree below
    // is taken down one record at a time instead of by recursion.
    ~DifferenceGroup() override;

    const DifferenceCollection& children() const { return children_; }

protected:
    DifferenceGroup(ChangeKind kind, const ModelElement& subject) : Difference(kind, &subject) {}

private:
    friend void addDifference(DifferenceGroup& group, std::unique_ptr<Difference> record);
    friend void eraseDifferences(DifferenceGroup& group,
                                 const std::unordered_set<const Difference*>& doomed);

    DifferenceCollection children_{kDifferenceOrder};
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

    DifferenceCollection records_{kDifferenceOrder};
};

// Files `record` after every sibling whose key is not greater. A null record
// (a property that did not change) files nothing.
void addDifference(DifferenceGroup& group, std::unique_ptr<Difference> record);
void addDifference(DifferenceList& list, std::unique_ptr<Difference> record);
// Destroys the records directly below `group` that are among `doomed`.
void eraseDifferences(DifferenceGroup& group, const std::unordered_set<const Difference*>& doomed);
// Records directly below `group`; a rule compares it before and after to tell
// whether it found anything.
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

}  // namespace kelvane
