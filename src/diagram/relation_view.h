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
    static constexpr ElementKind kKind{"RelationView", &View::kKind};

    explicit RelationView(String name) : View(std::move(name)) { setKind(kKind); }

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
    static constexpr ElementKind kKind{"Has-a Rel Icon", &RelationView::kKind};

    explicit HasRelIcon(String name) : RelationView(std::move(name)) { setKind(kKind); }
};

class ImportRelIcon : public RelationView {
public:
    static constexpr ElementKind kKind{"Import Rel Icon", &RelationView::kKind};

    explicit ImportRelIcon(String name) : RelationView(std::move(name)) { setKind(kKind); }
};

class InheritRelIcon : public RelationView {
public:
    static constexpr ElementKind kKind{"Inherit Rel Icon", &RelationView::kKind};

    explicit InheritRelIcon(String name) : RelationView(std::move(name)) { setKind(kKind); }
};

class InstantiationRelIcon : public RelationView {
public:
    static constexpr ElementKind kKind{"Instantiation Rel Icon", &RelationView::kKind};

    explicit InstantiationRelIcon(String name) : RelationView(std::move(name)) { setKind(kKind); }
};

class MetaRelIcon : public RelationView {
public:
    static constexpr ElementKind kKind{"Meta Rel Icon", &RelationView::kKind};

    explicit MetaRelIcon(String name) : RelationView(std::move(name)) { setKind(kKind); }
};

// The class name is spelled so in every report.
class AssociationIcon : public RelationView {
public:
    static constexpr ElementKind kKind{"Assocation Icon", &RelationView::kKind};

    explicit AssociationIcon(String name) : RelationView(std::move(name)) { setKind(kKind); }
};

class UsesRelIcon : public RelationView {
public:
    static constexpr ElementKind kKind{"Uses Rel Icon", &RelationView::kKind};

    explicit UsesRelIcon(String name) : RelationView(std::move(name)) { setKind(kKind); }
};

// A message between two objects of an interaction diagram; named by its label.
class IMessageIcon : public RelationView {
public:
    static constexpr ElementKind kKind{"I-Message Icon", &RelationView::kKind};

    explicit IMessageIcon(String name) : RelationView(std::move(name)) { setKind(kKind); }
};

class LinkIcon : public RelationView {
public:
    static constexpr ElementKind kKind{"Link Icon", &RelationView::kKind};

    explicit LinkIcon(String name);

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;
    void putInOrder(ModelOrdering&) override { messages_.putInOrder(); }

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
    static constexpr ElementKind kKind{"Message Icon", &View::kKind};

    explicit MessageIcon(String name) : View(std::move(name)) { setKind(kKind); }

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
