// The details of the warning "Relationship not valid for object(s)": which
// client or supplier a relationship refused.
#pragma once

#include <string>

#include "element/model_element.h"

namespace kelvane {

class Relationship;

// "Owner: <client class name>, Relation: <relationship class name>".
std::string invalidClientDetail(const ModelElement& owner, const Relationship& relationship);
// "Client: <owner class name>, Supplier: <supplier class name>, Relation: ...".
std::string invalidSupplierDetail(const Relationship& relationship, const ModelElement& supplier);

}  // namespace kelvane
