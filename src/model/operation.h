// A member function of a class.
#pragma once

#include "model/element_visitor.h"
#include "model/model_element.h"

namespace kelvane {

class Operation : public ModelObject {
public:
    static constexpr ClassNameLink kClassName{"Operation", &ModelObject::kClassName};

    explicit Operation(String name) : ModelObject(std::move(name)) { pushClassName(kClassName); }

    void accept(ElementVisitor& visitor) const override { visitor.visitOperation(*this); }
};

}  // namespace kelvane
