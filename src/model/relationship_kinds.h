// The relationship kinds a class or category declares: has, inherit, uses,
// metaclass, association, instantiation and import, and the link from an
// association to its association class.
#pragma once

#include "element/enumerations.h"
#include "model/relationship.h"

namespace kelvane {

// Kinds that any client may declare towards any supplier.
class UnrestrictedRelationship : public Relationship {
public:
    bool isValidClient(const ModelElement&) const override { return true; }
    bool isValidSupplier(const ModelElement&) const override { return true; }

protected:
    UnrestrictedRelationship() = default;
    using Relationship::Relationship;
};

class HasRel : public UnrestrictedRelationship {
public:
    static constexpr ElementKind kKind{"Has-a Rel", &Relationship::kKind};

    explicit HasRel(String name = String()) : UnrestrictedRelationship(std::move(name)) {
        setKind(kKind);
    }

    // The relationship rule, then access level, containment and static.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;

    const AccessLevel& accessLevel() const { return accessLevel_; }
    void setAccessLevel(AccessLevel value) { accessLevel_ = value; }
    const ContainmentType& containment() const { return containment_; }
    void setContainment(ContainmentType value) { containment_ = value; }
    bool isStatic() const { return static_; }
    void setStatic(bool value) { static_ = value; }

private:
    AccessLevel accessLevel_{AccessLevel::kPublic};
    ContainmentType containment_{ContainmentType::kUnspecified};
    bool static_ = false;
};

class InheritRel : public UnrestrictedRelationship {
public:
    static constexpr ElementKind kKind{"Inherit Rel", &Relationship::kKind};

    explicit InheritRel(String name = String()) : UnrestrictedRelationship(std::move(name)) {
        setKind(kKind);
    }

    // The relationship rule, then access level, friendship and virtual.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;

    const AccessLevel& accessLevel() const { return accessLevel_; }
    void setAccessLevel(AccessLevel value) { accessLevel_ = value; }
    bool isFriend() const { return friend_; }
    void setFriend(bool value) { friend_ = value; }
    bool isVirtual() const { return virtual_; }
    void setVirtual(bool value) { virtual_ = value; }

private:
    AccessLevel accessLevel_{AccessLevel::kPublic};
    bool friend_ = false;
    bool virtual_ = false;
};

class UsesRel : public UnrestrictedRelationship {
public:
    static constexpr ElementKind kKind{"Uses Rel", &Relationship::kKind};

    explicit UsesRel(String name = String()) : UnrestrictedRelationship(std::move(name)) {
        setKind(kKind);
    }

    // The relationship rule, then access level and friendship.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;

    const AccessLevel& accessLevel() const { return accessLevel_; }
    void setAccessLevel(AccessLevel value) { accessLevel_ = value; }
    bool isFriend() const { return friend_; }
    void setFriend(bool value) { friend_ = value; }

private:
    AccessLevel accessLevel_{AccessLevel::kPublic};
    bool friend_ = false;
};

// From a class (not a utility, not a use case) to a metaclass.
class MetaRel : public Relationship {
public:
    static constexpr ElementKind kKind{"Meta Rel", &Relationship::kKind};

    explicit MetaRel(String name = String()) : Relationship(std::move(name)) { setKind(kKind); }

    bool isValidClient(const ModelElement& client) const override;
    bool isValidSupplier(const ModelElement& supplier) const override;
};

// The association kind declared inside a class. It reports the class name
// of the category-level Association; kindCast still tells them apart.
class AssociationRel : public UnrestrictedRelationship {
public:
    static constexpr ElementKind kKind{"Association", &Relationship::kKind};

    explicit AssociationRel(String name = String()) : UnrestrictedRelationship(std::move(name)) {
        setKind(kKind);
    }
};

// From an instantiated class to the parameterized class it instantiates.
class InstantiationRel : public Relationship {
public:
    static constexpr ElementKind kKind{"Instantiation Rel", &Relationship::kKind};

    explicit InstantiationRel(String name = String()) : Relationship(std::move(name)) {
        setKind(kKind);
    }

    bool isValidClient(const ModelElement& client) const override;
    bool isValidSupplier(const ModelElement& supplier) const override;
};

// A category's import of another category (a class counts as a category).
class ImportRel : public Relationship {
public:
    static constexpr ElementKind kKind{"Import Rel", &Relationship::kKind};

    explicit ImportRel(String name = String()) : Relationship(std::move(name)) { setKind(kKind); }

    bool isValidClient(const ModelElement& client) const override;
    bool isValidSupplier(const ModelElement& supplier) const override;
};

// From an association to its association class; owned by the association.
class LinkClassRel : public UnrestrictedRelationship {
public:
    static constexpr ElementKind kKind{"LinkClassRel", &Relationship::kKind};

    LinkClassRel() { setKind(kKind); }
};

}  // namespace kelvane
