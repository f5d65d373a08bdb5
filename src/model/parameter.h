// A parameter of an operation, or a formal parameter of a parameterized or
// instantiated class.
#pragma once

#include "element/model_element.h"

namespace kelvane {

class Parameter : public ModelObject {
public:
    static constexpr ElementKind kKind{"Parameter", &ModelObject::kKind};

    explicit Parameter(String name) : ModelObject(std::move(name)) { setKind(kKind); }

    // Documentation, type, const.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;

    const String& parameterType() const { return parameterType_; }
    void setParameterType(String type) { parameterType_ = std::move(type); }
    bool isConst() const { return const_; }
    void setConst(bool value) { const_ = value; }

private:
    String parameterType_;
    bool const_ = false;
};

}  // namespace kelvane
