// Stand-ins for element classes built elsewhere, so the base can be tested
// along chains as deep as the real ones.
#pragma once

#include "model/ref_object.h"
#include "model/relationship.h"

namespace kelvane::testing {

class FakeCategory : public CrossRefObject {
public:
    static constexpr ClassNameLink kClassName{"Category", &CrossRefObject::kClassName};
    explicit FakeCategory(String name = String(), bool placeholder = false)
        : CrossRefObject(std::move(name), placeholder) {
        pushClassName(kClassName);
    }
};

class FakeClass : public FakeCategory {
public:
    static constexpr ClassNameLink kClassName{"Class", &FakeCategory::kClassName};
    explicit FakeClass(String name = String(), bool placeholder = false)
        : FakeCategory(std::move(name), placeholder) {
        pushClassName(kClassName);
    }
};

// The category-level association and the relationship kind share a class name.
class FakeAssociation : public RefObject {
public:
    static constexpr ClassNameLink kClassName{"Association", &RefObject::kClassName};
    explicit FakeAssociation(String name = String()) : RefObject(std::move(name)) {
        pushClassName(kClassName);
    }
};

class FakeRelationship : public Relationship {
public:
    explicit FakeRelationship(String name = String()) : Relationship(std::move(name)) {}
    bool isValidClient(const ModelElement&) const override { return true; }
    bool isValidSupplier(const ModelElement&) const override { return true; }
};

class FakeAssociationRel : public FakeRelationship {
public:
    static constexpr ClassNameLink kClassName{"Association", &Relationship::kClassName};
    explicit FakeAssociationRel(String name = String()) : FakeRelationship(std::move(name)) {
        pushClassName(kClassName);
    }
};

class FakeUsesRel : public FakeRelationship {
public:
    static constexpr ClassNameLink kClassName{"Uses Rel", &Relationship::kClassName};
    explicit FakeUsesRel(String name = String()) : FakeRelationship(std::move(name)) {
        pushClassName(kClassName);
    }
};

class FakeOperation : public ModelObject {
public:
    static constexpr ClassNameLink kClassName{"Operation", &ModelObject::kClassName};
    explicit FakeOperation(String name = String()) : ModelObject(std::move(name)) {
        pushClassName(kClassName);
    }
};

}  // namespace kelvane::testing
