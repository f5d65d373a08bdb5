#include "model/ref_object.h"

#include <algorithm>

#include "element/element_visitor.h"
#include "element/model_ordering.h"
#include "model/link.h"
#include "model/role.h"

namespace kelvane {

RefObject::~RefObject() {
    // Before the own relationships go: one of them may be bound here.
    if (!referrers_) return;
    for (Relationship* referrer : *referrers_) referrer->detachSupplier();
    referrers_->clear();
}

void RefObject::accept(ElementVisitor& visitor) const { visitor.visitRefObject(*this); }

void RefObject::putInOrder(ModelOrdering& ordering) {
    if (relationshipsHoldCollections_)
        ordering.descend(relationships_);
    else
        relationships_.putInOrder();
}

void RefObject::addReferrer(Relationship& relationship) {
    if (relationship.supplier_ == this) return;
    // A second supplier statement rebinds; the first supplier must not keep it.
    if (relationship.supplier_ != nullptr) relationship.supplier_->removeReferrer(relationship);
    relationship.supplier_ = this;
    if (!referrers_) referrers_ = std::make_unique<std::vector<Relationship*>>();
    referrers_->push_back(&relationship);
}

void RefObject::removeReferrer(Relationship& relationship) {
    if (relationship.supplier_ == nullptr) return;
    if (relationship.supplier_ != this) {
        relationship.supplier_->removeReferrer(relationship);
        return;
    }
    relationship.detachSupplier();
    if (!referrers_) return;
    // While a model is read, the relationship unbound is the one bound last
    // (a second supplier statement rebinds it at once): looked for from the
    // front, 100,000 such among 100,000 staying took 1.3 s to read.
    auto it = std::find(referrers_->rbegin(), referrers_->rend(), &relationship);
    if (it != referrers_->rend()) referrers_->erase(std::next(it).base());
}

void RefObject::releaseReferrers() {
    if (!referrers_) return;
    for (Relationship* referrer : *referrers_) {
        referrer->supplier_ = nullptr;
        referrer->nameIsSupplierName_ = false;
    }
    referrers_.reset();
}

const std::vector<Relationship*>& RefObject::boundReferrers() const {
    static const std::vector<Relationship*> none;
    return referrers_ ? *referrers_ : none;
}

Relationship& RefObject::addRelationship(std::unique_ptr<Relationship> relationship) {
    relationship->setOwner(this);
    if (relationship->isKind(Link::kKind) || relationship->isKind(Role::kKind))
        relationshipsHoldCollections_ = true;
    return relationships_.add(std::move(relationship));
}

}  // namespace kelvane
