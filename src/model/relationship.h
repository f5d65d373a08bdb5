// Base of every relationship: declared and owned by its client, bound to its
// supplier by the supplier's addReferrer and unbound by its removeReferrer.
#pragma once

#include "model/model_element.h"

namespace kelvane {

class RefObject;

class Relationship : public ModelObject {
public:
    static constexpr ClassNameLink kClassName{"Relationship", &ModelObject::kClassName};

    // Unbinds itself from its supplier, so the supplier keeps no dangling entry.
    ~Relationship() override;

    void accept(ElementVisitor& visitor) const override;
    // Asked of the element that declares the relationship.
    virtual bool isValidClient(const ModelElement& client) const = 0;
    // Asked of the resolved supplier.
    virtual bool isValidSupplier(const ModelElement& supplier) const = 0;

    // The declaring element; the same as the owner.
    ModelElement* client() const { return owner(); }
    // Null until bound, and again once the supplier is destroyed.
    RefObject* supplier() const { return supplier_; }
    // The supplier as written in the model file; kept when the supplier goes.
    const String& supplierName() const { return supplierName_; }
    void setSupplierName(String name) { supplierName_ = std::move(name); }

protected:
    Relationship() { pushClassName(kClassName); }
    explicit Relationship(String name) : ModelObject(std::move(name)) { pushClassName(kClassName); }

private:
    friend class RefObject;  // the only writer of supplier_

    String supplierName_;
    RefObject* supplier_ = nullptr;
};

}  // namespace kelvane
