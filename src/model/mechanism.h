// A scenario of a category: the objects its object and interaction diagrams show.
#pragma once

#include "model/element_visitor.h"
#include "model/model_element.h"

namespace kelvane {

class Mechanism : public ModelObject {
public:
    static constexpr ClassNameLink kClassName{"Mechanism", &ModelObject::kClassName};

    Mechanism() { pushClassName(kClassName); }
    explicit Mechanism(String name) : ModelObject(std::move(name)) { pushClassName(kClassName); }

    void accept(ElementVisitor& visitor) const override { visitor.visitMechanism(*this); }
};

}  // namespace kelvane
