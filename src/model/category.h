// A category of the logical model: the node of the category tree that holds
// classes, associations, mechanisms, diagrams and further categories.
#pragma once

#include <memory>

#include "element/enumerations.h"
#include "element/owned_collection.h"
#include "model/ref_object.h"

namespace kelvane {

class Association;
class Class;
class ClassDiagram;
class Diagram;
class InteractionDiagram;
class Mechanism;
class ObjectDiagram;

class Category : public CrossRefObject {
public:
    static constexpr ElementKind kKind{"Category", &CrossRefObject::kKind};

    // A placeholder stands for a category named before its definition was read.
    explicit Category(String name, bool placeholder = false);
    ~Category() override;

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;
    // The input model's category of the same name (the reference model's, when
    // asked of an input category).
    const ModelElement* findCounterpart(const Design& other) const override;
    void compareContents(const ComparisonContext& context, DifferenceGroup& record) const override;
    void putInOrder(ModelOrdering& ordering) override;

    // Each adder makes this category the element's owner and keeps it sorted;
    // the element's sort key must be final by now.
    Category& addChildCategory(std::unique_ptr<Category> category);
    Class& addClass(std::unique_ptr<Class> cls);
    Mechanism& addMechanism(std::unique_ptr<Mechanism> mechanism);
    Association& addAssociation(std::unique_ptr<Association> association);
    ClassDiagram& addClassDiagram(std::unique_ptr<ClassDiagram> diagram);
    ObjectDiagram& addScenarioDiagram(std::unique_ptr<ObjectDiagram> diagram);
    InteractionDiagram& addScenarioDiagram(std::unique_ptr<InteractionDiagram> diagram);
    // Gives a mechanism of this category a name and moves it to its sorted
    // place: mechanisms are named only after the category adopted them.
    void renameMechanism(Mechanism& mechanism, String name);
    // Hands a child category back without owner, so that another category can
    // adopt it; null when `category` is not a child of this one.
    std::unique_ptr<Category> releaseChildCategory(const Category& category);

    // By name.
    const OwnedSortedCollection<Category>& childCategories() const {
        return contents().childCategories;
    }
    // The same, put in order first: for the reader, which walks them while
    // the model is still being built.
    const OwnedSortedCollection<Category>& childCategoriesInOrder();
    // By name.
    const OwnedSortedCollection<Class>& classes() const { return contents().classes; }
    // By name.
    const OwnedSortedCollection<Mechanism>& mechanisms() const { return contents().mechanisms; }
    // By unique identifier.
    const OwnedSortedCollection<Association>& associations() const {
        return contents().associations;
    }
    // By class name, then name.
    const OwnedSortedCollection<ClassDiagram>& classDiagrams() const {
        return contents().classDiagrams;
    }
    // Object and interaction diagrams, by class name, then name.
    const OwnedSortedCollection<Diagram>& scenarioDiagrams() const {
        return contents().scenarioDiagrams;
    }

    // A class has an export control of its own and answers with that one.
    virtual const ExportControl& exportControl() const { return exportControl_; }
    virtual void setExportControl(ExportControl value) { exportControl_ = value; }
    bool isGlobal() const { return global_; }
    void setGlobal(bool global) { global_ = global; }
    const String& subsystemName() const { return contents().subsystemName; }
    void setSubsystemName(String name);

private:
    ExportControl exportControl_{ExportControl::kPublic};
    bool global_ = false;

    struct Contents {
        Contents();
        // Few categories name one, and no class: kept here, a class is 16
        // bytes smaller with its cardinality among its details.
        String subsystemName;
        OwnedSortedCollection<Category> childCategories;
        OwnedSortedCollection<Class> classes;
        OwnedSortedCollection<Mechanism> mechanisms;
        OwnedSortedCollection<Association> associations;
        OwnedSortedCollection<ClassDiagram> classDiagrams;
        OwnedSortedCollection<Diagram> scenarioDiagrams;
    };
    const Contents& contents() const { return contents_ ? *contents_ : emptyContents(); }
    Contents& makeContents();
    static const Contents& emptyContents();

    // Every class is a category too, and holds none of these, so they are
    // made on the first addition (docs/performance.md, "Class and Category").
    std::unique_ptr<Contents> contents_;
};

}  // namespace kelvane
