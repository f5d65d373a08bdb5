/*
 * Checks how model elements identify themselves at run time and what is built on that identity. An
 * element's kind is a link to its base kind, and so on up to a root without one; downcasts and the
 * sort order work from that chain, while labels use the reported class name, which a subclass may
 * override. Later tests cover visitor dispatch and the comparison rule that elements inherit. The
 * cases use plain base classes where those suffice and fakes where a concrete kind is needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "element/difference.h"
#include "element/element_visitor.h"
#include "element/walk.h"
#include "model/design.h"
#include "support/test_elements.h"

namespace kelvane {
namespace {

using testing::FakeAssociation;
using testing::FakeAssociationRel;
using testing::FakeCategory;
using testing::FakeClass;
using testing::FakeOperation;
using testing::FakeUsesRel;

// Follows the base links from the element's own kind until the null base of the root, so the
// result runs from most derived to least derived. A Token gives {"Token", "ModelElement"}.
std::vector<std::string> chainOf(const ModelElement& element) {
    std::vector<std::string> names;
    for (const ElementKind* link = &element.kind(); link != nullptr; link = link->base)
        names.emplace_back(link->name);
    return names;
}

struct KindCase {
    // A factory rather than a ready element: the case table is filled from a braced list, which
    // copies its entries, and a unique_ptr cannot be copied.
    std::function<std::unique_ptr<ModelElement>()> make;
    std::vector<std::string> chain;  // most derived first
};

TEST(ModelElement, ClassNamesAndKindTestsFollowTheChain) {
    const std::vector<KindCase> cases = {
        {[] { return std::make_unique<ModelElement>(); }, {"ModelElement"}},
        {[] { return std::make_unique<ModelObject>(); }, {"ModelObject", "ModelElement"}},
        {[] { return std::make_unique<Token>(); }, {"Token", "ModelElement"}},
        {[] { return std::make_unique<RefObject>(); },
         {"RefObject", "ModelObject", "ModelElement"}},
        {[] { return std::make_unique<CrossRefObject>(); },
         {"CrossRefObject", "RefObject", "ModelObject", "ModelElement"}},
        {[] { return std::make_unique<FakeClass>("Customer"); },
         {"Class", "Category", "CrossRefObject", "RefObject", "ModelObject", "ModelElement"}},
        {[] { return std::make_unique<FakeUsesRel>(); },
         {"Uses Rel", "Relationship", "ModelObject", "ModelElement"}},
    };
    for (const KindCase& c : cases) {
        auto element = c.make();
        SCOPED_TRACE(c.chain.front());
        EXPECT_EQ(chainOf(*element), c.chain);
        // For these kinds the reported name and the head of the chain agree. They are separate
        // queries, though, and part ways once className() is overridden, as a later test shows.
        EXPECT_EQ(element->className(), c.chain.front());
        EXPECT_EQ(element->headClassName(), c.chain.front());
    }
}

TEST(ModelElement, DowncastsFollowKindAndKeepConstness) {
    FakeClass customer("Customer");
    ModelElement* element = &customer;
    const ModelElement* constElement = &customer;

    // The expected pointer converts to the result type before the comparison, so this checks for
    // the address of the matching base part of customer and not just for a non-null result.
    EXPECT_EQ(kindCast<FakeCategory>(element), &customer);
    EXPECT_EQ(kindCast<CrossRefObject>(element), &customer);
    EXPECT_EQ(kindCast<RefObject>(constElement), &customer);
    EXPECT_EQ(kindCast<ModelObject>(element), &customer);
    // The constness of the argument carries over to the result. This is settled at compile time,
    // so a cast that dropped const would stop the build instead of failing a run.
    static_assert(std::is_same_v<decltype(kindCast<RefObject>(constElement)), const RefObject*>);
    static_assert(std::is_same_v<decltype(kindCast<RefObject>(element)), RefObject*>);

    // Relationship shares the ancestors ModelObject and ModelElement with Class but is not on
    // Class's own chain, and a common ancestor is not enough for a downcast.
    EXPECT_EQ(kindCast<Relationship>(element), nullptr);
    EXPECT_EQ(kindCast<Token>(element), nullptr);
    // Null in gives null out. The static_cast supplies the source type, which a bare nullptr could
    // not.
    EXPECT_EQ(kindCast<RefObject>(static_cast<ModelElement*>(nullptr)), nullptr);

    Token token;
    EXPECT_EQ(kindCast<Token>(&token), &token);
    // Token hangs directly below ModelElement, so it is an element but not a ModelObject.
    EXPECT_EQ(kindCast<ModelObject>(&token), nullptr);
}

// Both report "Association"; a downcast must never hand out one as the other.
TEST(ModelElement, SharedClassNameDoesNotFoolTheDowncast) {
    FakeAssociation association;
    FakeAssociationRel relationship;
    EXPECT_EQ(association.className(), relationship.className());
    // Widening to ModelElement* first leaves the static type with nothing to say, so the answer
    // has to come from the kind the element carries.
    EXPECT_EQ(kindCast<FakeAssociation>(static_cast<ModelElement*>(&association)), &association);
    EXPECT_EQ(kindCast<FakeAssociation>(static_cast<ModelElement*>(&relationship)), nullptr);
    EXPECT_EQ(kindCast<FakeAssociationRel>(static_cast<ModelElement*>(&association)), nullptr);
    EXPECT_EQ(kindCast<Relationship>(&relationship), &relationship);
}

TEST(ModelElement, LabelsAndQualifiedNamesUseOneOwnerLevel) {
    FakeCategory house("House");
    FakeClass door("Door");
    door.setOwner(&house);
    FakeOperation open("Open");
    // The owners now form two levels, House over Door over Open, yet only the nearest one goes
    // into a qualified name: Open gives "Door::Open", not "House::Door::Open".
    open.setOwner(&door);
    FakeUsesRel unnamed;
    ModelElement bare;

    struct Case {
        const ModelElement* element;
        std::string label, qualifiedName, qualifiedLabel;
        // Tested apart from the text because a name that is not set also reads as "", so str()
        // alone cannot tell it from an empty name.
        bool nameSet;
    };
    const std::vector<Case> cases = {
        {&house, "House [Category]", "House", "House [Category]", true},
        {&door, "Door [Class]", "House::Door", "House::Door [Class]", true},
        {&open, "Open [Operation]", "Door::Open", "Door::Open [Operation]", true},
        {&unnamed, " [Uses Rel]", "", " [Uses Rel]", false},
        {&bare, " [ModelElement]", "", " [ModelElement]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.element->label().str(), c.label);
        EXPECT_EQ(c.element->qualifiedName().str(), c.qualifiedName);
        EXPECT_EQ(c.element->qualifiedName().isSet(), c.nameSet);
        EXPECT_EQ(c.element->qualifiedLabel().str(), c.qualifiedLabel);
    }
}

TEST(ModelElement, NameAndDocumentationStartNotSet) {
    ModelObject unnamed;
    // An empty string still counts as a name that is set; only the default constructor leaves it
    // not set.
    ModelObject named("");
    EXPECT_FALSE(unnamed.getName().isSet());
    EXPECT_TRUE(named.getName().isSet());
    EXPECT_FALSE(named.getDocumentation().isSet());
    EXPECT_EQ(named.owner(), nullptr);
}

TEST(ModelElement, ElementLessOrdersByClassNameThenName) {
    FakeClass zClass("z");
    FakeOperation aOperation("a");
    FakeOperation unnamedOperation;
    FakeOperation emptyOperation("");
    FakeOperation bOperation("b");
    FakeOperation otherB("b");
    FakeUsesRel usesA("a");
    FakeAssociationRel assocZ("z");

    struct Case {
        const ModelElement* a;
        const ModelElement* b;
        bool less;
    };
    // Most pairs appear in both directions, since a sort needs a strict order: if a is less than
    // b, b must not be less than a. The two operations named "b" are distinct objects, so the
    // false results there also show that addresses do not break ties.
    const std::vector<Case> cases = {
        {&zClass, &aOperation, true},  // "Class" < "Operation" whatever the names
        {&aOperation, &zClass, false},
        {&unnamedOperation, &emptyOperation, true},  // not set before empty
        {&emptyOperation, &unnamedOperation, false},
        {&emptyOperation, &aOperation, true},
        {&aOperation, &bOperation, true},
        {&bOperation, &otherB, false},  // equal: not less either way
        {&otherB, &bOperation, false},
        {&assocZ, &zClass, true},  // "Association" < "Class"
        {&usesA, &assocZ, false},  // "Uses Rel" > "Association"
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(elementLess(cases[i].a, cases[i].b), cases[i].less) << "case " << i;
    }
}

TEST(ModelElement, ElementLessUsesTheChainHeadNotTheReportedName) {
    // A class reporting its class type still sorts as "Class".
    class UtilityClass : public FakeClass {
    public:
        using FakeClass::FakeClass;
        // Changes only the reported name and leaves the kind chain alone, so labels show
        // "ClassUtility" while headClassName() still gives "Class".
        std::string_view className() const override { return "ClassUtility"; }
    };
    UtilityClass tools("Tools");
    EXPECT_EQ(tools.className(), "ClassUtility");
    EXPECT_EQ(tools.label().str(), "Tools [ClassUtility]");
    EXPECT_EQ(tools.headClassName(), "Class");
    // By reported name "Class" < "ClassUtility"; by chain head they are equal.
    FakeClass plain("Tools");
    EXPECT_FALSE(elementLess(&tools, &plain));
    EXPECT_FALSE(elementLess(&plain, &tools));
}

class RecordingVisitor : public ElementVisitor {
public:
    // Calls are appended, not assigned, so a double dispatch would show up as "RefObjectRefObject"
    // and no dispatch stays empty.
    std::string called;
    void visitRefObject(const RefObject&) override { called += "RefObject"; }
    void visitRelationship(const Relationship&) override { called += "Relationship"; }
    void visitLink(const Link&) override { called += "Link"; }
    void visitCategory(const Category&) override { called += "Category"; }
    void visitClass(const Class&) override { called += "Class"; }
    void visitAttribute(const Attribute&) override { called += "Attribute"; }
    void visitOperation(const Operation&) override { called += "Operation"; }
    void visitSemanticInfo(const SemanticInfo&) override { called += "SemanticInfo"; }
    void visitParameter(const Parameter&) override { called += "Parameter"; }
    void visitAssociation(const Association&) override { called += "Association"; }
    void visitRole(const Role&) override { called += "Role"; }
    void visitMechanism(const Mechanism&) override { called += "Mechanism"; }
    void visitObject(const Object&) override { called += "Object"; }
    void visitMessage(const Message&) override { called += "Message"; }
    void visitDiagram(const Diagram&) override { called += "Diagram"; }
    void visitClassDiagram(const ClassDiagram&) override { called += "ClassDiagram"; }
    void visitObjectDiagram(const ObjectDiagram&) override { called += "ObjectDiagram"; }
    void visitInteractionDiagram(const InteractionDiagram&) override {
        called += "InteractionDiagram";
    }
    void visitComponentView(const ComponentView&) override { called += "ComponentView"; }
    void visitListedComponentView(const ListedComponentView&) override {
        called += "ListedComponentView";
    }
    void visitObjectIcon(const ObjectIcon&) override { called += "ObjectIcon"; }
    void visitRelationView(const RelationView&) override { called += "RelationView"; }
    void visitLinkIcon(const LinkIcon&) override { called += "LinkIcon"; }
    void visitMessageIcon(const MessageIcon&) override { called += "MessageIcon"; }
    void visitNote(const Note&) override { called += "Note"; }
};

TEST(ModelElement, AcceptCallsTheOperationOfTheKind) {
    ModelElement element;
    ModelObject object;
    Token token;
    RefObject refObject;
    CrossRefObject crossRefObject;
    FakeUsesRel uses;
    FakeAssociationRel association;
    // The three kinds with an empty expectation accept a visitor without calling it.
    // CrossRefObject arrives at the operation of its base RefObject, and both relationship fakes
    // arrive at visitRelationship.
    const std::vector<std::pair<const ModelElement*, std::string>> cases = {
        {&element, ""},
        {&object, ""},
        {&token, ""},
        {&refObject, "RefObject"},
        {&crossRefObject, "RefObject"},
        {&uses, "Relationship"},
        {&association, "Relationship"},
    };
    for (const auto& [e, expected] : cases) {
        // A new visitor for each case, because the record accumulates.
        RecordingVisitor visitor;
        e->accept(visitor);
        EXPECT_EQ(visitor.called, expected) << e->className();
    }
}

// Elements without a rule of their own must not look changed: the walk would
// file an empty change record for each such pair.
TEST(ModelElement, BaseRuleFindsNothing) {
    // The names differ on purpose: the inherited rule must report a match even for "r" against
    // "i".
    RefObject reference("r");
    RefObject input("i");
    ElementChanged into(reference);
    Design inputModel;
    Design referenceModel;
    // A true result means no difference was found. The child count then confirms that nothing was
    // filed under the change record on the way.
    EXPECT_TRUE(reference.compare(input, into, ComparisonContext(inputModel, referenceModel)));
    EXPECT_EQ(childCount(into), 0u);
}

}  // namespace
}  // namespace kelvane
