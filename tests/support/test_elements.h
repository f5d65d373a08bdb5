// Stand-ins for element classes built elsewhere, so the base can be tested
// along chains as deep as the real ones.
#pragma once

#include "model/ref_object.h"
#include "model/relationship.h"

namespace kelvane::testing {

// The second member of each kKind in these classes is the address of the parent's kind, so the
// kinds form a chain that runs beside the C++ inheritance.
class FakeCategory : public CrossRefObject {
public:
    static constexpr ElementKind kKind{"Category", &CrossRefObject::kKind};
    explicit FakeCategory(String name = String(), bool placeholder = false)
        : CrossRefObject(std::move(name), placeholder) {
        setKind(kKind);
    }
};

class FakeClass : public FakeCategory {
public:
    static constexpr ElementKind kKind{"Class", &FakeCategory::kKind};
    explicit FakeClass(String name = String(), bool placeholder = false)
        : FakeCategory(std::move(name), placeholder) {
        // Base constructors run first, so FakeCategory has already set "Category" by now and this
        // later call replaces it with "Class". Without it a FakeClass would carry the kind of a
        // category.
        setKind(kKind);
    }
};

// The category-level association and the relationship kind share a class name.
class FakeAssociation : public RefObject {
public:
    static constexpr ElementKind kKind{"Association", &RefObject::kKind};
    explicit FakeAssociation(String name = String()) : RefObject(std::move(name)) {
        setKind(kKind);
    }
};

// Accepts every element at both ends, so a test can join elements of whatever kind it needs. It
// declares no kind of its own.
class FakeRelationship : public Relationship {
public:
    explicit FakeRelationship(String name = String()) : Relationship(std::move(name)) {}
    bool isValidClient(const ModelElement&) const override { return true; }
    bool isValidSupplier(const ModelElement&) const override { return true; }
};

class FakeAssociationRel : public FakeRelationship {
public:
    // The parent is Relationship::kKind, not a kind of FakeRelationship, so the helper class adds
    // no step to the chain. The text equals that of FakeAssociation::kKind; only the parent tells
    // the two apart.
    static constexpr ElementKind kKind{"Association", &Relationship::kKind};
    explicit FakeAssociationRel(String name = String()) : FakeRelationship(std::move(name)) {
        setKind(kKind);
    }
};

class FakeUsesRel : public FakeRelationship {
public:
    static constexpr ElementKind kKind{"Uses Rel", &Relationship::kKind};
    explicit FakeUsesRel(String name = String()) : FakeRelationship(std::move(name)) {
        setKind(kKind);
    }
};

class FakeOperation : public ModelObject {
public:
    static constexpr ElementKind kKind{"Operation", &ModelObject::kKind};
    explicit FakeOperation(String name = String()) : ModelObject(std::move(name)) {
        setKind(kKind);
    }
};

}  // namespace kelvane::testing
