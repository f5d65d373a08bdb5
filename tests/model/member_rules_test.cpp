// Comparison rules of class members: attributes, operations with their
// semantic descriptions, and parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/attribute.h"
#include "model/class.h"
#include "model/operation.h"
#include "model/parameter.h"
#include "model/rule_cases.h"

namespace kelvane {
namespace {

using testing::compareRecords;
using testing::expectEachPropertyInOrder;

// Checks which differences between two attributes, parameters or operations leave a record, and
// how the members of an owner are paired. The first three tests hand a shared helper a factory for
// the element and a table of single changes with the record text each should give. The others
// build a reference and an input by hand and compare the list of records, where an empty list
// means equal. That list names elements, as in "Add dx", and not their properties.
TEST(MemberRules, AttributeProperties) {
    // The expected text reads as property name, "=", the changed value, "<", and the value the
    // factory left. "Type=long<int" thus means that the input has long and the reference int.
    expectEachPropertyInOrder<Attribute>(
        [] {
            auto attribute = std::make_unique<Attribute>("size");
            // Gives the type a value to start from, so that its row shows text on both sides; the
            // other text properties start unset and leave the right side empty.
            attribute->setType("int");
            return attribute;
        },
        {
            {[](Attribute& a) { a.setDocumentation("How big"); }, "Documentation=How big<"},
            {[](Attribute& a) { a.setType("long"); }, "Type=long<int"},
            {[](Attribute& a) { a.setInitialValue("0"); }, "Initial Value=0<"},
            {[](Attribute& a) { a.setAccessLevel(AccessLevel(AccessLevel::kPrivate)); },
             "Access Level=Private<Public"},
            {[](Attribute& a) { a.setContainment(ContainmentType(ContainmentType::kByValue)); },
             "Containment Type=By Value<Unspecified"},
            {[](Attribute& a) { a.setStatic(true); }, "Static Status=TRUE<FALSE"},
            {[](Attribute& a) { a.setDerived(true); }, "Derived Status=TRUE<FALSE"},
        });
}

TEST(MemberRules, ParameterProperties) {
    // Setting the documentation to an empty text still counts as a change from unset, hence
    // "Documentation=<" with nothing on either side.
    expectEachPropertyInOrder<Parameter>(
        [] { return std::make_unique<Parameter>("p"); },
        {
            {[](Parameter& p) { p.setDocumentation(""); }, "Documentation=<"},
            {[](Parameter& p) { p.setParameterType("char*"); }, "Parameter Type=char*<"},
            {[](Parameter& p) { p.setConst(true); }, "Const Status=TRUE<FALSE"},
        });
}

// The three descriptions follow the operation's own properties: pre-conditions,
// post-conditions, semantics, each documentation, PDL, diagram reference.
TEST(MemberRules, OperationPropertiesThenDescriptions) {
    // Records of the descriptions carry the same property names as those of the operation itself:
    // "Documentation=closed<" comes from the pre-conditions and "Documentation=does<" from the
    // semantics. The property name alone does not tell where a change was made. Choices and flags
    // show a default on the right, such as Public or FALSE, where texts show nothing.
    expectEachPropertyInOrder<Operation>(
        [] { return std::make_unique<Operation>("open"); },
        {
            {[](Operation& o) { o.setDocumentation("Opens"); }, "Documentation=Opens<"},
            {[](Operation& o) { o.setReturnResult("bool"); }, "Return Result=bool<"},
            {[](Operation& o) { o.setAccessLevel(AccessLevel(AccessLevel::kProtected)); },
             "Access Level=Protected<Public"},
            {[](Operation& o) { o.setConcurrency(Concurrency(Concurrency::kGuarded)); },
             "Concurrency=Guarded<Sequential"},
            {[](Operation& o) { o.setAbstract(true); }, "Abstract=TRUE<FALSE"},
            {[](Operation& o) { o.setConst(true); }, "Const Status=TRUE<FALSE"},
            {[](Operation& o) { o.setStatic(true); }, "Static Status=TRUE<FALSE"},
            {[](Operation& o) { o.setVirtual(true); }, "Virtual Status=TRUE<FALSE"},
            {[](Operation& o) { o.setProtocol("p"); }, "Protocol=p<"},
            {[](Operation& o) { o.setQualifications("q"); }, "Qualifications=q<"},
            {[](Operation& o) { o.setExceptions("IoError"); }, "Exceptions=IoError<"},
            {[](Operation& o) { o.setTimeComplexity("O(1)"); }, "Time Complexity=O(1)<"},
            {[](Operation& o) { o.setSpaceComplexity("O(n)"); }, "Space Complexity=O(n)<"},
            {[](Operation& o) { o.preConditions().setDocumentation("closed"); },
             "Documentation=closed<"},
            {[](Operation& o) { o.preConditions().setPdl("pre"); }, "PDL=pre<"},
            {[](Operation& o) { o.postConditions().setPdl("post"); }, "PDL=post<"},
            {[](Operation& o) { o.postConditions().setDiagramReference("D"); },
             "Diagram Reference=D<"},
            {[](Operation& o) { o.semantics().setDocumentation("does"); }, "Documentation=does<"},
            {[](Operation& o) { o.semantics().setPdl("body"); }, "PDL=body<"},
        });
}

// Values declared explicitly equal to their defaults, and what is never compared.
TEST(MemberRules, DeclaredDefaultsAndUncomparedFieldsGiveNothing) {
    Attribute referenceAttribute("a");
    Attribute inputAttribute("a");
    // For a choice, setting the default equals not setting it. Texts differ in this: an empty
    // documentation that was set does give a record.
    inputAttribute.setContainment(ContainmentType(ContainmentType::kUnspecified));
    inputAttribute.setAccessLevel(AccessLevel(AccessLevel::kPublic));
    EXPECT_TRUE(compareRecords(referenceAttribute, inputAttribute).empty());

    Operation referenceOperation("op");
    Operation inputOperation("op");
    // The identifier differs from the reference here and must still leave no record.
    inputOperation.setIdentifier(42);
    inputOperation.setConcurrency(Concurrency(Concurrency::kSequential));
    // The descriptions' names are their operation's; only their texts count.
    inputOperation.semantics().setName("op");
    EXPECT_TRUE(compareRecords(referenceOperation, inputOperation).empty());
}

TEST(MemberRules, ParametersAreMatchedByNameWhateverTheirOrder) {
    Operation reference("move");
    Operation input("move");
    // The names go in as x, y on one side and y, x on the other, so pairing by position would
    // report changes.
    for (const char* name : {"x", "y"}) reference.addParameter(std::make_unique<Parameter>(name));
    for (const char* name : {"y", "x"}) input.addParameter(std::make_unique<Parameter>(name));
    EXPECT_TRUE(compareRecords(reference, input).empty());
    EXPECT_EQ(input.parameters().itemAt(0)->owner(), &input);

    input.addParameter(std::make_unique<Parameter>("dx"));
    // The setter is chained on the parameter that the operation now owns, so the type lands in the
    // stored element.
    reference.addParameter(std::make_unique<Parameter>("z")).setParameterType("int");
    input.addParameter(std::make_unique<Parameter>("z")).setParameterType("long");
    // The same two operations are compared again after growing. x and y still pair without a
    // record, dx exists in the input alone, and z is on both sides with int against long, which
    // gives one change and not a deletion with an addition.
    EXPECT_EQ(compareRecords(reference, input), (std::vector<std::string>{"Add dx", "Change z"}));
}

// Operations pair by name alone, in collection order; a surplus one is added.
TEST(MemberRules, OperationsOfOneNamePairInOrder) {
    Class reference("Door");
    Class input("Door");
    // Both classes get two operations named Open, the first with a parameter and the second
    // without, so the name alone cannot tell them apart.
    for (Class* c : {&reference, &input}) {
        c->addOperation(std::make_unique<Operation>("Open"))
            .addParameter(std::make_unique<Parameter>("fast"));
        c->addOperation(std::make_unique<Operation>("Open"));
    }
    input.addOperation(std::make_unique<Operation>("Open"))
        .addParameter(std::make_unique<Parameter>("key"));
    // The first two pairs are equal and leave nothing; the third Open, with "key", has no partner
    // left. Pairing it with an earlier one would add a change record.
    EXPECT_EQ(compareRecords(reference, input), (std::vector<std::string>{"Add Open"}));
}

}  // namespace
}  // namespace kelvane
