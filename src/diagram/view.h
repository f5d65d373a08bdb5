// The views of a diagram drawn as boxes (classes, categories, objects, class
// instances) and its free-standing notes, with how each compares.
#pragma once

#include <cstdint>
#include <vector>

#include "diagram/relation_view_list.h"
#include "element/enumerations.h"
#include "element/model_element.h"

namespace kelvane {

class RelationView;

// Views have no documentation and compare nothing of their own.
class View : public ModelElement {
public:
    static constexpr ElementKind kKind{"View", &ModelElement::kKind};

    View() { setKind(kKind); }
    explicit View(String name) : ModelElement(std::move(name)) { setKind(kKind); }
};

// A box: the relation views that start at it hang off it.
class ComponentView : public View {
public:
    static constexpr ElementKind kKind{"ComponentView", &View::kKind};

    explicit ComponentView(String name);

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;
    void prefetchParts() const override {
        ModelElement::prefetchParts();
        __builtin_prefetch(relationViews_.storage());
    }
    void putInOrder(ModelOrdering& ordering) override;

    // Makes this box the view's client end and owner, taking the view from
    // any box that held it before. The view stays owned by its diagram.
    void addRelationView(RelationView& view);
    // Gives a view held here a new name and moves it to its sorted place.
    void renameRelationView(RelationView& view, String name);
    // By class name, then name.
    const RelationViewList& relationViews() const { return relationViews_; }

protected:
    // Only the relation views, for the rules that extend this one.
    bool compareRelationViews(const ComponentView& input, DifferenceGroup& into,
                              const ComparisonContext& context) const;

private:
    RelationViewList relationViews_;
};

// A box with a compartment of item lines.
class ListedComponentView : public ComponentView {
public:
    static constexpr ElementKind kKind{"ListedComponentView", &ComponentView::kKind};

    explicit ListedComponentView(String name) : ComponentView(std::move(name)) { setKind(kKind); }

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;

    void prefetchParts() const override;
    void putInOrder(ModelOrdering& ordering) override;

    void addItem(String text) { items_.push_back(std::move(text)); }
    // Ascending byte order; a text may occur more than once. Only once the
    // view has been put in order.
    const std::vector<String>& items() const;

private:
    // Sorted by putInOrder(): a set kept a node of 48 bytes per item, and the
    // boxes of the many-views pair hold one or two items each.
    std::vector<String> items_;
};

class ClassIcon : public ListedComponentView {
public:
    static constexpr ElementKind kKind{"Class Icon", &ListedComponentView::kKind};

    ClassIcon(String name, ClassType type)
        : ListedComponentView(std::move(name)), classType_(type) {
        setKind(kKind);
    }

    // Kept, never compared.
    const ClassType& classType() const { return classType_; }

private:
    ClassType classType_;
};

class CategoryIcon : public ListedComponentView {
public:
    static constexpr ElementKind kKind{"Category Icon", &ListedComponentView::kKind};

    explicit CategoryIcon(String name) : ListedComponentView(std::move(name)) { setKind(kKind); }
};

class ObjectIcon : public ComponentView {
public:
    static constexpr ElementKind kKind{"Object Icon", &ComponentView::kKind};

    explicit ObjectIcon(String name) : ComponentView(std::move(name)) { setKind(kKind); }

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;

    std::int32_t subobjects() const { return subobjects_; }
    void setSubobjects(std::int32_t count) { subobjects_ = count; }

private:
    std::int32_t subobjects_ = 0;
};

class ClassInstanceIcon : public ComponentView {
public:
    static constexpr ElementKind kKind{"Class Instance Icon", &ComponentView::kKind};

    explicit ClassInstanceIcon(String name) : ComponentView(std::move(name)) { setKind(kKind); }
};

// An object drawn on an interaction diagram.
class IObjectIcon : public ComponentView {
public:
    static constexpr ElementKind kKind{"I-Object Icon", &ComponentView::kKind};

    explicit IObjectIcon(String name) : ComponentView(std::move(name)) { setKind(kKind); }
};

// A free-standing label of a diagram. All notes share one (unset) name, so
// the notes of two diagrams pair up in their order.
class Note : public View {
public:
    static constexpr ElementKind kKind{"Note", &View::kKind};

    Note() { setKind(kKind); }

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;

    const String& getText() const { return text_; }
    void setText(String text) { text_ = std::move(text); }

private:
    String text_;
};

}  // namespace kelvane
