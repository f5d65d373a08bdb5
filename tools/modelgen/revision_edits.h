// The edits a revision makes to single elements: a change of one property to
// another valid value, a new name, or a new element beside an existing one.
#pragma once

#include <cstdint>
#include <string>

#include "category_draft.h"
#include "element_factory.h"

namespace kelvane::modelgen {

// `variant` chooses which property changes.
void changeCategory(CategoryDraft& draft, std::uint64_t variant);
void changeClass(ClassDraft& draft, std::uint64_t variant);
void changeUseCase(ClassDraft& draft);
void changeOperation(OperationDraft& draft, std::uint64_t variant);
void changeParameter(ParameterDraft& draft, std::uint64_t variant);
void changeAttribute(AttributeDraft& draft, std::uint64_t variant);
void changeRelationship(RelationshipDraft& draft, std::uint64_t variant);
void changeAssociation(AssociationDraft& draft, std::uint64_t variant);
void changeRole(RoleDraft& draft, std::uint64_t variant);
void changeObject(ObjectDraft& draft, std::uint64_t variant);
void changeLink(LinkDraft& draft, std::uint64_t variant);
void changeMessage(MessageDraft& draft, std::uint64_t variant);
void changeBox(BoxDraft& draft, std::uint64_t variant);
void changeNote(NoteDraft& draft);
void changeLine(std::string& line);

// A renamed element keeps its identifier and gets this name.
std::string renamed(const std::string& name);
// The name of an element added beside one of this name.
std::string besideName(const std::string& name);

// Makes the elements added beside `sibling`, with keys in its shadow.
ElementFactory factoryBeside(std::uint64_t seed, Key sibling);

ClassDraft addedClass(std::uint64_t seed, const ClassDraft& sibling, const Neighbourhood& around);
ClassDraft addedNestedClass(std::uint64_t seed, const ClassDraft& sibling,
                            const Neighbourhood& around);
ClassDraft addedUseCase(std::uint64_t seed, const ClassDraft& sibling);
OperationDraft addedOperation(std::uint64_t seed, const OperationDraft& sibling,
                              const Neighbourhood& around);
ParameterDraft addedParameter(std::uint64_t seed, const ParameterDraft& sibling,
                              const Neighbourhood& around);
AttributeDraft addedAttribute(std::uint64_t seed, const AttributeDraft& sibling,
                              const Neighbourhood& around);
RelationshipDraft addedRelationship(std::uint64_t seed, const RelationshipDraft& sibling);
AssociationDraft addedAssociation(std::uint64_t seed, const AssociationDraft& sibling,
                                  const Neighbourhood& around);
ObjectDraft addedObject(std::uint64_t seed, const ObjectDraft& sibling);
LinkDraft addedLink(std::uint64_t seed, const LinkDraft& sibling);
MessageDraft addedMessage(std::uint64_t seed, const MessageDraft& sibling);
// A small package of two classes beside `sibling`.
CategoryDraft addedPackage(std::uint64_t seed, const CategoryDraft& sibling,
                           std::span<const std::string> shared);

}  // namespace kelvane::modelgen
