// A parameter of an operation, or a formal parameter of a parameterized or
// instantiated class.
#pragma once

#include "model/element_visitor.h"
#include "model/model_element.h"

namespace kelvane {

class Parameter : public ModelObject {
public:
    static constexpr ClassNameLink kClassName{"Parameter", &ModelObject::kClassName};

    explicit Parameter(String name) : ModelObject(std::move(name)) { pushClassName(kClassName); }

    void accept(ElementVisitor& visitor) const override { visitor.visitParameter(*this); }

    const String& parameterType() const { return parameterType_; }
    void setParameterType(String type) { parameterType_ = std::move(type); }

private:
    String parameterType_;
};

}  // namespace kelvane
