// A data member of a class (or a key attribute of an association role).
#pragma once

#include "element/enumerations.h"
#include "element/model_element.h"

namespace kelvane {

// Plain values with defaults, so an attribute can be created from its name and filled in as its
// properties are read. The name is the sort key in a class and should be set before the attribute
// is added there.
class Attribute : public ModelObject {
public:
    static constexpr ElementKind kKind{"Attribute", &ModelObject::kKind};

    // The body runs after the ModelObject constructor, so this kind is the one that stays.
    explicit Attribute(String name) : ModelObject(std::move(name)) { setKind(kKind); }

    // Documentation, type, initial value, access, containment, static, derived.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;

    const String& type() const { return type_; }
    void setType(String type) { type_ = std::move(type); }
    const String& initialValue() const { return initialValue_; }
    void setInitialValue(String value) { initialValue_ = std::move(value); }
    const AccessLevel& accessLevel() const { return accessLevel_; }
    void setAccessLevel(AccessLevel value) { accessLevel_ = value; }
    const ContainmentType& containment() const { return containment_; }
    void setContainment(ContainmentType value) { containment_ = value; }
    bool isStatic() const { return static_; }
    void setStatic(bool value) { static_ = value; }
    bool isDerived() const { return derived_; }
    void setDerived(bool value) { derived_ = value; }

private:
    String type_;
    String initialValue_;
    // Without an explicit access level an attribute counts as public, the same as one declared
    // public.
    AccessLevel accessLevel_{AccessLevel::kPublic};
    ContainmentType containment_{ContainmentType::kUnspecified};
    bool static_ = false;
    bool derived_ = false;
};

}  // namespace kelvane
