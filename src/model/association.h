// A category-level association, identified across models by its unique
// identifier rather than by its name. Its roles are the relationships it
// declares; its link to the association class is not compared.
#pragma once

#include <memory>

#include "model/ref_object.h"
#include "model/relationship_kinds.h"

namespace kelvane {

class Role;

class Association : public RefObject {
public:
    // Shared with the association kind of relationship; tell them apart by class.
    static constexpr ElementKind kKind{"Association", &RefObject::kKind};

    explicit Association(String name);
    ~Association() override;

    // Name (the identity is the unique identifier), documentation,
    // constraints, derived, then the roles by role name.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;
    // The other model's association of the same unique identifier.
    const ModelElement* findCounterpart(const Design& other) const override;

    // Adopts the role as one of the association's ends.
    Role& addRole(std::unique_ptr<Role> role);

    const String& uniqueId() const { return uniqueId_; }
    // Must be final before the association is added to a category.
    void setUniqueId(String id) { uniqueId_ = std::move(id); }
    bool isDerived() const { return derived_; }
    void setDerived(bool value) { derived_ = value; }
    const String& constraints() const { return constraints_; }
    void setConstraints(String value) { constraints_ = std::move(value); }
    // Bound to the association class by that class's addReferrer.
    LinkClassRel& linkClass() { return *linkClass_; }
    const LinkClassRel& linkClass() const { return *linkClass_; }

private:
    bool derived_ = false;
    String constraints_;
    String uniqueId_;
    std::unique_ptr<LinkClassRel> linkClass_;
};

// Order of a category's associations: by unique identifier (not set first).
inline bool uniqueIdLess(const Association* a, const Association* b) {
    return a->uniqueId() < b->uniqueId();
}
inline constexpr CollectionOrder<Association> kUniqueIdOrder{&uniqueIdLess};

}  // namespace kelvane
