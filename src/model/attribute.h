// A data member of a class (or a key attribute of an association role).
#pragma once

#include "model/element_visitor.h"
#include "model/model_element.h"

namespace kelvane {

class Attribute : public ModelObject {
public:
    static constexpr ClassNameLink kClassName{"Attribute", &ModelObject::kClassName};

    explicit Attribute(String name) : ModelObject(std::move(name)) { pushClassName(kClassName); }

    void accept(ElementVisitor& visitor) const override { visitor.visitAttribute(*this); }

    const String& type() const { return type_; }
    void setType(String type) { type_ = std::move(type); }

private:
    String type_;
};

}  // namespace kelvane
