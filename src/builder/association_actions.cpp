// Building category-level associations and their roles: an association is
// placed in the category it stands in and registered by its unique identifier
// once it is complete; a role joins its association once its name is final.
#include <memory>
#include <utility>

#include "builder/model_actions.h"
#include "element/enumerations.h"
#include "model/association.h"
#include "model/category.h"
#include "model/class.h"
#include "model/design.h"
#include "model/role.h"
#include "reader/reader_diagnostics.h"
#include "reader/reader_messages.h"

namespace kelvane {
namespace {

// Locations of the kind checks.
constexpr int kAssociationBegin = 1243;
constexpr int kAssociationEnd = 1260;
constexpr int kAssociationDerived = 1271;
constexpr int kAssociationClass = 1280;
constexpr int kAssociationConstraints = 1292;
constexpr int kRoleBegin = 1322;
constexpr int kRoleEnd = 1337;
constexpr int kRoleConstraints = 1344;
constexpr int kRoleCardinality = 1354;
constexpr int kRoleContainment = 1364;
constexpr int kRoleNavigable = 1377;
constexpr int kRoleAggregate = 1386;
constexpr int kRolePrincipal = 1395;
constexpr int kRoleStatic = 1404;
constexpr int kRoleFriend = 1413;

// The name the file writes for an association or role without one.
String withoutUnnamed(const String& name) { return name.view() == "$UNNAMED$" ? String("") : name; }

}  // namespace

// ---- Associations -------------------------------------------------------------------

ModelElement* ModelActions::associationBegin(String name) {
    // The parent must be a category, and a class passes too because it is one. On a refusal the
    // placeholder stands in, and the property statements that follow are swallowed without further
    // diagnostics.
    if (expectParent<Category>(topContext(), kAssociationBegin) == nullptr) return placeholder();
    // The association is held as unfinished and belongs to no category yet; associationObject
    // takes it back.
    return holdUnfinished(std::make_unique<Association>(withoutUnnamed(std::move(name))));
}

// Ends an association by moving it from the unfinished elements into the category on top of the
// context stack, then registering it. The placeholder, or an element of another kind, leaves the
// model untouched.
void ModelActions::associationObject(ModelElement* element) {
    Association* association = expectTarget<Association>(element, kAssociationEnd);
    if (association == nullptr) return;
    std::unique_ptr<Association> held = takeUnfinished(association);
    Category* category = modelContext();
    // With no category open there is nowhere to place the association, and it is destroyed with
    // the local pointer on return.
    if (held == nullptr || category == nullptr) return;
    // Placed and registered only now: its identifier is known at its end.
    Association& placed = category->addAssociation(std::move(held));
    // Registered through the reference addAssociation returned, because the held pointer was moved
    // from and is no longer usable.
    design().registerAssociation(placed);
}

void ModelActions::associationDerived(bool value) {
    if (Association* a = expectTarget<Association>(topContext(), kAssociationDerived)) {
        a->setDerived(value);
    }
}

// Ties the association to its association class through the link it carries, which is listed as a
// referrer of that class.
void ModelActions::associationAssociationClass(String name) {
    Association* association = expectTarget<Association>(topContext(), kAssociationClass);
    if (association == nullptr) return;
    LinkClassRel& link = association->linkClass();
    // A repeated statement must first withdraw the link from the class it referred to. With A and
    // then B named, the link leaves A's referrers here before it joins B's; otherwise A would go
    // on listing a link that names B.
    if (RefObject* previous = link.supplier()) previous->removeReferrer(link);
    link.setSupplierName(name);
    design().classReference(name).addReferrer(link);
}

void ModelActions::associationConstraints(String text) {
    if (Association* a = expectTarget<Association>(topContext(), kAssociationConstraints)) {
        a->setConstraints(std::move(text));
    }
}

// ---- Roles --------------------------------------------------------------------------

ModelElement* ModelActions::roleBegin(String name) {
    // Unlike the property statements, which pass over the placeholder silently, a role begun
    // inside a refused association draws a diagnostic of its own.
    Association* association = expectParent<Association>(topContext(), kRoleBegin);
    if (association == nullptr) return placeholder();
    auto role = std::make_unique<Role>(withoutUnnamed(std::move(name)));
    // The owner is recorded before the association holds the role, because roleObject finds the
    // association through it. The role is not yet among the association's roles.
    role->setOwner(association);
    return holdUnfinished(std::move(role));
}

void ModelActions::roleObject(ModelElement* element) {
    Role* role = expectTarget<Role>(element, kRoleEnd);
    if (role == nullptr) return;
    std::unique_ptr<Role> held = takeUnfinished(role);
    // The owner set in roleBegin is asked for, not the context on top. If the role was not held as
    // unfinished, there is nothing to add and the statement has no effect.
    Association* association = held != nullptr ? kindCast<Association>(held->owner()) : nullptr;
    // Joins only now, so that a later label still sorts it by its final name.
    if (association != nullptr) association->addRole(std::move(held));
}

void ModelActions::roleConstraints(String text) {
    if (Role* r = expectTarget<Role>(topContext(), kRoleConstraints))
        r->setConstraints(std::move(text));
}

void ModelActions::roleClientCardinality(String text) {
    if (Role* r = expectTarget<Role>(topContext(), kRoleCardinality))
        r->setCardinality(std::move(text));
}

void ModelActions::roleContainment(String text) {
    Role* role = expectTarget<Role>(topContext(), kRoleContainment);
    if (role == nullptr) return;
    // The kind check comes first, so a bad text inside the placeholder draws no warning. When the
    // text yields no value, the role keeps the containment it had.
    if (auto value = readEnumeration<ContainmentType>(std::move(text), kInvalidHasBy)) {
        role->setContainment(*value);
    }
}

void ModelActions::roleIsNavigable(bool value) {
    if (Role* r = expectTarget<Role>(topContext(), kRoleNavigable)) r->setNavigable(value);
}

void ModelActions::roleIsAggregate(bool value) {
    if (Role* r = expectTarget<Role>(topContext(), kRoleAggregate)) r->setAggregate(value);
}

void ModelActions::roleIsPrincipal(bool value) {
    if (Role* r = expectTarget<Role>(topContext(), kRolePrincipal)) r->setPrincipal(value);
}

void ModelActions::roleStatic(bool value) {
    if (Role* r = expectTarget<Role>(topContext(), kRoleStatic)) r->setStatic(value);
}

void ModelActions::roleFriend(bool value) {
    if (Role* r = expectTarget<Role>(topContext(), kRoleFriend)) r->setFriend(value);
}

}  // namespace kelvane
