// The building actions of the logical model's skeleton (root category,
// categories, use-case package, classes and use cases, and the statements every
// element shares) and of class members, relationships, associations and roles,
// run on the building context of one read: the Design being filled, the stack
// of category contexts and the unit mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "element/model_element.h"
#include "foundation/string.h"
#include "reader/grammar_actions.h"
#include "reader/reader_diagnostics.h"

namespace kelvane {

class Category;
class Design;
class Operation;
class RefObject;
class Relationship;
class SemanticInfo;

class ModelActions : public GrammarActions {
public:
    ModelActions(Design& design, ReaderDiagnostics& diagnostics, std::size_t dictionarySize);

    Design& design() const { return design_; }
    // Set while a separately stored unit is read into the model already built.
    bool unitMode() const { return unitMode_; }
    // The category that additions belonging to the whole model go to; null
    // when no file or category is open.
    Category* modelContext() const;

    // ---- Categories -------------------------------------------------------------
    ModelElement* rootCategoryBegin(String name) override;
    void rootCategoryObject(ModelElement* category) override;
    ModelElement* categoryBegin(String name) override;
    ModelElement* useCasePackageBegin(String name) override;
    void categoryObject(ModelElement* category) override;
    void categorySubsystem(String name) override;
    void categoryGlobal(bool global) override;

    // ---- Classes and use cases -----------------------------------------------------
    ModelElement* classBegin(String name, std::int32_t kind) override;
    void classObject(ModelElement* cls) override;
    void classSpace(String text) override;
    void classPersistence(String text) override;
    void classNonclassname(String text) override;
    void classNonclass(bool value) override;
    void classModule(String text) override;
    void classConcurrency(String text) override;
    void classCardinality(String text) override;
    void classAbstract(bool value) override;

    // ---- Statements shared by every element ------------------------------------------
    void elementDocumentation(String text) override;
    void elementAccess(String text) override;
    void genericQuid(String text) override;

    // ---- Class members (builder/member_actions.cpp) --------------------------------------
    ModelElement* classAttributeBegin(String name) override;
    void classAttributeObject(ModelElement* attribute) override;
    void classAttributeType(String text) override;
    void classAttributeInitv(String text) override;
    void classAttributeStatic(bool value) override;
    void classAttributeDerived(bool value) override;
    void classAttributeContainment(String text) override;
    ModelElement* operationBegin(String name) override;
    void operationObject(ModelElement* operation) override;
    void operationResult(String text) override;
    void operationExceptions(String text) override;
    void operationQualification(String text) override;
    void operationProtocol(String text) override;
    void operationConcurrency(String text) override;
    void operationTimeComplexity(String text) override;
    void operationSpace(String text) override;
    void operationVisibility(String text) override;
    void operationPreCondition(ModelElement* info) override;
    void operationPostCondition(ModelElement* info) override;
    void operationSemantics(ModelElement* info) override;
    void operationConst(bool value) override;
    void operationVirtual(bool value) override;
    void operationStatic(bool value) override;
    void operationAbstract(bool value) override;
    void operationUid(std::int32_t value) override;
    ModelElement* parameterBegin(String name) override;
    void parameterObject(ModelElement* parameter) override;
    void parameterType(String text) override;
    void parameterConst(bool value) override;
    ModelElement* semanticInfoBegin() override;
    void semanticInfoObject(ModelElement* info) override;
    void semanticInfoPdl(String text) override;
    void semanticInfoDiagramRef(String text) override;

    // ---- Relationships (builder/relationship_actions.cpp) --------------------------------
    ModelElement* visibilityRelationshipBegin() override;
    void visibilityRelationshipObject(ModelElement* relationship) override;
    ModelElement* usesRelationshipBegin() override;
    void usesRelationshipObject(ModelElement* relationship) override;
    ModelElement* associationRelationshipBegin() override;
    void associationRelationshipObject(ModelElement* relationship) override;
    ModelElement* hasRelationshipBegin() override;
    void hasRelationshipObject(ModelElement* relationship) override;
    ModelElement* inheritanceRelationshipBegin() override;
    void inheritanceRelationshipObject(ModelElement* relationship) override;
    ModelElement* instantiationRelationshipBegin() override;
    void instantiationRelationshipObject(ModelElement* relationship) override;
    ModelElement* metaclassRelationshipBegin() override;
    void metaclassRelationshipObject(ModelElement* relationship) override;
    void relationshipLabel(String text) override;
    void relationshipSupplier(String name) override;
    void hasRelationshipSupplierCardinality(String text) override;
    void hasRelationshipClientCardinality(String text) override;
    void hasRelationshipContainment(String text) override;
    void hasRelationshipStatic(bool value) override;
    void hasRelationshipFriend(bool value) override;
    void usesRelationshipSupplierCardinality(String text) override;
    void usesRelationshipClientCardinality(String text) override;
    void usesRelationshipFriend(bool value) override;
    void associationRelationshipSupplierCardinality(String text) override;
    void associationRelationshipClientCardinality(String text) override;
    void associationRelationshipFriend(bool value) override;
    void inheritanceRelationshipFriend(bool value) override;
    void inheritanceRelationshipVirtual(bool value) override;
    void instantiationRelationshipFriend(bool value) override;

    // ---- Associations and roles (builder/association_actions.cpp) -------------------------
    ModelElement* associationBegin(String name) override;
    void associationObject(ModelElement* association) override;
    void associationDerived(bool value) override;
    void associationAssociationClass(String name) override;
    void associationConstraints(String text) override;
    ModelElement* roleBegin(String name) override;
    void roleObject(ModelElement* role) override;
    void roleConstraints(String text) override;
    void roleClientCardinality(String text) override;
    void roleContainment(String text) override;
    void roleIsNavigable(bool value) override;
    void roleIsAggregate(bool value) override;
    void roleIsPrincipal(bool value) override;
    void roleStatic(bool value) override;
    void roleFriend(bool value) override;

protected:
    void setUnitMode(bool on) { unitMode_ = on; }
    void pushModelContext(Category& category) { modelContexts_.push_back(&category); }
    // Nothing happens when the stack is empty.
    void popModelContext();
    void clearModelContexts() { modelContexts_.clear(); }

    // "Unexpected object type" from the model building unit: the check at
    // `location` needed `expected` and got `element` (the empty text for none).
    void reportUnexpected(const ModelElement* element, std::string_view expected, int location);

    // The parent of a begin action as a T; null after the diagnostic when it
    // is of another kind (the placeholder included).
    template <typename T>
    T* expectParent(ModelElement* element, int location) {
        if (T* parent = kindCast<T>(element)) return parent;
        reportUnexpected(element, T::kKind.name, location);
        return nullptr;
    }

    // The element of a property or end action as a T. Null for the placeholder,
    // which takes every statement silently, and null after the diagnostic for
    // an element of another kind.
    template <typename T>
    T* expectTarget(ModelElement* element, int location) {
        if (isPlaceholder(element)) return nullptr;
        return expectParent<T>(element, location);
    }

    // The value of enumeration E that `text` names; when it names none, the
    // warning `message` with the text as detail, and nothing.
    template <typename E>
    std::optional<E> readEnumeration(const String& text, std::string_view message) {
        const E value = fromText<E>(text);
        if (valueOf(value) != 0) return value;
        diagnostics().reportWarning(message, text.view());
        return std::nullopt;
    }

    // Elements between their begin and their end action that no owner holds
    // yet, because their sort key is final only at their end (relationships,
    // roles, associations) or because only a copy is kept (semantic infos).
    ModelElement* holdUnfinished(std::unique_ptr<ModelElement> element);
    // Hands a held element over; null when `element` is not held.
    template <typename T>
    std::unique_ptr<T> takeUnfinished(T* element) {
        return std::unique_ptr<T>(static_cast<T*>(releaseUnfinished(element).release()));
    }
    void dropUnfinished(const ModelElement* element) { releaseUnfinished(element); }

    // A relationship begun in the element on top of the stack, which must be
    // of class `client`; the relationship is held until its end.
    ModelElement* beginRelationship(std::unique_ptr<Relationship> relationship,
                                    const ElementKind& client);
    // The end of a relationship of class `kind`: its owner checks and adopts it.
    void endRelationship(ModelElement* element, const ElementKind& kind);
    // The supplier a relationship's supplier name stands for, defined or
    // forward-declared; null when there is none to bind.
    virtual RefObject* resolveSupplier(const Relationship& relationship, const String& name);

private:
    // A category named `name` defined in `parent` (the top of the stack):
    // categories and the use-case package share this.
    ModelElement* defineCategoryIn(ModelElement* parent, const String& name, int location);
    std::unique_ptr<ModelElement> releaseUnfinished(const ModelElement* element);
    // The three operation properties that copy a semantic info into `slot`.
    void takeSemanticInfo(ModelElement* info, SemanticInfo& (Operation::*slot)(),
                          int operationLocation, int infoLocation);

    Design& design_;
    std::vector<Category*> modelContexts_;
    bool unitMode_ = false;
    std::vector<std::unique_ptr<ModelElement>> unfinished_;
};

}  // namespace kelvane
