// Diagrams of a category: class diagrams and the two kinds of scenario diagram.
#pragma once

#include "model/element_visitor.h"
#include "model/model_element.h"

namespace kelvane {

class Diagram : public ModelObject {
public:
    static constexpr ClassNameLink kClassName{"Diagram", &ModelObject::kClassName};

    explicit Diagram(String name) : ModelObject(std::move(name)) { pushClassName(kClassName); }

    void accept(ElementVisitor& visitor) const override { visitor.visitDiagram(*this); }
};

class ClassDiagram : public Diagram {
public:
    static constexpr ClassNameLink kClassName{"Class Diagram", &Diagram::kClassName};

    explicit ClassDiagram(String name) : Diagram(std::move(name)) { pushClassName(kClassName); }

    void accept(ElementVisitor& visitor) const override { visitor.visitClassDiagram(*this); }
};

class ObjectDiagram : public Diagram {
public:
    static constexpr ClassNameLink kClassName{"Object Diagram", &Diagram::kClassName};

    explicit ObjectDiagram(String name) : Diagram(std::move(name)) { pushClassName(kClassName); }

    void accept(ElementVisitor& visitor) const override { visitor.visitObjectDiagram(*this); }
};

class InteractionDiagram : public Diagram {
public:
    static constexpr ClassNameLink kClassName{"Interaction Diagram", &Diagram::kClassName};

    explicit InteractionDiagram(String name) : Diagram(std::move(name)) {
        pushClassName(kClassName);
    }

    void accept(ElementVisitor& visitor) const override { visitor.visitInteractionDiagram(*this); }
};

}  // namespace kelvane
