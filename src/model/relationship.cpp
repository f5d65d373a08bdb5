#include "model/relationship.h"

#include "model/element_visitor.h"
#include "model/ref_object.h"

namespace kelvane {

Relationship::~Relationship() {
    if (supplier_ != nullptr) supplier_->removeReferrer(*this);
}

void Relationship::accept(ElementVisitor& visitor) const { visitor.visitRelationship(*this); }

}  // namespace kelvane
