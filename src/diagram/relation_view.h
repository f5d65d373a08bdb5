// The lines of a diagram: relation views from a client box to a supplier box,
// one class per kind of line, the link views of object diagrams with the
// message views drawn along them.
#pragma once

#include "diagram/view.h"
#include "foundation/sorted_collection.h"

namespace kelvane {

class MessageIcon;

// Owned by the diagram it was read in; its client box (the owner) lists it.
class RelationView : public View {
public:
    static constexpr ClassNameLink kClassName{"RelationView", &View::kClassName};

    explicit RelationView(String name) : View(std::move(name)) { pushClassName(kClassName); }

    // Compares the supplier boxes by label when both ends are set.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;

    // The box at the supplier end; not owned, null until set.
    const ComponentView* supplier() const { return supplier_; }
    void setSupplier(const ComponentView* supplier) { supplier_ = supplier; }

private:
    const ComponentView* supplier_ = nullptr;
};

class HasRelIcon : public RelationView {
public:
    static constexpr ClassNameLink kClassName{"Has-a Rel Icon", &RelationView::kClassName};

    explicit HasRelIcon(String name) : RelationView(std::move(name)) { pushClassName(kClassName); }
};

class ImportRelIcon : public RelationView {
public:
    static constexpr ClassNameLink kClassName{"Import Rel Icon", &RelationView::kClassName};

    explicit ImportRelIcon(String name) : RelationView(std::move(name)) {
        pushClassName(kClassName);
    }
};

class InheritRelIcon : public RelationView {
public:
    static constexpr ClassNameLink kClassName{"Inherit Rel Icon", &RelationView::kClassName};

    explicit InheritRelIcon(String name) : RelationView(std::move(name)) {
        pushClassName(kClassName);
    }
};

class InstantiationRelIcon : public RelationView {
public:
    static constexpr ClassNameLink kClassName{"Instantiation Rel Icon", &RelationView::kClassName};

    explicit InstantiationRelIcon(String name) : RelationView(std::move(name)) {
        pushClassName(kClassName);
    }
};

class MetaRelIcon : public RelationView {
public:
    static constexpr ClassNameLink kClassName{"Meta Rel Icon", &RelationView::kClassName};

    explicit MetaRelIcon(String name) : RelationView(std::move(name)) { pushClassName(kClassName); }
};

// The class name is spelled so in every report.
class AssociationIcon : public RelationView {
public:
    static constexpr ClassNameLink kClassName{"Assocation Icon", &RelationView::kClassName};

    explicit AssociationIcon(String name) : RelationView(std::move(name)) {
        pushClassName(kClassName);
    }
};

class UsesRelIcon : public RelationView {
public:
    static constexpr ClassNameLink kClassName{"Uses Rel Icon", &RelationView::kClassName};

    explicit UsesRelIcon(String name) : RelationView(std::move(name)) { pushClassName(kClassName); }
};

// A message between two objects of an interaction diagram; named by its label.
class IMessageIcon : public RelationView {
public:
    static constexpr ClassNameLink kClassName{"I-Message Icon", &RelationView::kClassName};

    explicit IMessageIcon(String name) : RelationView(std::move(name)) {
        pushClassName(kClassName);
    }
};

class LinkIcon : public RelationView {
public:
    static constexpr ClassNameLink kClassName{"Link Icon", &RelationView::kClassName};

    explicit LinkIcon(String name);

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;

    // Makes this link view the message view's owner, taking it from any link
    // view that carried it before. The message view stays owned by its diagram.
    void addMessage(MessageIcon& message);
    // By name alone.
    const SortedCollection<MessageIcon>& messages() const { return messages_; }

private:
    SortedCollection<MessageIcon> messages_;
};

class MessageIcon : public View {
public:
    static constexpr ClassNameLink kClassName{"Message Icon", &View::kClassName};

    explicit MessageIcon(String name) : View(std::move(name)) { pushClassName(kClassName); }

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;

    // From the client to the supplier of its link.
    bool isForward() const { return forward_; }
    void setForward(bool forward) { forward_ = forward; }

private:
    bool forward_ = true;
};

}  // namespace kelvane
