/*
 * Manages a relationship's tie to its supplier and compares the properties common to all
 * relationships. The supplier name is either held here or, while nameIsSupplierName_ is set, read
 * from the bound supplier. That flag may be set only while supplier_ is not null, so unbinding
 * clears it.
 */
#include "model/relationship.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"
#include "model/ref_object.h"

namespace kelvane {

Relationship::~Relationship() {
    // Going: no use in taking the supplier's name back.
    nameIsSupplierName_ = false;
    if (supplier_ != nullptr) supplier_->removeReferrer(*this);
}

const String& Relationship::supplierName() const {
    return nameIsSupplierName_ ? supplier_->getName() : supplierName_;
}

void Relationship::shareSupplierName() {
    if (supplier_ == nullptr || nameIsSupplierName_ || supplierName_ != supplier_->getName())
        return;
    // Dropped only after the names proved equal: with a supplier named "Order", a written "Order"
    // is shared, while "Sales::Order" stays here as written.
    supplierName_ = String();
    nameIsSupplierName_ = true;
}

void Relationship::detachSupplier() {
    if (nameIsSupplierName_) {
        // Copied while supplier_ can still be followed. The supplier's list of referrers is left
        // to the caller.
        supplierName_ = supplier_->getName();
        nameIsSupplierName_ = false;
    }
    supplier_ = nullptr;
}

void Relationship::prefetchParts() const {
    ModelElement::prefetchParts();
    // Only a hint to the processor, so a null supplier does no harm.
    __builtin_prefetch(supplier_);
}

bool Relationship::compare(const ModelElement& inputElement, DifferenceGroup& into,
                           const ComparisonContext&) const {
    const Relationship& input = kindOf<Relationship>(inputElement);
    ComparisonRule rule(into);
    rule.text(display_name::kDocumentation, input.getDocumentation(), getDocumentation());
    rule.text(display_name::kClientCardinality, input.clientCardinality(), clientCardinality());
    rule.text(display_name::kSupplierCardinality, input.supplierCardinality(),
              supplierCardinality());
    rule.reference(display_name::kRelationshipTarget, input.supplier(), supplier(),
                   display_name::kSupplierName, input.supplierName(), supplierName());
    return rule.unchanged();
}

void Relationship::accept(ElementVisitor& visitor) const { visitor.visitRelationship(*this); }

}  // namespace kelvane
