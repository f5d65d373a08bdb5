#include "model/relationship.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"
#include "model/ref_object.h"

namespace kelvane {

Relationship::~Relationship() {
    if (supplier_ != nullptr) supplier_->removeReferrer(*this);
}

void Relationship::prefetchParts() const {
    ModelElement::prefetchParts();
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
