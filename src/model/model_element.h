// Root of every element built from a model file, and the placeholder Token
// that stands for an object kind the program does not model.
#pragma once

#include <string_view>

namespace kelvane {

class ModelElement {
public:
    virtual ~ModelElement() = default;
    // Fixed name of the most derived class ("Class", "Has-a Rel", "Token" ...).
    virtual std::string_view className() const { return "ModelElement"; }
};

class Token final : public ModelElement {
public:
    std::string_view className() const override { return "Token"; }
};

}  // namespace kelvane
