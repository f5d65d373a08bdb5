// Building the relationships a class or category declares: their begin and
// end with the checks of client and supplier, the binding of the supplier by
// name, and the properties of each kind.
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "builder/model_actions.h"
#include "builder/relationship_checks.h"
#include "element/enumerations.h"
#include "model/category.h"
#include "model/class.h"
#include "model/design.h"
#include "model/relationship_kinds.h"
#include "reader/reader_diagnostics.h"
#include "reader/reader_messages.h"

namespace kelvane {
namespace {

// Locations of the kind checks.
constexpr int kRelationshipBegin = 1187;
constexpr int kRelationshipEnd = 1211;
constexpr int kRelationshipLabel = 2180;
constexpr int kRelationshipSupplier = 2193;
constexpr int kHasSupplierCardinality = 1592;
constexpr int kHasClientCardinality = 1601;
constexpr int kHasContainment = 1610;
constexpr int kHasStatic = 1623;
constexpr int kUsesSupplierCardinality = 1533;
constexpr int kUsesClientCardinality = 1542;
// The friend property of has, association and instantiation relationships has no location, because
// those actions warn without checking a target.
constexpr int kUsesFriend = 1551;
constexpr int kAssociationRelSupplierCardinality = 1476;
constexpr int kAssociationRelClientCardinality = 1485;
constexpr int kInheritFriend = 1667;
constexpr int kInheritVirtual = 1676;

// A relationship is begun in its client, which the file calls its container.
constexpr std::string_view kExpectedContainer = "Container";
// Used at the end of a relationship whatever its kind, so the report does not say which kind was
// wanted.
constexpr std::string_view kExpectedRelationship = "Relationship";

}  // namespace

// ---- Elements between begin and end -------------------------------------------------

ModelElement* ModelActions::holdUnfinished(std::unique_ptr<ModelElement> element) {
    // The vector owns the element and the caller gets a plain pointer. That pointer stays valid
    // when the vector grows, since growth moves the unique_ptrs and not the elements they point
    // to.
    unfinished_.push_back(std::move(element));
    return unfinished_.back().get();
}

// Takes an element out of the held ones and passes its ownership to the caller. The search
// compares addresses alone and never reads through the argument.
std::unique_ptr<ModelElement> ModelActions::releaseUnfinished(const ModelElement* element) {
    // Begins and ends nest, so the element wanted is nearly always the last.
    for (auto it = unfinished_.rbegin(); it != unfinished_.rend(); ++it) {
        if (it->get() != element) continue;
        // Moved out before the erase, which would otherwise destroy the element along with its
        // entry.
        std::unique_ptr<ModelElement> held = std::move(*it);
        // The base of a reverse iterator lies one past the element it refers to, hence the step.
        // With A, B, C held and B wanted, it.base() is at C and next(it).base() at B, so A and C
        // remain. The erase invalidates the iterators, which is why the loop ends here.
        unfinished_.erase(std::next(it).base());
        return held;
    }
    // An element that is not held gives null: takeUnfinished then returns null too, and
    // dropUnfinished does nothing.
    return nullptr;
}

// ---- Begin and end ------------------------------------------------------------------

ModelElement* ModelActions::beginRelationship(std::unique_ptr<Relationship> relationship,
                                              const ElementKind& client) {
    ModelElement* parent = topContext();
    // The client kind is a run-time argument, so the check is written out instead of using
    // expectParent, whose kind is a template argument.
    if (parent == nullptr || !parent->isKind(client)) {
        reportUnexpected(parent, kExpectedContainer, kRelationshipBegin);
        return placeholder();
    }
    // The owner is recorded now because the stack may look different at the end; endRelationship
    // finds the adopter through it. Until then the owner does not know of the relationship.
    relationship->setOwner(parent);
    return holdUnfinished(std::move(relationship));
}

void ModelActions::endRelationship(ModelElement* element, const ElementKind& kind) {
    // The begin already reported why there is no relationship, so its end stays silent.
    if (isPlaceholder(element)) return;
    // This check must precede the static_cast below, which relies on the element being a
    // relationship.
    if (element == nullptr || !element->isKind(kind)) {
        reportUnexpected(element, kExpectedRelationship, kRelationshipEnd);
        return;
    }
    std::unique_ptr<Relationship> relationship =
        takeUnfinished(static_cast<Relationship*>(element));
    // Null when the element was not among the held ones or when its owner is no RefObject; in both
    // cases there is nobody to adopt it.
    RefObject* owner =
        relationship != nullptr ? kindCast<RefObject>(relationship->owner()) : nullptr;
    if (owner == nullptr) return;
    // An unfit relationship is kept and compared like any other.
    if (!relationship->isValidClient(*owner)) {
        diagnostics().reportWarning(kRelationshipNotValid,
                                    invalidClientDetail(*owner, *relationship));
    }
    // Adoption waits until here because label and supplier name, read in between, must be settled
    // before the owner sorts it in. The object keeps its address as ownership passes, so a
    // supplier's referrer entry still points to it.
    owner->addRelationship(std::move(relationship));
}

// Imports are the one relationship here whose client is a category; the others in this group start
// in a class. The begin and end actions of a kind must name the same relationship type.
ModelElement* ModelActions::visibilityRelationshipBegin() {
    return beginRelationship(std::make_unique<ImportRel>(), Category::kKind);
}

void ModelActions::visibilityRelationshipObject(ModelElement* element) {
    endRelationship(element, ImportRel::kKind);
}

ModelElement* ModelActions::usesRelationshipBegin() {
    return beginRelationship(std::make_unique<UsesRel>(), Class::kKind);
}

void ModelActions::usesRelationshipObject(ModelElement* element) {
    endRelationship(element, UsesRel::kKind);
}

ModelElement* ModelActions::associationRelationshipBegin() {
    return beginRelationship(std::make_unique<AssociationRel>(), Class::kKind);
}

void ModelActions::associationRelationshipObject(ModelElement* element) {
    endRelationship(element, AssociationRel::kKind);
}

// Nothing about the supplier is known yet; it is bound when relationshipSupplier reads its name.
ModelElement* ModelActions::hasRelationshipBegin() {
    return beginRelationship(std::make_unique<HasRel>(), Class::kKind);
}

void ModelActions::hasRelationshipObject(ModelElement* element) {
    endRelationship(element, HasRel::kKind);
}

ModelElement* ModelActions::inheritanceRelationshipBegin() {
    return beginRelationship(std::make_unique<InheritRel>(), Class::kKind);
}

void ModelActions::inheritanceRelationshipObject(ModelElement* element) {
    endRelationship(element, InheritRel::kKind);
}

ModelElement* ModelActions::instantiationRelationshipBegin() {
    return beginRelationship(std::make_unique<InstantiationRel>(), Class::kKind);
}

void ModelActions::instantiationRelationshipObject(ModelElement* element) {
    endRelationship(element, InstantiationRel::kKind);
}

ModelElement* ModelActions::metaclassRelationshipBegin() {
    return beginRelationship(std::make_unique<MetaRel>(), Class::kKind);
}

void ModelActions::metaclassRelationshipObject(ModelElement* element) {
    endRelationship(element, MetaRel::kKind);
}

// ---- Label and supplier -------------------------------------------------------------

void ModelActions::relationshipLabel(String text) {
    // Asks for the base type, so one action serves the label of any relationship kind.
    if (Relationship* r = expectTarget<Relationship>(topContext(), kRelationshipLabel)) {
        r->setName(std::move(text));
    }
}

void ModelActions::relationshipSupplier(String name) {
    // Binds the relationship on top of the stack to its supplier: resolve the name, store it,
    // check the supplier, then register the relationship with it. The name must be resolved before
    // it is moved into the relationship.
    Relationship* relationship = expectTarget<Relationship>(topContext(), kRelationshipSupplier);
    if (relationship == nullptr) return;
    // A supplier given in its null form names nothing to bind. The name is
    // moved in, not copied, and let go of once bound where the supplier has
    // it too.
    RefObject* supplier = name.isSet() ? resolveSupplier(*relationship, name) : nullptr;
    relationship->setSupplierName(std::move(name));
    // Without a supplier the relationship keeps the name as written and is registered nowhere.
    if (supplier == nullptr) return;
    // Checked as soon as the name is read: a supplier defined later in the
    // file is still its placeholder here.
    if (!relationship->isValidSupplier(*supplier)) {
        // The warning does not stop the binding: an unfit supplier still gets its referrer below.
        diagnostics().reportWarning(kRelationshipNotValid,
                                    invalidSupplierDetail(*relationship, *supplier));
    }
    // The relationship is still unfinished here, so a supplier can list a referrer that its client
    // has not adopted yet.
    supplier->addReferrer(*relationship);
    relationship->shareSupplierName();
}

// Imports refer to categories, and everything else that reaches this version refers to classes.
// Both lookups return a reference, so the result is never null; DiagramActions overrides this to
// bind links to objects.
RefObject* ModelActions::resolveSupplier(const Relationship& relationship, const String& name) {
    if (kindCast<ImportRel>(&relationship) != nullptr) return &design().categoryReference(name);
    return &design().classReference(name);
}

// ---- Properties of the kinds --------------------------------------------------------

void ModelActions::hasRelationshipSupplierCardinality(String text) {
    // Cardinalities are stored as text, without a check of their form.
    if (HasRel* r = expectTarget<HasRel>(topContext(), kHasSupplierCardinality)) {
        r->setSupplierCardinality(std::move(text));
    }
}

void ModelActions::hasRelationshipClientCardinality(String text) {
    if (HasRel* r = expectTarget<HasRel>(topContext(), kHasClientCardinality)) {
        r->setClientCardinality(std::move(text));
    }
}

// The containment stays as it was when the text names no known value; the warning shows the text.
void ModelActions::hasRelationshipContainment(String text) {
    HasRel* relationship = expectTarget<HasRel>(topContext(), kHasContainment);
    if (relationship == nullptr) return;
    if (auto value = readEnumeration<ContainmentType>(std::move(text), kInvalidHasBy)) {
        relationship->setContainment(*value);
    }
}

void ModelActions::hasRelationshipStatic(bool value) {
    if (HasRel* r = expectTarget<HasRel>(topContext(), kHasStatic)) r->setStatic(value);
}

// The value is ignored, so even a false one gives the warning, and the relationship is left
// unchanged.
void ModelActions::hasRelationshipFriend(bool) {
    diagnostics().reportWarning(kInvalidRelationshipProperty,
                                "Friendship not valid for Has-a relationships");
}

void ModelActions::usesRelationshipSupplierCardinality(String text) {
    if (UsesRel* r = expectTarget<UsesRel>(topContext(), kUsesSupplierCardinality)) {
        r->setSupplierCardinality(std::move(text));
    }
}

void ModelActions::usesRelationshipClientCardinality(String text) {
    if (UsesRel* r = expectTarget<UsesRel>(topContext(), kUsesClientCardinality)) {
        r->setClientCardinality(std::move(text));
    }
}

// For uses and inheritance relationships friendship is a real property and is stored.
void ModelActions::usesRelationshipFriend(bool value) {
    if (UsesRel* r = expectTarget<UsesRel>(topContext(), kUsesFriend)) r->setFriend(value);
}

void ModelActions::associationRelationshipSupplierCardinality(String text) {
    if (AssociationRel* r =
            expectTarget<AssociationRel>(topContext(), kAssociationRelSupplierCardinality)) {
        r->setSupplierCardinality(std::move(text));
    }
}

void ModelActions::associationRelationshipClientCardinality(String text) {
    if (AssociationRel* r =
            expectTarget<AssociationRel>(topContext(), kAssociationRelClientCardinality)) {
        r->setClientCardinality(std::move(text));
    }
}

// As for has relationships, the stack is not consulted, so the warning also appears when the
// relationship itself was skipped.
void ModelActions::associationRelationshipFriend(bool) {
    diagnostics().reportWarning(kInvalidRelationshipProperty,
                                "Friendship not valid for Associations");
}

void ModelActions::inheritanceRelationshipFriend(bool value) {
    if (InheritRel* r = expectTarget<InheritRel>(topContext(), kInheritFriend)) r->setFriend(value);
}

// Virtual is a property of inheritance alone among the relationship kinds built here.
void ModelActions::inheritanceRelationshipVirtual(bool value) {
    if (InheritRel* r = expectTarget<InheritRel>(topContext(), kInheritVirtual)) {
        r->setVirtual(value);
    }
}

void ModelActions::instantiationRelationshipFriend(bool) {
    diagnostics().reportWarning(kInvalidRelationshipProperty,
                                "Friendship not valid for Instantiation relationships");
}

}  // namespace kelvane
