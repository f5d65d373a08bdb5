// Diagrams of a category: class diagrams and the two kinds of scenario
// diagram. A diagram owns every view read in it and compares as the set of
// its boxes and notes; the lines hang off the boxes.
#pragma once

#include <memory>
#include <vector>

#include "diagram/view.h"
#include "element/element_visitor.h"
#include "element/model_element.h"
#include "element/owned_collection.h"

namespace kelvane {

class Mechanism;

class Diagram : public ModelObject {
public:
    static constexpr ElementKind kKind{"Diagram", &ModelObject::kKind};

    explicit Diagram(String name);

    // Neither the name, the documentation nor the mechanism is compared.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override { visitor.visitDiagram(*this); }
    // Its boxes and notes, and the lines and messages read in it.
    void putInOrder(ModelOrdering& ordering) override;

    // A box or note: this diagram becomes its owner and keeps it sorted. Its
    // name must be final by now.
    template <typename V>
    V& addView(std::unique_ptr<V> view) {
        V& added = *view;
        view->setOwner(this);
        views_.add(std::move(view));
        return added;
    }
    // A line or message view read in this diagram: kept alive here, listed
    // by the box or link view it is attached to, if any.
    template <typename V>
    V& keepItem(std::unique_ptr<V> item) {
        V& kept = *item;
        items_.push_back(std::move(item));
        return kept;
    }
    // By class name, then name.
    const OwnedSortedCollection<View>& views() const { return views_; }

private:
    OwnedSortedCollection<View> views_{kElementOrder<View>};
    std::vector<std::unique_ptr<View>> items_;
};

class ClassDiagram : public Diagram {
public:
    static constexpr ElementKind kKind{"Class Diagram", &Diagram::kKind};

    explicit ClassDiagram(String name) : Diagram(std::move(name)) { setKind(kKind); }

    void accept(ElementVisitor& visitor) const override { visitor.visitClassDiagram(*this); }
};

class ObjectDiagram : public Diagram {
public:
    static constexpr ElementKind kKind{"Object Diagram", &Diagram::kKind};

    explicit ObjectDiagram(String name) : Diagram(std::move(name)) { setKind(kKind); }

    void accept(ElementVisitor& visitor) const override { visitor.visitObjectDiagram(*this); }

    // The scenario shown; not owned, null until set.
    Mechanism* mechanism() const { return mechanism_; }
    void setMechanism(Mechanism* mechanism) { mechanism_ = mechanism; }

private:
    Mechanism* mechanism_ = nullptr;
};

class InteractionDiagram : public Diagram {
public:
    static constexpr ElementKind kKind{"Interaction Diagram", &Diagram::kKind};

    explicit InteractionDiagram(String name) : Diagram(std::move(name)) { setKind(kKind); }

    void accept(ElementVisitor& visitor) const override { visitor.visitInteractionDiagram(*this); }

    // The scenario shown; not owned, null until set.
    Mechanism* mechanism() const { return mechanism_; }
    void setMechanism(Mechanism* mechanism) { mechanism_ = mechanism; }

private:
    Mechanism* mechanism_ = nullptr;
};

}  // namespace kelvane
