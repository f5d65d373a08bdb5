// A category-level association, identified across models by its unique
// identifier rather than by its name.
#pragma once

#include "model/element_visitor.h"
#include "model/ref_object.h"

namespace kelvane {

class Association : public RefObject {
public:
    // Shared with the association kind of relationship; tell them apart by class.
    static constexpr ClassNameLink kClassName{"Association", &RefObject::kClassName};

    explicit Association(String name) : RefObject(std::move(name)) { pushClassName(kClassName); }

    void accept(ElementVisitor& visitor) const override { visitor.visitAssociation(*this); }

    const String& uniqueId() const { return uniqueId_; }
    // Must be final before the association is added to a category.
    void setUniqueId(String id) { uniqueId_ = std::move(id); }

private:
    String uniqueId_;
};

// Order of a category's associations: by unique identifier (not set first).
inline bool uniqueIdLess(const Association* a, const Association* b) {
    return a->uniqueId() < b->uniqueId();
}

}  // namespace kelvane
