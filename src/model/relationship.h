// Base of every relationship: declared and owned by its client, bound to its
// supplier by the supplier's addReferrer and unbound by its removeReferrer.
#pragma once

#include "element/model_element.h"

namespace kelvane {

class RefObject;

class Relationship : public ModelObject {
public:
    static constexpr ElementKind kKind{"Relationship", &ModelObject::kKind};

    // Unbinds itself from its supplier, so the supplier keeps no dangling entry.
    ~Relationship() override;

    // Documentation, both cardinalities, then the supplier: its qualified
    // label when both sides are bound, else the supplier names as written.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;
    void prefetchParts() const override;
    // Asked of the element that declares the relationship.
    virtual bool isValidClient(const ModelElement& client) const = 0;
    // Asked of the resolved supplier.
    virtual bool isValidSupplier(const ModelElement& supplier) const = 0;

    // The declaring element; the same as the owner.
    ModelElement* client() const { return owner(); }
    // Null until bound, and again once the supplier is destroyed.
    RefObject* supplier() const { return supplier_; }
    // The supplier as written in the model file; kept when the supplier goes.
    const String& supplierName() const;
    void setSupplierName(String name) {
        supplierName_ = std::move(name);
        nameIsSupplierName_ = false;
    }
    // Once bound: lets go of the supplier name where it is the supplier's own
    // name, which supplierName() then answers with: thousands of
    // relationships may name one class, and each would hold a copy of its
    // name (docs/performance.md, "Relationship").
    void shareSupplierName();
    const String& clientCardinality() const { return clientCardinality_; }
    void setClientCardinality(String value) { clientCardinality_ = std::move(value); }
    const String& supplierCardinality() const { return supplierCardinality_; }
    void setSupplierCardinality(String value) { supplierCardinality_ = std::move(value); }

protected:
    Relationship() { setKind(kKind); }
    explicit Relationship(String name) : ModelObject(std::move(name)) { setKind(kKind); }

private:
    friend class RefObject;  // the only writer of supplier_

    // Unbinds, taking the supplier's name back first where it was shared.
    void detachSupplier();

    String clientCardinality_;
    String supplierCardinality_;
    String supplierName_;
    RefObject* supplier_ = nullptr;
    // Last, in the word that the small fields of the kinds fill.
    bool nameIsSupplierName_ = false;
};

}  // namespace kelvane
