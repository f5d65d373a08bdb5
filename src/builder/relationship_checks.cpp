/*
 * Builds the warning's detail text from the class names of the elements involved.
 */
#include "builder/relationship_checks.h"

#include "model/relationship.h"

namespace kelvane {
namespace {

// Null gives an empty string, so a relationship without an owner still yields "Client: , Supplier:
// ..." in invalidSupplierDetail().
std::string classNameOf(const ModelElement* element) {
    return element != nullptr ? std::string(element->className()) : std::string();
}

}  // namespace

std::string invalidClientDetail(const ModelElement& owner, const Relationship& relationship) {
    return "Owner: " + classNameOf(&owner) + ", Relation: " + classNameOf(&relationship);
}

std::string invalidSupplierDetail(const Relationship& relationship, const ModelElement& supplier) {
    return "Client: " + classNameOf(relationship.owner()) +
           ", Supplier: " + classNameOf(&supplier) + ", Relation: " + classNameOf(&relationship);
}

}  // namespace kelvane
