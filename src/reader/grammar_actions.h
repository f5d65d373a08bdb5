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

#include "element/model_element.h"
#include "foundation/string.h"
#include "reader/id_map.h"
#include "reader/reader_diagnostics.h"

namespace kelvane {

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
    // Asked after every action: inline.
    bool aborted() const { return diagnostics_.aborted(); }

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
    virtual ModelElement* designBegin(String name);
    virtual ModelElement* projectBegin(String name) { return designBegin(name); }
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
    virtual void genericQuid(String) {}
    virtual void unitIsUnit(bool) {}
    virtual void unitIsLoaded(bool) {}
    virtual void unitFileName(String) {}
    virtual void elementDocumentation(String) {}
    virtual void elementPhase(String phase);  // old-style statement warning
    // `access` and `exportControl`.
    virtual void elementAccess(String) {}
    virtual void controlledControlStatus(String status);  // warning
    virtual void visibleVisibility(String visibility);    // warning

    // ---- Categories ------------------------------------------------------------
    virtual ModelElement* useCasePackageBegin(String) { return placeholder(); }
    virtual void useCasePackageObject(ModelElement* category) { categoryObject(category); }
    virtual ModelElement* rootCategoryBegin(String) { return placeholder(); }
    virtual ModelElement* rootClassCategoryBegin(String name) { return rootCategoryBegin(name); }
    virtual void rootCategoryObject(ModelElement*) {}
    virtual ModelElement* categoryBegin(String) { return placeholder(); }
    virtual void categoryObject(ModelElement*) {}
    virtual void categorySubsystem(String) {}
    virtual void categoryGlobal(bool) {}

    // ---- Classes and their members ---------------------------------------------
    // `kind`: 0 Class, 1 Class_Utility, 2 Parameterized_Class,
    // 3 Parameterized_Class_Utility, 4 Instantiated_Class,
    // 5 Instantiated_Class_Utility, 6 Metaclass (kUseCaseKind for use cases).
    virtual ModelElement* classBegin(String, std::int32_t /*kind*/) { return placeholder(); }
    virtual void classObject(ModelElement*) {}
    virtual void classSpace(String) {}
    virtual void classPersistence(String) {}
    virtual void classNonclassname(String) {}
    virtual void classNonclass(bool) {}
    virtual void classModule(String) {}
    virtual void classConcurrency(String) {}
    virtual void classCardinality(String) {}
    virtual void classAbstract(bool) {}

    virtual ModelElement* operationBegin(String) { return placeholder(); }
    virtual void operationObject(ModelElement*) {}
    virtual void operationUid(std::int32_t) {}
    // `visibility` and `opExportControl`.
    virtual void operationVisibility(String) {}
    virtual void operationStatic(bool) {}
    virtual void operationConst(bool) {}
    virtual void operationVirtual(bool) {}
    virtual void operationAbstract(bool) {}
    // The semantic info read as the value, already popped off the stack.
    virtual void operationPreCondition(ModelElement*) {}
    virtual void operationPostCondition(ModelElement*) {}
    // `semantics` and `action`.
    virtual void operationSemantics(ModelElement*) {}
    virtual void operationSpace(String) {}
    virtual void operationTimeComplexity(String) {}
    virtual void operationConcurrency(String) {}
    virtual void operationProtocol(String) {}
    virtual void operationQualification(String) {}
    virtual void operationExceptions(String) {}
    virtual void operationResult(String) {}

    virtual ModelElement* parameterBegin(String) { return placeholder(); }
    virtual void parameterObject(ModelElement*) {}
    virtual void parameterConst(bool) {}
    virtual void parameterType(String) {}

    virtual ModelElement* semanticInfoBegin() { return placeholder(); }
    // The semantic info stays on the stack for the operation property that holds it.
    virtual void semanticInfoObject(ModelElement*) {}
    virtual void semanticInfoDiagramRef(String) {}
    virtual void semanticInfoPdl(String) {}

    virtual ModelElement* classAttributeBegin(String) { return placeholder(); }
    virtual void classAttributeObject(ModelElement*) {}
    virtual void classAttributeContainment(String) {}
    virtual void classAttributeDerived(bool) {}
    virtual void classAttributeStatic(bool) {}
    virtual void classAttributeInitv(String) {}
    virtual void classAttributeType(String) {}

    // Warns (old-style statement) and reads the declaration into the placeholder.
    virtual ModelElement* friendDeclarationBegin();
    virtual void friendDeclarationObject(ModelElement*) {}

    // ---- State machines (read and ignored) -------------------------------------
    virtual ModelElement* stateMachineBegin() { return placeholder(); }
    virtual void stateMachineObject(ModelElement*) {}
    virtual ModelElement* stateBegin(String) { return placeholder(); }
    virtual void stateObject(ModelElement*) {}
    virtual ModelElement* stateTransitionBegin() { return placeholder(); }
    virtual void stateTransitionObject(ModelElement*) {}
    virtual ModelElement* actionBegin(String) { return placeholder(); }
    virtual void actionObject(ModelElement*) {}
    virtual ModelElement* sendEventBegin() { return placeholder(); }
    virtual void sendEventObject(ModelElement*) {}
    virtual ModelElement* actionTimeBegin() { return placeholder(); }
    virtual void actionTimeObject(ModelElement*) {}
    virtual ModelElement* eventBegin(String) { return placeholder(); }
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

    virtual void relationshipLabel(String) {}
    // A `qualified_name` value arrives without its first component.
    virtual void relationshipSupplier(String) {}
    virtual void usesRelationshipFriend(bool) {}
    virtual void usesRelationshipClientCardinality(String) {}
    virtual void usesRelationshipSupplierCardinality(String) {}
    virtual void associationRelationshipFriend(bool) {}
    virtual void associationRelationshipClientCardinality(String) {}
    virtual void associationRelationshipSupplierCardinality(String) {}
    virtual void hasRelationshipStatic(bool) {}
    virtual void hasRelationshipClientCardinality(String) {}
    virtual void hasRelationshipSupplierCardinality(String) {}
    // `Containment` and `usage_method`.
    virtual void hasRelationshipContainment(String) {}
    virtual void hasRelationshipFriend(bool) {}
    virtual void inheritanceRelationshipVirtual(bool) {}
    virtual void inheritanceRelationshipFriend(bool) {}
    virtual void instantiationRelationshipFriend(bool) {}

    // ---- Use cases, associations, roles -------------------------------------------
    virtual ModelElement* useCaseBegin(String name) { return classBegin(name, kUseCaseKind); }
    virtual void useCaseObject(ModelElement* useCase) { classObject(useCase); }
    virtual ModelElement* associationBegin(String) { return placeholder(); }
    virtual void associationObject(ModelElement*) {}
    virtual void associationAssociationClass(String) {}
    virtual void associationDerived(bool) {}
    virtual void associationConstraints(String) {}
    virtual ModelElement* roleBegin(String) { return placeholder(); }
    virtual void roleObject(ModelElement*) {}
    virtual void roleFriend(bool) {}
    virtual void roleStatic(bool) {}
    virtual void roleIsPrincipal(bool) {}
    virtual void roleIsAggregate(bool) {}
    virtual void roleIsNavigable(bool) {}
    virtual void roleContainment(String) {}
    virtual void roleConstraints(String) {}
    virtual void roleClientCardinality(String) {}

    // ---- Mechanisms, objects, links, messages -------------------------------------
    virtual ModelElement* mechanismBegin() { return placeholder(); }
    virtual void mechanismTag(std::int32_t number) { registerTag(number); }
    virtual void mechanismObject(ModelElement*) {}
    virtual ModelElement* objectBegin(String) { return placeholder(); }
    virtual void objectObject(ModelElement*) {}
    virtual void objectMulti(bool) {}
    virtual void objectPersistence(String) {}
    // A `qualified_name` value arrives without its first component.
    virtual void objectClass(String) {}
    virtual ModelElement* linkBegin() { return placeholder(); }
    virtual ModelElement* objectRelationshipBegin() { return linkBegin(); }
    virtual void linkObject(ModelElement*) {}
    // The four old-style link statements warn, whatever the element.
    virtual void linkToOutside(bool);
    virtual void linkFromOutside(bool);
    virtual void linkBidirectional(bool);
    virtual void linkPlacement(String);
    // `supplier_containment` and `supplier_usage_method`.
    virtual void linkSupplierContainment(String) {}
    // `client_containment` and `client_usage_method`.
    virtual void linkClientContainment(String) {}
    virtual void linkSupplierVisibility(String) {}
    virtual void linkClientVisibility(String) {}
    virtual ModelElement* messageBegin(String) { return placeholder(); }
    virtual void messageObject(ModelElement*) {}
    virtual void messageOrdinal(std::int32_t) {}
    virtual void messageDir(String) {}
    virtual void messageFrequency(String) {}
    virtual void messageSynchronization(String) {}

    // ---- Physical model (read and ignored) ------------------------------------------
    virtual ModelElement* rootSubsystemBegin(String) { return placeholder(); }
    virtual ModelElement* rootSubSystemBegin(String name) { return rootSubsystemBegin(name); }
    virtual void rootSubsystemObject(ModelElement*) {}
    virtual ModelElement* subsystemBegin(String) { return placeholder(); }
    virtual void subsystemObject(ModelElement*) {}
    virtual ModelElement* moduleBegin(String, String, String) { return placeholder(); }
    virtual void moduleObject(ModelElement*) {}
    virtual ModelElement* processorBegin(String) { return placeholder(); }
    virtual void processorObject(ModelElement*) {}
    virtual ModelElement* processBegin(String) { return placeholder(); }
    virtual void processObject(ModelElement*) {}
    virtual ModelElement* deviceBegin(String) { return placeholder(); }
    virtual void deviceObject(ModelElement*) {}

    // ---- Diagrams ----------------------------------------------------------------------
    virtual ModelElement* classDiagramBegin(String) { return placeholder(); }
    virtual void classDiagramObject(ModelElement*) {}
    virtual ModelElement* useCaseDiagramBegin(String name) { return classDiagramBegin(name); }
    virtual void useCaseDiagramObject(ModelElement* diagram) { classDiagramObject(diagram); }
    virtual ModelElement* tierDiagramBegin(String) { return placeholder(); }
    virtual void tierDiagramObject(ModelElement*) {}
    // `Class_Diagram` of the older notation.
    virtual ModelElement* oldClassDiagramBegin(String name) { return classDiagramBegin(name); }
    virtual void oldDiagramObject(ModelElement* diagram) { classDiagramObject(diagram); }
    // `Object_Diagram` of the older notation; its end only leaves the stack.
    virtual ModelElement* oldObjectDiagramBegin(String name) { return objectDiagramBegin(name); }
    virtual void oldObjectDiagramObject(ModelElement*) {}
    virtual ModelElement* objectDiagramBegin(String) { return placeholder(); }
    virtual void objectDiagramObject(ModelElement*) {}
    virtual ModelElement* interactionDiagramBegin(String) { return placeholder(); }
    virtual void interactionDiagramObject(ModelElement*) {}
    virtual ModelElement* moduleDiagramBegin(String) { return placeholder(); }
    virtual void moduleDiagramObject(ModelElement*) {}
    virtual ModelElement* processDiagramBegin(String) { return placeholder(); }
    virtual void processDiagramObject(ModelElement*) {}
    virtual ModelElement* stateDiagramBegin(String) { return placeholder(); }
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
    virtual ModelElement* classViewBegin(String /*kind*/, String) { return placeholder(); }
    virtual void classViewTag(std::int32_t number) { registerTag(number); }
    virtual void classViewObject(ModelElement*) {}
    virtual ModelElement* useCaseViewBegin(String name) { return classViewBegin("Class", name); }
    virtual void useCaseViewTag(std::int32_t number) { registerTag(number); }
    virtual void useCaseViewObject(ModelElement* view) { classViewObject(view); }
    virtual ModelElement* categoryViewBegin(String) { return placeholder(); }
    virtual void categoryViewTag(std::int32_t number) { registerTag(number); }
    virtual void categoryViewObject(ModelElement*) {}
    virtual ModelElement* tierViewBegin(String) { return placeholder(); }
    virtual void tierViewObject(ModelElement*) {}
    virtual ModelElement* hasViewBegin(String) { return placeholder(); }
    virtual void hasViewObject(ModelElement*) {}
    virtual ModelElement* importViewBegin(String) { return placeholder(); }
    virtual void importViewObject(ModelElement*) {}
    virtual ModelElement* inheritViewBegin(String) { return placeholder(); }
    virtual void inheritViewObject(ModelElement*) {}
    virtual ModelElement* instantiateViewBegin(String) { return placeholder(); }
    virtual void instantiateViewObject(ModelElement*) {}
    virtual ModelElement* metaclassViewBegin(String) { return placeholder(); }
    virtual void metaclassViewObject(ModelElement*) {}
    virtual ModelElement* associationViewBegin(String) { return placeholder(); }
    virtual ModelElement* undefinedViewBegin(String name) { return associationViewBegin(name); }
    virtual void associationViewObject(ModelElement*) {}
    virtual ModelElement* usesViewBegin(String) { return placeholder(); }
    virtual void usesViewObject(ModelElement*) {}
    virtual ModelElement* associationViewNewBegin(String) { return placeholder(); }
    virtual void associationViewNewTag(std::int32_t number) { registerTag(number); }
    virtual void associationViewNewObject(ModelElement*) {}
    virtual ModelElement* roleViewBegin(String) { return placeholder(); }
    virtual void roleViewObject(ModelElement*) {}
    virtual ModelElement* attachViewBegin(String) { return placeholder(); }
    virtual void attachViewObject(ModelElement*) {}
    virtual ModelElement* assocAttachViewBegin(String) { return placeholder(); }
    virtual void assocAttachViewObject(ModelElement*) {}
    virtual ModelElement* assocConstraintViewBegin(String) { return placeholder(); }
    virtual void assocConstraintViewObject(ModelElement*) {}
    virtual ModelElement* inheritTreeViewBegin(String) { return placeholder(); }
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
    virtual void labelText(String) {}
    virtual ModelElement* compartmentBegin() { return placeholder(); }
    virtual void compartmentObject(ModelElement*) {}
    // One text of a `compartmentItems` list.
    virtual void compartmentItem(String) {}

    // ---- Items of the older diagram notation ---------------------------------------------
    // The arcs begin before their name is read, so they begin with the empty name.
    virtual ModelElement* containsDiagramArcBegin() { return hasViewBegin(String("")); }
    virtual void containsDiagramArcNamed(String) {}
    virtual void containsDiagramArcObject(ModelElement* view) { hasViewObject(view); }
    virtual ModelElement* inheritanceDiagramArcBegin() { return inheritViewBegin(String("")); }
    virtual void inheritanceDiagramArcNamed(String) {}
    virtual void inheritanceDiagramArcObject(ModelElement* view) { inheritViewObject(view); }
    virtual ModelElement* instantiationDiagramArcBegin() {
        return instantiateViewBegin(String(""));
    }
    virtual void instantiationDiagramArcNamed(String) {}
    virtual void instantiationDiagramArcObject(ModelElement* view) { instantiateViewObject(view); }
    virtual ModelElement* metaclassDiagramArcBegin() { return metaclassViewBegin(String("")); }
    virtual void metaclassDiagramArcNamed(String) {}
    virtual void metaclassDiagramArcObject(ModelElement* view) { metaclassViewObject(view); }
    virtual ModelElement* unspecifiedDiagramArcBegin() { return associationViewBegin(String("")); }
    virtual void unspecifiedDiagramArcNamed(String) {}
    virtual void unspecifiedDiagramArcObject(ModelElement* view) { associationViewObject(view); }
    virtual ModelElement* usingDiagramArcBegin() { return usesViewBegin(String("")); }
    virtual void usingDiagramArcNamed(String) {}
    virtual void usingDiagramArcObject(ModelElement* view) { usesViewObject(view); }
    virtual ModelElement* objectDiagramArcBegin() { return objectRelViewBegin(String("")); }
    virtual void objectDiagramArcTag(std::int32_t number) { registerTag(number); }
    virtual void objectDiagramArcNamed(String) {}
    virtual void objectDiagramArcObject(ModelElement* view) { objectLinkViewObject(view); }
    virtual ModelElement* nodeDiagramItemBegin(String) { return placeholder(); }
    virtual void nodeDiagramItemTag(std::int32_t number) { registerTag(number); }
    virtual void nodeDiagramItemObject(ModelElement*) {}
    virtual ModelElement* messageNodeDiagramItemBegin() { return messViewBegin(String("")); }
    virtual void messageNodeDiagramItemNamed(String) {}
    virtual void messageNodeDiagramItemObject(ModelElement* view) { messViewObject(view); }

    // ---- Views on object diagrams --------------------------------------------------------
    virtual ModelElement* objectViewBegin(String) { return placeholder(); }
    virtual void objectViewTag(std::int32_t number) { registerTag(number); }
    virtual void objectViewObject(ModelElement*) {}
    virtual void objectViewSubobjects(std::int32_t) {}
    virtual ModelElement* classInstanceViewBegin(String) { return placeholder(); }
    virtual void classInstanceViewTag(std::int32_t number) { registerTag(number); }
    virtual void classInstanceViewObject(ModelElement*) {}
    virtual ModelElement* objectRelViewBegin(String) { return placeholder(); }
    virtual void objectRelViewTag(std::int32_t number) { registerTag(number); }
    virtual ModelElement* linkViewBegin(String name) { return objectRelViewBegin(name); }
    virtual void linkViewTag(std::int32_t number) { registerTag(number); }
    virtual ModelElement* selfObjectRelViewBegin(String name) { return objectRelViewBegin(name); }
    virtual void selfObjectRelViewTag(std::int32_t number) { registerTag(number); }
    virtual ModelElement* linkSelfViewBegin(String name) { return objectRelViewBegin(name); }
    virtual void linkSelfViewTag(std::int32_t number) { registerTag(number); }
    virtual void objectLinkViewObject(ModelElement*) {}
    virtual ModelElement* messViewBegin(String) { return placeholder(); }
    virtual void messViewObject(ModelElement*) {}
    // `object_arc @ n` of message views and old message items.
    virtual void messViewObjectArc(std::int32_t) {}
    virtual void messViewDir(std::int32_t) {}
    virtual ModelElement* dataFlowViewBegin(String) { return placeholder(); }
    virtual void dataFlowViewObject(ModelElement*) {}

    // ---- Views on interaction diagrams ---------------------------------------------------
    virtual ModelElement* interObjViewBegin(String) { return placeholder(); }
    virtual void interObjViewTag(std::int32_t number) { registerTag(number); }
    virtual void interObjViewObject(ModelElement*) {}
    virtual ModelElement* focusOfControlBegin(String) { return placeholder(); }
    virtual void focusOfControlTag(std::int32_t number) { registerTag(number); }
    virtual void focusOfControlObject(ModelElement*) {}
    virtual ModelElement* interMessViewBegin(String) { return placeholder(); }
    virtual void interMessViewObject(ModelElement*) {}
    virtual ModelElement* selfMessViewBegin(String name) { return interMessViewBegin(name); }
    virtual void selfMessViewObject(ModelElement* view) { interMessViewObject(view); }

    // ---- Views on module, process and state diagrams (read and ignored) --------------------
    virtual ModelElement* modViewBegin(String, String, String) { return placeholder(); }
    virtual void modViewTag(std::int32_t number) { registerTag(number); }
    virtual void modViewObject(ModelElement*) {}
    virtual ModelElement* subSysViewBegin(String) { return placeholder(); }
    virtual void subSysViewTag(std::int32_t number) { registerTag(number); }
    virtual void subSysViewObject(ModelElement*) {}
    virtual ModelElement* modVisViewBegin(String) { return placeholder(); }
    virtual ModelElement* dependencyViewBegin(String) { return placeholder(); }
    virtual void moduleVisibilityViewObject(ModelElement*) {}
    virtual ModelElement* processorViewBegin(String) { return placeholder(); }
    virtual void processorViewTag(std::int32_t number) { registerTag(number); }
    virtual void processorViewObject(ModelElement*) {}
    virtual ModelElement* deviceViewBegin(String) { return placeholder(); }
    virtual void deviceViewTag(std::int32_t number) { registerTag(number); }
    virtual void deviceViewObject(ModelElement*) {}
    virtual ModelElement* connectionViewBegin(String) { return placeholder(); }
    virtual void connectionViewObject(ModelElement*) {}
    virtual ModelElement* stateViewBegin(String, String) { return placeholder(); }
    virtual void stateViewTag(std::int32_t number) { registerTag(number); }
    virtual void stateViewObject(ModelElement*) {}
    virtual ModelElement* stateViewShortBegin(String) { return placeholder(); }
    virtual void stateViewShortTag(std::int32_t number) { registerTag(number); }
    virtual void stateViewShortObject(ModelElement*) {}
    virtual ModelElement* selfTransViewBegin(String) { return placeholder(); }
    virtual ModelElement* transViewBegin(String) { return placeholder(); }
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
