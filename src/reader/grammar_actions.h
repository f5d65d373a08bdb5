// The receiver of the grammar actions: one operation per action of the model
// file grammar, plus the state the parser and the actions share while a file
// is read (context stack, view-number map, placeholder element, abort flag).
//
// Protocol, as the parser drives it:
// - A begin action returns the element it created or found, or placeholder();
//   the parser pushes the result on the context stack. Its parent is the
//   element on top of the stack when it runs (topContext()).
// - An end action (named after its object production) runs at the closing
//   parenthesis; the parser pops the element first and hands it over.
//   Exceptions: semanticInfoObject() and eventObject() receive the top element
//   without popping it; the property that holds them pops it and hands it to
//   operationPreCondition(), stateTransitionEvent() and the like.
// - A tag action registers (number, top of the context stack) in the id map;
//   a named action only sees the name that the parser releases afterwards.
// - Property actions apply to topContext(); none may act on the placeholder.
// - Texts arrive as String; a value given in its null form is a not-set String.
// - After every call the parser tests aborted() and stops the parse when set.
//
// The defaults below read and ignore everything, keep the stack, the id map
// and the old-style statement warnings; a derived reader builds the model by
// overriding. Where the grammar gives one action two names, the second
// delegates to the first, so overriding the first covers both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/string.h"
#include "model/model_element.h"
#include "reader/id_map.h"

namespace kelvane {

class ReaderDiagnostics;

class GrammarActions {
public:
    // Kind codes of class_kind; a use case is read with code 7.
    static constexpr std::int32_t kUseCaseKind = 7;
    static constexpr std::int32_t kOldestVersion = 34;
    static constexpr std::int32_t kNewestVersion = 40;

    explicit GrammarActions(ReaderDiagnostics& diagnostics,
                            std::size_t dictionarySize = IdMap::kDefaultCapacity);
    virtual ~GrammarActions() = default;
    GrammarActions(const GrammarActions&) = delete;
    GrammarActions& operator=(const GrammarActions&) = delete;

    // ---- Used by the parser --------------------------------------------------
    void pushContext(ModelElement* element) { context_.push_back(element); }
    // The top element, removed; null when the stack is empty.
    ModelElement* popContext();
    ModelElement* topContext() const { return context_.empty() ? nullptr : context_.back(); }
    std::size_t contextDepth() const { return context_.size(); }
    // Before a parse: nothing of an earlier file stays on the stack.
    void clearContext() { context_.clear(); }
    // A parse that stopped early never reaches the end of its file.
    void releaseIdMap() { idMap_.clear(); }
    bool aborted() const;

    ModelElement* placeholder() { return &placeholder_; }
    bool isPlaceholder(const ModelElement* element) const { return element == &placeholder_; }
    const IdMap& idMap() const { return idMap_; }

    // ---- File, header, design ------------------------------------------------
    // Overrides call the base first: it starts a fresh id map and restarts the
    // diagnostics.
    virtual ModelElement* fileBegin();
    // End of the whole file; the base releases the id map.
    virtual void tarvoFile(ModelElement* context);
    virtual void headerVersion(std::int32_t version);
    // Overrides call the base first: it restarts the diagnostics.
    virtual ModelElement* designBegin(const String& name);
    virtual ModelElement* projectBegin(const String& name) { return designBegin(name); }
    virtual void designObject(ModelElement*) {}

    // ---- Read and ignored: process structure, defaults, fonts, points, attributes
    virtual ModelElement* processesBegin() { return placeholder(); }
    virtual void processesObject(ModelElement*) {}
    virtual ModelElement* propertiesBegin() { return placeholder(); }
    virtual void propertiesObject(ModelElement*) {}
    virtual ModelElement* defaultsBegin() { return placeholder(); }
    virtual void defaultsObject(ModelElement*) {}
    virtual ModelElement* fontBegin() { return placeholder(); }
    virtual void fontObject(ModelElement*) {}
    virtual ModelElement* pointsBegin() { return placeholder(); }
    virtual void pointsList(ModelElement*) {}
    virtual ModelElement* attributeSetBegin() { return placeholder(); }
    virtual void attributeSet(ModelElement*) {}

    // ---- Property groups shared by many object kinds -------------------------
    virtual void genericQuid(const String&) {}
    virtual void unitIsUnit(bool) {}
    virtual void unitIsLoaded(bool) {}
    virtual void unitFileName(const String&) {}
    virtual void elementDocumentation(const String&) {}
    virtual void elementPhase(const String& phase);  // old-style statement warning
    // `access` and `exportControl`.
    virtual void elementAccess(const String&) {}
    virtual void controlledControlStatus(const String& status);  // warning
    virtual void visibleVisibility(const String& visibility);    // warning

    // ---- Categories ------------------------------------------------------------
    virtual ModelElement* useCasePackageBegin(const String&) { return placeholder(); }
    virtual void useCasePackageObject(ModelElement* category) { categoryObject(category); }
    virtual ModelElement* rootCategoryBegin(const String&) { return placeholder(); }
    virtual ModelElement* rootClassCategoryBegin(const String& name) {
        return rootCategoryBegin(name);
    }
    virtual void rootCategoryObject(ModelElement*) {}
    virtual ModelElement* categoryBegin(const String&) { return placeholder(); }
    virtual void categoryObject(ModelElement*) {}
    virtual void categorySubsystem(const String&) {}
    virtual void categoryGlobal(bool) {}

    // ---- Classes and their members ---------------------------------------------
    // `kind`: 0 Class, 1 Class_Utility, 2 Parameterized_Class,
    // 3 Parameterized_Class_Utility, 4 Instantiated_Class,
    // 5 Instantiated_Class_Utility, 6 Metaclass (kUseCaseKind for use cases).
    virtual ModelElement* classBegin(const String&, std::int32_t /*kind*/) { return placeholder(); }
    virtual void classObject(ModelElement*) {}
    virtual void classSpace(const String&) {}
    virtual void classPersistence(const String&) {}
    virtual void classNonclassname(const String&) {}
    virtual void classNonclass(bool) {}
    virtual void classModule(const String&) {}
    virtual void classConcurrency(const String&) {}
    virtual void classCardinality(const String&) {}
    virtual void classAbstract(bool) {}

    virtual ModelElement* operationBegin(const String&) { return placeholder(); }
    virtual void operationObject(ModelElement*) {}
    virtual void operationUid(std::int32_t) {}
    // `visibility` and `opExportControl`.
    virtual void operationVisibility(const String&) {}
    virtual void operationStatic(bool) {}
    virtual void operationConst(bool) {}
    virtual void operationVirtual(bool) {}
    virtual void operationAbstract(bool) {}
    // The semantic info read as the value, already popped off the stack.
    virtual void operationPreCondition(ModelElement*) {}
    virtual void operationPostCondition(ModelElement*) {}
    // `semantics` and `action`.
    virtual void operationSemantics(ModelElement*) {}
    virtual void operationSpace(const String&) {}
    virtual void operationTimeComplexity(const String&) {}
    virtual void operationConcurrency(const String&) {}
    virtual void operationProtocol(const String&) {}
    virtual void operationQualification(const String&) {}
    virtual void operationExceptions(const String&) {}
    virtual void operationResult(const String&) {}

    virtual ModelElement* parameterBegin(const String&) { return placeholder(); }
    virtual void parameterObject(ModelElement*) {}
    virtual void parameterConst(bool) {}
    virtual void parameterType(const String&) {}

    virtual ModelElement* semanticInfoBegin() { return placeholder(); }
    // The semantic info stays on the stack for the operation property that holds it.
    virtual void semanticInfoObject(ModelElement*) {}
    virtual void semanticInfoDiagramRef(const String&) {}
    virtual void semanticInfoPdl(const String&) {}

    virtual ModelElement* classAttributeBegin(const String&) { return placeholder(); }
    virtual void classAttributeObject(ModelElement*) {}
    virtual void classAttributeContainment(const String&) {}
    virtual void classAttributeDerived(bool) {}
    virtual void classAttributeStatic(bool) {}
    virtual void classAttributeInitv(const String&) {}
    virtual void classAttributeType(const String&) {}

    // Warns (old-style statement) and reads the declaration into the placeholder.
    virtual ModelElement* friendDeclarationBegin();
    virtual void friendDeclarationObject(ModelElement*) {}

    // ---- State machines (read and ignored) -------------------------------------
    virtual ModelElement* stateMachineBegin() { return placeholder(); }
    virtual void stateMachineObject(ModelElement*) {}
    virtual ModelElement* stateBegin(const String&) { return placeholder(); }
    virtual void stateObject(ModelElement*) {}
    virtual ModelElement* stateTransitionBegin() { return placeholder(); }
    virtual void stateTransitionObject(ModelElement*) {}
    virtual ModelElement* actionBegin(const String&) { return placeholder(); }
    virtual void actionObject(ModelElement*) {}
    virtual ModelElement* sendEventBegin() { return placeholder(); }
    virtual void sendEventObject(ModelElement*) {}
    virtual ModelElement* actionTimeBegin() { return placeholder(); }
    virtual void actionTimeObject(ModelElement*) {}
    virtual ModelElement* eventBegin(const String&) { return placeholder(); }
    // The event stays on the stack; the `Event` key that holds it pops it.
    virtual void eventObject(ModelElement*) {}
    virtual void stateTransitionEvent(ModelElement*) {}
    virtual void sendEventEvent(ModelElement*) {}
    virtual void actionTimeEvent(ModelElement*) {}

    // ---- Relationships -----------------------------------------------------------
    virtual ModelElement* visibilityRelationshipBegin() { return placeholder(); }
    virtual void visibilityRelationshipObject(ModelElement*) {}
    virtual ModelElement* usesRelationshipBegin() { return placeholder(); }
    virtual ModelElement* usingRelationshipBegin() { return usesRelationshipBegin(); }
    virtual void usesRelationshipObject(ModelElement*) {}
    virtual ModelElement* associationRelationshipBegin() { return placeholder(); }
    virtual ModelElement* unspecifiedRelationshipBegin() { return associationRelationshipBegin(); }
    virtual void associationRelationshipObject(ModelElement*) {}
    virtual ModelElement* hasRelationshipBegin() { return placeholder(); }
    virtual ModelElement* containsRelationshipBegin() { return hasRelationshipBegin(); }
    virtual void hasRelationshipObject(ModelElement*) {}
    virtual ModelElement* inheritanceRelationshipBegin() { return placeholder(); }
    virtual void inheritanceRelationshipObject(ModelElement*) {}
    virtual ModelElement* instantiationRelationshipBegin() { return placeholder(); }
    virtual void instantiationRelationshipObject(ModelElement*) {}
    virtual ModelElement* metaclassRelationshipBegin() { return placeholder(); }
    virtual void metaclassRelationshipObject(ModelElement*) {}
    virtual ModelElement* moduleVisibilityBegin() { return placeholder(); }
    virtual ModelElement* dependencyBegin() { return placeholder(); }
    virtual void moduleDependencyObject(ModelElement*) {}
    virtual ModelElement* connectionRelationshipBegin() { return placeholder(); }
    virtual void connectionRelationshipObject(ModelElement*) {}

    virtual void relationshipLabel(const String&) {}
    // A `qualified_name` value arrives without its first component.
    virtual void relationshipSupplier(const String&) {}
    virtual void usesRelationshipFriend(bool) {}
    virtual void usesRelationshipClientCardinality(const String&) {}
    virtual void usesRelationshipSupplierCardinality(const String&) {}
    virtual void associationRelationshipFriend(bool) {}
    virtual void associationRelationshipClientCardinality(const String&) {}
    virtual void associationRelationshipSupplierCardinality(const String&) {}
    virtual void hasRelationshipStatic(bool) {}
    virtual void hasRelationshipClientCardinality(const String&) {}
    virtual void hasRelationshipSupplierCardinality(const String&) {}
    // `Containment` and `usage_method`.
    virtual void hasRelationshipContainment(const String&) {}
    virtual void hasRelationshipFriend(bool) {}
    virtual void inheritanceRelationshipVirtual(bool) {}
    virtual void inheritanceRelationshipFriend(bool) {}
    virtual void instantiationRelationshipFriend(bool) {}

    // ---- Use cases, associations, roles -------------------------------------------
    virtual ModelElement* useCaseBegin(const String& name) { return classBegin(name, kUseCaseKind); }
    virtual void useCaseObject(ModelElement* useCase) { classObject(useCase); }
    virtual ModelElement* associationBegin(const String&) { return placeholder(); }
    virtual void associationObject(ModelElement*) {}
    virtual void associationAssociationClass(const String&) {}
    virtual void associationDerived(bool) {}
    virtual void associationConstraints(const String&) {}
    virtual ModelElement* roleBegin(const String&) { return placeholder(); }
    virtual void roleObject(ModelElement*) {}
    virtual void roleFriend(bool) {}
    virtual void roleStatic(bool) {}
    virtual void roleIsPrincipal(bool) {}
    virtual void roleIsAggregate(bool) {}
    virtual void roleIsNavigable(bool) {}
    virtual void roleContainment(const String&) {}
    virtual void roleConstraints(const String&) {}
    virtual void roleClientCardinality(const String&) {}

    // ---- Mechanisms, objects, links, messages -------------------------------------
    virtual ModelElement* mechanismBegin() { return placeholder(); }
    virtual void mechanismTag(std::int32_t number) { registerTag(number); }
    virtual void mechanismObject(ModelElement*) {}
    virtual ModelElement* objectBegin(const String&) { return placeholder(); }
    virtual void objectObject(ModelElement*) {}
    virtual void objectMulti(bool) {}
    virtual void objectPersistence(const String&) {}
    // A `qualified_name` value arrives without its first component.
    virtual void objectClass(const String&) {}
    virtual ModelElement* linkBegin() { return placeholder(); }
    virtual ModelElement* objectRelationshipBegin() { return linkBegin(); }
    virtual void linkObject(ModelElement*) {}
    // The four old-style link statements warn, whatever the element.
    virtual void linkToOutside(bool);
    virtual void linkFromOutside(bool);
    virtual void linkBidirectional(bool);
    virtual void linkPlacement(const String&);
    // `supplier_containment` and `supplier_usage_method`.
    virtual void linkSupplierContainment(const String&) {}
    // `client_containment` and `client_usage_method`.
    virtual void linkClientContainment(const String&) {}
    virtual void linkSupplierVisibility(const String&) {}
    virtual void linkClientVisibility(const String&) {}
    virtual ModelElement* messageBegin(const String&) { return placeholder(); }
    virtual void messageObject(ModelElement*) {}
    virtual void messageOrdinal(std::int32_t) {}
    virtual void messageDir(const String&) {}
    virtual void messageFrequency(const String&) {}
    virtual void messageSynchronization(const String&) {}

    // ---- Physical model (read and ignored) ------------------------------------------
    virtual ModelElement* rootSubsystemBegin(const String&) { return placeholder(); }
    virtual ModelElement* rootSubSystemBegin(const String& name) { return rootSubsystemBegin(name); }
    virtual void rootSubsystemObject(ModelElement*) {}
    virtual ModelElement* subsystemBegin(const String&) { return placeholder(); }
    virtual void subsystemObject(ModelElement*) {}
    virtual ModelElement* moduleBegin(const String&, const String&, const String&) {
        return placeholder();
    }
    virtual void moduleObject(ModelElement*) {}
    virtual ModelElement* processorBegin(const String&) { return placeholder(); }
    virtual void processorObject(ModelElement*) {}
    virtual ModelElement* processBegin(const String&) { return placeholder(); }
    virtual void processObject(ModelElement*) {}
    virtual ModelElement* deviceBegin(const String&) { return placeholder(); }
    virtual void deviceObject(ModelElement*) {}

    // ---- Diagrams ----------------------------------------------------------------------
    virtual ModelElement* classDiagramBegin(const String&) { return placeholder(); }
    virtual void classDiagramObject(ModelElement*) {}
    virtual ModelElement* useCaseDiagramBegin(const String& name) { return classDiagramBegin(name); }
    virtual void useCaseDiagramObject(ModelElement* diagram) { classDiagramObject(diagram); }
    virtual ModelElement* tierDiagramBegin(const String&) { return placeholder(); }
    virtual void tierDiagramObject(ModelElement*) {}
    // `Class_Diagram` of the older notation.
    virtual ModelElement* oldClassDiagramBegin(const String& name) { return classDiagramBegin(name); }
    virtual void oldDiagramObject(ModelElement* diagram) { classDiagramObject(diagram); }
    // `Object_Diagram` of the older notation; its end only leaves the stack.
    virtual ModelElement* oldObjectDiagramBegin(const String& name) {
        return objectDiagramBegin(name);
    }
    virtual void oldObjectDiagramObject(ModelElement*) {}
    virtual ModelElement* objectDiagramBegin(const String&) { return placeholder(); }
    virtual void objectDiagramObject(ModelElement*) {}
    virtual ModelElement* interactionDiagramBegin(const String&) { return placeholder(); }
    virtual void interactionDiagramObject(ModelElement*) {}
    virtual ModelElement* moduleDiagramBegin(const String&) { return placeholder(); }
    virtual void moduleDiagramObject(ModelElement*) {}
    virtual ModelElement* processDiagramBegin(const String&) { return placeholder(); }
    virtual void processDiagramObject(ModelElement*) {}
    virtual ModelElement* stateDiagramBegin(const String&) { return placeholder(); }
    virtual void stateDiagramObject(ModelElement*) {}
    // `mechanism_ref @ n` of object and interaction diagrams.
    virtual void diagramMechanismRef(std::int32_t) {}

    // ---- Properties shared by views ----------------------------------------------------
    // The view property `@ n`.
    virtual void viewTag(std::int32_t number) { registerTag(number); }
    // `client @ n` and `supplier @ n` of relation views, arcs, interaction
    // messages, and `supplier @ n` of inheritance trees.
    virtual void connectorClient(std::int32_t) {}
    virtual void connectorSupplier(std::int32_t) {}

    // ---- Views on class, use-case and tier diagrams ------------------------------------
    virtual ModelElement* classViewBegin(const String& /*kind*/, const String&) {
        return placeholder();
    }
    virtual void classViewTag(std::int32_t number) { registerTag(number); }
    virtual void classViewObject(ModelElement*) {}
    virtual ModelElement* useCaseViewBegin(const String& name) { return classViewBegin("Class", name); }
    virtual void useCaseViewTag(std::int32_t number) { registerTag(number); }
    virtual void useCaseViewObject(ModelElement* view) { classViewObject(view); }
    virtual ModelElement* categoryViewBegin(const String&) { return placeholder(); }
    virtual void categoryViewTag(std::int32_t number) { registerTag(number); }
    virtual void categoryViewObject(ModelElement*) {}
    virtual ModelElement* tierViewBegin(const String&) { return placeholder(); }
    virtual void tierViewObject(ModelElement*) {}
    virtual ModelElement* hasViewBegin(const String&) { return placeholder(); }
    virtual void hasViewObject(ModelElement*) {}
    virtual ModelElement* importViewBegin(const String&) { return placeholder(); }
    virtual void importViewObject(ModelElement*) {}
    virtual ModelElement* inheritViewBegin(const String&) { return placeholder(); }
    virtual void inheritViewObject(ModelElement*) {}
    virtual ModelElement* instantiateViewBegin(const String&) { return placeholder(); }
    virtual void instantiateViewObject(ModelElement*) {}
    virtual ModelElement* metaclassViewBegin(const String&) { return placeholder(); }
    virtual void metaclassViewObject(ModelElement*) {}
    virtual ModelElement* associationViewBegin(const String&) { return placeholder(); }
    virtual ModelElement* undefinedViewBegin(const String& name) { return associationViewBegin(name); }
    virtual void associationViewObject(ModelElement*) {}
    virtual ModelElement* usesViewBegin(const String&) { return placeholder(); }
    virtual void usesViewObject(ModelElement*) {}
    virtual ModelElement* associationViewNewBegin(const String&) { return placeholder(); }
    virtual void associationViewNewTag(std::int32_t number) { registerTag(number); }
    virtual void associationViewNewObject(ModelElement*) {}
    virtual ModelElement* roleViewBegin(const String&) { return placeholder(); }
    virtual void roleViewObject(ModelElement*) {}
    virtual ModelElement* attachViewBegin(const String&) { return placeholder(); }
    virtual void attachViewObject(ModelElement*) {}
    virtual ModelElement* assocAttachViewBegin(const String&) { return placeholder(); }
    virtual void assocAttachViewObject(ModelElement*) {}
    virtual ModelElement* assocConstraintViewBegin(const String&) { return placeholder(); }
    virtual void assocConstraintViewObject(ModelElement*) {}
    virtual ModelElement* inheritTreeViewBegin(const String&) { return placeholder(); }
    virtual void inheritTreeViewObject(ModelElement*) {}
    virtual ModelElement* noteViewBegin() { return placeholder(); }
    virtual void noteViewTag(std::int32_t number) { registerTag(number); }
    virtual void noteViewObject(ModelElement*) {}

    // ---- Labels and compartments ---------------------------------------------------------
    virtual ModelElement* labelBegin() { return placeholder(); }
    virtual void labelObject(ModelElement*) {}
    virtual ModelElement* segLabelBegin() { return labelBegin(); }
    virtual void segLabelObject(ModelElement* label) { labelObject(label); }
    virtual ModelElement* itemLabelBegin() { return labelBegin(); }
    virtual void itemLabelObject(ModelElement* label) { labelObject(label); }
    // `label` text of a label.
    virtual void labelText(const String&) {}
    virtual ModelElement* compartmentBegin() { return placeholder(); }
    virtual void compartmentObject(ModelElement*) {}
    // One text of a `compartmentItems` list.
    virtual void compartmentItem(const String&) {}

    // ---- Items of the older diagram notation ---------------------------------------------
    // The arcs begin before their name is read, so they begin with the empty name.
    virtual ModelElement* containsDiagramArcBegin() { return hasViewBegin(String("")); }
    virtual void containsDiagramArcNamed(const String&) {}
    virtual void containsDiagramArcObject(ModelElement* view) { hasViewObject(view); }
    virtual ModelElement* inheritanceDiagramArcBegin() { return inheritViewBegin(String("")); }
    virtual void inheritanceDiagramArcNamed(const String&) {}
    virtual void inheritanceDiagramArcObject(ModelElement* view) { inheritViewObject(view); }
    virtual ModelElement* instantiationDiagramArcBegin() { return instantiateViewBegin(String("")); }
    virtual void instantiationDiagramArcNamed(const String&) {}
    virtual void instantiationDiagramArcObject(ModelElement* view) { instantiateViewObject(view); }
    virtual ModelElement* metaclassDiagramArcBegin() { return metaclassViewBegin(String("")); }
    virtual void metaclassDiagramArcNamed(const String&) {}
    virtual void metaclassDiagramArcObject(ModelElement* view) { metaclassViewObject(view); }
    virtual ModelElement* unspecifiedDiagramArcBegin() { return associationViewBegin(String("")); }
    virtual void unspecifiedDiagramArcNamed(const String&) {}
    virtual void unspecifiedDiagramArcObject(ModelElement* view) { associationViewObject(view); }
    virtual ModelElement* usingDiagramArcBegin() { return usesViewBegin(String("")); }
    virtual void usingDiagramArcNamed(const String&) {}
    virtual void usingDiagramArcObject(ModelElement* view) { usesViewObject(view); }
    virtual ModelElement* objectDiagramArcBegin() { return objectRelViewBegin(String("")); }
    virtual void objectDiagramArcTag(std::int32_t number) { registerTag(number); }
    virtual void objectDiagramArcNamed(const String&) {}
    virtual void objectDiagramArcObject(ModelElement* view) { objectLinkViewObject(view); }
    virtual ModelElement* nodeDiagramItemBegin(const String&) { return placeholder(); }
    virtual void nodeDiagramItemTag(std::int32_t number) { registerTag(number); }
    virtual void nodeDiagramItemObject(ModelElement*) {}
    virtual ModelElement* messageNodeDiagramItemBegin() { return messViewBegin(String("")); }
    virtual void messageNodeDiagramItemNamed(const String&) {}
    virtual void messageNodeDiagramItemObject(ModelElement* view) { messViewObject(view); }

    // ---- Views on object diagrams --------------------------------------------------------
    virtual ModelElement* objectViewBegin(const String&) { return placeholder(); }
    virtual void objectViewTag(std::int32_t number) { registerTag(number); }
    virtual void objectViewObject(ModelElement*) {}
    virtual void objectViewSubobjects(std::int32_t) {}
    virtual ModelElement* classInstanceViewBegin(const String&) { return placeholder(); }
    virtual void classInstanceViewTag(std::int32_t number) { registerTag(number); }
    virtual void classInstanceViewObject(ModelElement*) {}
    virtual ModelElement* objectRelViewBegin(const String&) { return placeholder(); }
    virtual void objectRelViewTag(std::int32_t number) { registerTag(number); }
    virtual ModelElement* linkViewBegin(const String& name) { return objectRelViewBegin(name); }
    virtual void linkViewTag(std::int32_t number) { registerTag(number); }
    virtual ModelElement* selfObjectRelViewBegin(const String& name) {
        return objectRelViewBegin(name);
    }
    virtual void selfObjectRelViewTag(std::int32_t number) { registerTag(number); }
    virtual ModelElement* linkSelfViewBegin(const String& name) { return objectRelViewBegin(name); }
    virtual void linkSelfViewTag(std::int32_t number) { registerTag(number); }
    virtual void objectLinkViewObject(ModelElement*) {}
    virtual ModelElement* messViewBegin(const String&) { return placeholder(); }
    virtual void messViewObject(ModelElement*) {}
    // `object_arc @ n` of message views and old message items.
    virtual void messViewObjectArc(std::int32_t) {}
    virtual void messViewDir(std::int32_t) {}
    virtual ModelElement* dataFlowViewBegin(const String&) { return placeholder(); }
    virtual void dataFlowViewObject(ModelElement*) {}

    // ---- Views on interaction diagrams ---------------------------------------------------
    virtual ModelElement* interObjViewBegin(const String&) { return placeholder(); }
    virtual void interObjViewTag(std::int32_t number) { registerTag(number); }
    virtual void interObjViewObject(ModelElement*) {}
    virtual ModelElement* focusOfControlBegin(const String&) { return placeholder(); }
    virtual void focusOfControlTag(std::int32_t number) { registerTag(number); }
    virtual void focusOfControlObject(ModelElement*) {}
    virtual ModelElement* interMessViewBegin(const String&) { return placeholder(); }
    virtual void interMessViewObject(ModelElement*) {}
    virtual ModelElement* selfMessViewBegin(const String& name) { return interMessViewBegin(name); }
    virtual void selfMessViewObject(ModelElement* view) { interMessViewObject(view); }

    // ---- Views on module, process and state diagrams (read and ignored) --------------------
    virtual ModelElement* modViewBegin(const String&, const String&, const String&) {
        return placeholder();
    }
    virtual void modViewTag(std::int32_t number) { registerTag(number); }
    virtual void modViewObject(ModelElement*) {}
    virtual ModelElement* subSysViewBegin(const String&) { return placeholder(); }
    virtual void subSysViewTag(std::int32_t number) { registerTag(number); }
    virtual void subSysViewObject(ModelElement*) {}
    virtual ModelElement* modVisViewBegin(const String&) { return placeholder(); }
    virtual ModelElement* dependencyViewBegin(const String&) { return placeholder(); }
    virtual void moduleVisibilityViewObject(ModelElement*) {}
    virtual ModelElement* processorViewBegin(const String&) { return placeholder(); }
    virtual void processorViewTag(std::int32_t number) { registerTag(number); }
    virtual void processorViewObject(ModelElement*) {}
    virtual ModelElement* deviceViewBegin(const String&) { return placeholder(); }
    virtual void deviceViewTag(std::int32_t number) { registerTag(number); }
    virtual void deviceViewObject(ModelElement*) {}
    virtual ModelElement* connectionViewBegin(const String&) { return placeholder(); }
    virtual void connectionViewObject(ModelElement*) {}
    virtual ModelElement* stateViewBegin(const String&, const String&) { return placeholder(); }
    virtual void stateViewTag(std::int32_t number) { registerTag(number); }
    virtual void stateViewObject(ModelElement*) {}
    virtual ModelElement* stateViewShortBegin(const String&) { return placeholder(); }
    virtual void stateViewShortTag(std::int32_t number) { registerTag(number); }
    virtual void stateViewShortObject(ModelElement*) {}
    virtual ModelElement* selfTransViewBegin(const String&) { return placeholder(); }
    virtual ModelElement* transViewBegin(const String&) { return placeholder(); }
    virtual void transitionViewObject(ModelElement*) {}

protected:
    ReaderDiagnostics& diagnostics() { return diagnostics_; }
    // Registers `number` for the element on top of the context stack; a file
    // with more numbers than the dictionary holds is a fatal error.
    void registerTag(std::int32_t number);
    // "Unsupported or old-style tarvo statement", counted only.
    void warnOldStyle(std::optional<std::string_view> detail = {});

private:
    ReaderDiagnostics& diagnostics_;
    IdMap idMap_;
    std::vector<ModelElement*> context_;
    Token placeholder_;
};

}  // namespace kelvane
