// Building class members: attributes (also the key attributes of association
// roles), operations with their semantic descriptions, and the parameters of
// operations and of parameterized and instantiated classes.
#include <memory>
#include <utility>

#include "builder/model_actions.h"
#include "element/enumerations.h"
#include "model/attribute.h"
#include "model/class.h"
#include "model/operation.h"
#include "model/parameter.h"
#include "model/role.h"
#include "model/semantic_info.h"
#include "reader/reader_diagnostics.h"
#include "reader/reader_messages.h"

namespace kelvane {
namespace {

// Locations of the kind checks.
constexpr int kAttributeBegin = 570;
constexpr int kAttributeEnd = 581;
constexpr int kAttributeType = 588;
constexpr int kAttributeInitv = 598;
constexpr int kAttributeStatic = 608;
constexpr int kAttributeDerived = 617;
constexpr int kAttributeContainment = 626;
constexpr int kOperationBegin = 669;
constexpr int kOperationEnd = 680;
constexpr int kOperationResult = 687;
constexpr int kOperationExceptions = 697;
constexpr int kOperationQualification = 707;
constexpr int kOperationProtocol = 717;
constexpr int kOperationConcurrency = 727;
constexpr int kOperationTimeComplexity = 740;
constexpr int kOperationSpace = 750;
constexpr int kOperationVisibility = 760;
// The three semantic properties make two checks each, one of the operation on top of the stack and
// one of the description handed in, hence two locations apiece.
constexpr int kPreConditionOperation = 774;
constexpr int kPreConditionInfo = 778;
constexpr int kPostConditionOperation = 787;
constexpr int kPostConditionInfo = 791;
constexpr int kSemanticsOperation = 800;
constexpr int kSemanticsInfo = 804;
constexpr int kOperationConst = 813;
constexpr int kOperationVirtual = 822;
constexpr int kOperationStatic = 831;
constexpr int kOperationAbstract = 840;
constexpr int kOperationUid = 849;
constexpr int kParameterBegin = 900;
constexpr int kParameterEnd = 908;
constexpr int kParameterType = 916;
constexpr int kParameterConst = 927;
constexpr int kSemanticInfoBegin = 952;
constexpr int kSemanticInfoEnd = 961;
constexpr int kSemanticInfoPdl = 968;
constexpr int kSemanticInfoDiagramRef = 978;

// Tells whether a class may have parameters of its own. Class types not listed fall to the default
// and are refused, so a new type that takes parameters must be added here.
bool takesFormalParameters(const Class& cls) {
    switch (cls.classType()) {
        case ClassType::kParameterizedClass:
        case ClassType::kInstantiatedClass:
        case ClassType::kParameterizedClassUtility:
        case ClassType::kInstantiatedClassUtility: return true;
        default: return false;
    }
}

}  // namespace

// ---- Attributes ---------------------------------------------------------------------

ModelElement* ModelActions::classAttributeBegin(String name) {
    // An attribute has two possible parents, so the kinds are tried by hand instead of through
    // expectParent, which knows one kind and would report a role as an error.
    ModelElement* parent = topContext();
    auto attribute = std::make_unique<Attribute>(name);
    // The parent takes ownership at once, and the pointer returned refers to the attribute inside
    // it.
    if (Class* cls = kindCast<Class>(parent)) return &cls->addAttribute(std::move(attribute));
    if (Role* role = kindCast<Role>(parent)) return &role->addKeyAttribute(std::move(attribute));
    // The report has room for one expected kind and names the role, the last one tried. The
    // attribute made above is destroyed on return.
    reportUnexpected(parent, Role::kKind.name, kAttributeBegin);
    return placeholder();
}

// The attribute has belonged to its class or role since its begin, so the end just checks the
// kind; a placeholder passes silently.
void ModelActions::classAttributeObject(ModelElement* element) {
    expectTarget<Attribute>(element, kAttributeEnd);
}

void ModelActions::classAttributeType(String text) {
    if (Attribute* a = expectTarget<Attribute>(topContext(), kAttributeType))
        a->setType(std::move(text));
}

// Type and initial value are kept as plain text, with no attempt to interpret them.
void ModelActions::classAttributeInitv(String text) {
    if (Attribute* a = expectTarget<Attribute>(topContext(), kAttributeInitv)) {
        a->setInitialValue(std::move(text));
    }
}

void ModelActions::classAttributeStatic(bool value) {
    if (Attribute* a = expectTarget<Attribute>(topContext(), kAttributeStatic)) a->setStatic(value);
}

void ModelActions::classAttributeDerived(bool value) {
    if (Attribute* a = expectTarget<Attribute>(topContext(), kAttributeDerived)) {
        a->setDerived(value);
    }
}

// An unknown containment is reported with its text, and the attribute keeps its present value.
void ModelActions::classAttributeContainment(String text) {
    Attribute* attribute = expectTarget<Attribute>(topContext(), kAttributeContainment);
    if (attribute == nullptr) return;
    if (auto value = readEnumeration<ContainmentType>(std::move(text), kInvalidHasBy)) {
        attribute->setContainment(*value);
    }
}

// ---- Operations ---------------------------------------------------------------------

ModelElement* ModelActions::operationBegin(String name) {
    // Unlike attributes, operations have one possible parent, a class, so expectParent does both
    // the check and the report.
    Class* cls = expectParent<Class>(topContext(), kOperationBegin);
    if (cls == nullptr) return placeholder();
    return &cls->addOperation(std::make_unique<Operation>(std::move(name)));
}

void ModelActions::operationObject(ModelElement* element) {
    expectTarget<Operation>(element, kOperationEnd);
}

// Result, exceptions, qualification, protocol and the two complexities are free texts, stored
// without a check of their content.
void ModelActions::operationResult(String text) {
    if (Operation* o = expectTarget<Operation>(topContext(), kOperationResult)) {
        o->setReturnResult(std::move(text));
    }
}

void ModelActions::operationExceptions(String text) {
    if (Operation* o = expectTarget<Operation>(topContext(), kOperationExceptions)) {
        o->setExceptions(std::move(text));
    }
}

void ModelActions::operationQualification(String text) {
    if (Operation* o = expectTarget<Operation>(topContext(), kOperationQualification)) {
        o->setQualifications(std::move(text));
    }
}

void ModelActions::operationProtocol(String text) {
    if (Operation* o = expectTarget<Operation>(topContext(), kOperationProtocol)) {
        o->setProtocol(std::move(text));
    }
}

// The target comes first: for a placeholder the method returns before the text is looked at, so a
// skipped operation gives no warning about its values.
void ModelActions::operationConcurrency(String text) {
    Operation* operation = expectTarget<Operation>(topContext(), kOperationConcurrency);
    if (operation == nullptr) return;
    if (auto value = readEnumeration<Concurrency>(std::move(text), kInvalidOperationConcurrency)) {
        operation->setConcurrency(*value);
    }
}

void ModelActions::operationTimeComplexity(String text) {
    if (Operation* o = expectTarget<Operation>(topContext(), kOperationTimeComplexity)) {
        o->setTimeComplexity(std::move(text));
    }
}

void ModelActions::operationSpace(String text) {
    if (Operation* o = expectTarget<Operation>(topContext(), kOperationSpace)) {
        o->setSpaceComplexity(std::move(text));
    }
}

// The text must name an AccessLevel; when it does not, the warning carries the text and the access
// level stays unchanged.
void ModelActions::operationVisibility(String text) {
    Operation* operation = expectTarget<Operation>(topContext(), kOperationVisibility);
    if (operation == nullptr) return;
    if (auto value = readEnumeration<AccessLevel>(std::move(text), kInvalidOperationAccess)) {
        operation->setAccessLevel(*value);
    }
}

// This property and the two after it differ in the slot they fill and in their locations; the
// member function pointer tells takeSemanticInfo which description of the operation to write to.
void ModelActions::operationPreCondition(ModelElement* info) {
    takeSemanticInfo(info, &Operation::preConditions, kPreConditionOperation, kPreConditionInfo);
}

void ModelActions::operationPostCondition(ModelElement* info) {
    takeSemanticInfo(info, &Operation::postConditions, kPostConditionOperation, kPostConditionInfo);
}

void ModelActions::operationSemantics(ModelElement* info) {
    takeSemanticInfo(info, &Operation::semantics, kSemanticsOperation, kSemanticsInfo);
}

// Copies a description built between semanticInfoBegin and semanticInfoObject into the slot of the
// operation on top of the stack. The copy has to come before dropUnfinished, which destroys the
// description, so info must not be used after a successful call.
void ModelActions::takeSemanticInfo(ModelElement* info, SemanticInfo& (Operation::*slot)(),
                                    int operationLocation, int infoLocation) {
    Operation* operation = expectTarget<Operation>(topContext(), operationLocation);
    if (operation == nullptr) return;
    // A placeholder stands here when the description was begun outside an operation; the slot then
    // keeps its texts.
    SemanticInfo* built = expectTarget<SemanticInfo>(info, infoLocation);
    if (built == nullptr) return;
    (operation->*slot)().copyTexts(*built);
    // The operation keeps a copy; the description read is done with.
    dropUnfinished(built);
}

void ModelActions::operationConst(bool value) {
    if (Operation* o = expectTarget<Operation>(topContext(), kOperationConst)) o->setConst(value);
}

void ModelActions::operationVirtual(bool value) {
    if (Operation* o = expectTarget<Operation>(topContext(), kOperationVirtual)) {
        o->setVirtual(value);
    }
}

void ModelActions::operationStatic(bool value) {
    if (Operation* o = expectTarget<Operation>(topContext(), kOperationStatic)) o->setStatic(value);
}

void ModelActions::operationAbstract(bool value) {
    if (Operation* o = expectTarget<Operation>(topContext(), kOperationAbstract)) {
        o->setAbstract(value);
    }
}

// The identifier is stored as read; nothing here checks that it is unique.
void ModelActions::operationUid(std::int32_t value) {
    if (Operation* o = expectTarget<Operation>(topContext(), kOperationUid)) {
        o->setIdentifier(value);
    }
}

// ---- Parameters ---------------------------------------------------------------------

ModelElement* ModelActions::parameterBegin(String name) {
    // Operations and classes both take parameters, so the parent's kind decides who owns the new
    // one, and a class must also be of a fitting type.
    ModelElement* parent = topContext();
    if (Operation* operation = kindCast<Operation>(parent)) {
        return &operation->addParameter(std::make_unique<Parameter>(name));
    }
    if (Class* cls = kindCast<Class>(parent)) {
        // A class of type kInstantiatedClass passes and gets the parameter. For a type outside the
        // list, the warning carries that type's name as detail and no parameter is created.
        if (!takesFormalParameters(*cls)) {
            // The parameter is skipped with all its properties.
            diagnostics().reportWarning(kClassTypeWithoutParameters, valueName(cls->classType()));
            // The placeholder takes the type, the const flag and the end of this parameter
            // silently, so the one warning above stands for all of them.
            return placeholder();
        }
        return &cls->addParameter(std::make_unique<Parameter>(name));
    }
    // Reached when the parent is neither an operation nor a class, including when it is a
    // placeholder; the report names the class as the expected kind.
    reportUnexpected(parent, Class::kKind.name, kParameterBegin);
    return placeholder();
}

void ModelActions::parameterObject(ModelElement* element) {
    expectTarget<Parameter>(element, kParameterEnd);
}

// The same property serves parameters of operations and of classes, since the target is the
// parameter itself and its owner plays no part.
void ModelActions::parameterType(String text) {
    if (Parameter* p = expectTarget<Parameter>(topContext(), kParameterType)) {
        p->setParameterType(std::move(text));
    }
}

void ModelActions::parameterConst(bool value) {
    if (Parameter* p = expectTarget<Parameter>(topContext(), kParameterConst)) p->setConst(value);
}

// ---- Semantic descriptions ----------------------------------------------------------

ModelElement* ModelActions::semanticInfoBegin() {
    // The operation is needed for its name, which the description takes over; the link between the
    // two is made later, by takeSemanticInfo.
    Operation* operation = expectParent<Operation>(topContext(), kSemanticInfoBegin);
    if (operation == nullptr) return placeholder();
    // Not attached: the operation property that holds it copies its texts.
    return holdUnfinished(std::make_unique<SemanticInfo>(operation->getName()));
}

// The description stays held after its end, because the operation property that copies it comes
// afterwards and still needs it alive.
void ModelActions::semanticInfoObject(ModelElement* element) {
    expectTarget<SemanticInfo>(element, kSemanticInfoEnd);
}

// This text goes into the held description, so it must be set before the operation property copies
// it; a later change would not reach the operation.
void ModelActions::semanticInfoPdl(String text) {
    if (SemanticInfo* s = expectTarget<SemanticInfo>(topContext(), kSemanticInfoPdl)) {
        s->setPdl(std::move(text));
    }
}

// Like the PDL text, the reference reaches the operation as part of copyTexts.
void ModelActions::semanticInfoDiagramRef(String text) {
    if (SemanticInfo* s = expectTarget<SemanticInfo>(topContext(), kSemanticInfoDiagramRef)) {
        s->setDiagramReference(std::move(text));
    }
}

}  // namespace kelvane
