/*
 * Builds small scenarios of objects, links and messages and checks how they are looked up,
 * compared and reported. Most cases fill a reference and an input mechanism through the same
 * helpers and match the whole difference report as text, including its indentation and the order
 * of its lines. Elements nest: a mechanism holds objects, an object holds the links it is the
 * client of, and a link holds its messages. The helpers hand ownership to the enclosing element
 * and return a reference to go on building with.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "element/model_ordering.h"
#include "model/link.h"
#include "model/mechanism.h"
#include "model/message.h"
#include "model/object.h"
#include "support/element_report.h"

namespace kelvane {
namespace {

using testing::added;
using testing::changes;

// A link from `from` to `to`, bound the way the reader binds it.
Link& link(Object& from, Object& to, const char* name) {
    // The supplier's name is set before the link is handed over, and binding comes last, once the
    // link has its owner. After the move `made` is null, so the link is reached through the
    // reference that addRelationship returns, cast back from the base type.
    auto made = std::make_unique<Link>();
    made->setName(name);
    made->setSupplierName(to.getName());
    Link& kept = *kindCast<Link>(&from.addRelationship(std::move(made)));
    to.addReferrer(kept);
    return kept;
}

// Messages made without an ordinal get 0 on both sides, so the sequence number shows up in a
// report only where a case sets it differently.
Message& message(Link& on, const char* name, std::int32_t ordinal = 0) {
    Message& kept = on.addMessage(std::make_unique<Message>(name));
    kept.setSequenceNumber(ordinal);
    return kept;
}

TEST(Mechanism, FindsEachObjectByNameOnce) {
    Mechanism scenario;
    // This reference is used again after another object has been added, so adding objects must not
    // move the existing ones.
    Object& first = scenario.findOrCreateObject("bob");
    scenario.findOrCreateObject("amy");
    // Compares addresses: an equal name on a second object would not be enough.
    EXPECT_EQ(&scenario.findOrCreateObject("bob"), &first);
    EXPECT_EQ(first.owner(), &scenario);
    ASSERT_EQ(scenario.objects().length(), 2u);
    // The objects were added as "bob", "amy"; ordering sorts them by name, which puts "amy" first.
    ModelOrdering().order(scenario);
    EXPECT_EQ(scenario.objects().itemAt(0)->getName(), String("amy"));
    // The empty name is a name like any other: all unnamed objects are one.
    EXPECT_EQ(&scenario.findOrCreateObject(""), &scenario.findOrCreateObject(""));
}

TEST(Mechanism, ComparesObjectsLinksAndMessages) {
    struct Case {
        const char* what;
        std::function<void(Mechanism& reference, Mechanism& input)> build;
        std::string report;
    };
    // An empty report means that the two sides compare equal. In the others, a value shown after
    // "changed to" is the input's.
    const std::vector<Case> cases = {
        {"documentation of a mechanism is not compared",
         [](Mechanism& ref, Mechanism& in) {
             ref.setDocumentation("old");
             in.setDocumentation("new");
             ref.findOrCreateObject("a");
             in.findOrCreateObject("a");
         },
         ""},
        {"object properties in rule order",
         [](Mechanism& ref, Mechanism& in) {
             ref.findOrCreateObject("bob").setObjectClass("Customer");
             // The setters are called in a different order from the report's lines, so the
             // expected order can only come from the comparison rule. The changed documentation is
             // reported without its new text.
             Object& bob = in.findOrCreateObject("bob");
             bob.setPersistence(Persistence(Persistence::kPersistent));
             bob.setMultiple(true);
             bob.setObjectClass("Client");
             bob.setDocumentation("A regular.");
         },
         "Mechanism \"S\" Modified\n"
         "   Object \"bob\" Modified\n"
         "      Attribute <Documentation> changed\n"
         "      Attribute <Class> changed to \"Client\"\n"
         "      Attribute <Persistence> changed to \"Persistent\"\n"
         "      Attribute <Multiple Objects Status> changed to \"TRUE\"\n"},
        {"an object only the reference has is deleted, never moved",
         [](Mechanism& ref, Mechanism& in) {
             ref.findOrCreateObject("a");
             ref.findOrCreateObject("carl");
             in.findOrCreateObject("a");
         },
         "Mechanism \"S\" Modified\n"
         "   Object \"carl\" Deleted\n"},
        {"the client end's changes come before the supplier end's",
         [](Mechanism& ref, Mechanism& in) {
             link(ref.findOrCreateObject("a"), ref.findOrCreateObject("b"), "calls")
                 .setClientVisibility(ObjectVisibility(ObjectVisibility::kLocal));
             // The supplier end is changed first here, yet the client's visibility (local to
             // field) is reported before the supplier's containment.
             Link& calls = link(in.findOrCreateObject("a"), in.findOrCreateObject("b"), "calls");
             calls.setSupplierContainment(ContainmentType(ContainmentType::kByValue));
             calls.setClientVisibility(ObjectVisibility(ObjectVisibility::kField));
         },
         "Mechanism \"S\" Modified\n"
         "   Object \"a\" Modified\n"
         "      Link \"calls\" to (S::b [Object]) Modified\n"
         "         Attribute <Visibility> changed to \"FIELD\"\n"
         "         Attribute <Containment Type> changed to \"By Value\"\n"},
        {"a link to another object changes its target",
         [](Mechanism& ref, Mechanism& in) {
             // The links pair up by their name "calls" although their suppliers differ. The
             // heading shows the reference's target, S::b, and the attribute line the input's,
             // S::c. Object "b" is also reported as deleted and "c" as added, since each exists on
             // one side only.
             link(ref.findOrCreateObject("a"), ref.findOrCreateObject("b"), "calls");
             link(in.findOrCreateObject("a"), in.findOrCreateObject("c"), "calls");
         },
         "Mechanism \"S\" Modified\n"
         "   Object \"b\" Deleted\n"
         "   Object \"c\" Added\n"
         "   Object \"a\" Modified\n"
         "      Link \"calls\" to (S::b [Object]) Modified\n"
         "         Attribute <Relationship Target> changed to \"S::c [Object]\"\n"},
        {"unnamed links pair up in collection order",
         [](Mechanism& ref, Mechanism& in) {
             // With no name to tell them apart, the first link is compared with the first and the
             // second with the second. The reference has targets b, c and the input c, b, so both
             // pairs report a changed target although the same two targets are linked.
             Object& a = ref.findOrCreateObject("a");
             link(a, ref.findOrCreateObject("b"), "");
             link(a, ref.findOrCreateObject("c"), "");
             Object& inA = in.findOrCreateObject("a");
             link(inA, in.findOrCreateObject("c"), "");
             link(inA, in.findOrCreateObject("b"), "");
         },
         "Mechanism \"S\" Modified\n"
         "   Object \"a\" Modified\n"
         "      Link \"\" to (S::b [Object]) Modified\n"
         "         Attribute <Relationship Target> changed to \"S::c [Object]\"\n"
         "      Link \"\" to (S::c [Object]) Modified\n"
         "         Attribute <Relationship Target> changed to \"S::b [Object]\"\n"},
        {"messages: a changed ordinal, one moved to another link",
         [](Mechanism& ref, Mechanism& in) {
             // Messages are matched within one link only. "x" sits on "calls" in the reference and
             // on "pays" in the input, so it is deleted from one and added to the other. "m" stays
             // on "calls" and is reported as modified, with its ordinal going from 2 to 3.
             Object& a = ref.findOrCreateObject("a");
             Link& calls = link(a, ref.findOrCreateObject("b"), "calls");
             message(calls, "m", 2);
             message(calls, "x");
             link(a, ref.findOrCreateObject("b"), "pays");
             Object& inA = in.findOrCreateObject("a");
             message(link(inA, in.findOrCreateObject("b"), "calls"), "m", 3)
                 .setDirection(Direction(Direction::kToClientFromSupplier));
             message(link(inA, in.findOrCreateObject("b"), "pays"), "x");
         },
         "Mechanism \"S\" Modified\n"
         "   Object \"a\" Modified\n"
         "      Link \"calls\" to (S::b [Object]) Modified\n"
         "         Message \"x\" Deleted\n"
         "         Message \"m\" Modified\n"
         "            Attribute <Sequence Number> changed to \"3\"\n"
         "            Attribute <Direction> changed to \"ToClientFromSupplier\"\n"
         "      Link \"pays\" to (S::b [Object]) Modified\n"
         "         Message \"x\" Added\n"},
    };
    for (const Case& c : cases) {
        Mechanism reference("S");
        Mechanism input("S");
        c.build(reference, input);
        EXPECT_EQ(changes(reference, input), c.report) << c.what;
    }
}

TEST(Mechanism, AddedMechanismListsObjectsLinksAndMessages) {
    Mechanism scenario("S");
    Object& a = scenario.findOrCreateObject("a");
    message(link(a, scenario.findOrCreateObject("b"), "calls"), "ping");
    // Never bound to an object, so the report can only show the supplier name as written,
    // "nobody", where the bound link shows the qualified label "S::b [Object]". It is added after
    // "calls" but listed before it, as the report is sorted.
    auto dangling = std::make_unique<Link>();
    dangling->setSupplierName("nobody");
    a.addRelationship(std::move(dangling));
    EXPECT_EQ(added(scenario),
              "Mechanism \"S\" Added\n"
              "   Object \"a\" Added\n"
              "      Link \"\" to (nobody) Added\n"
              "      Link \"calls\" to (S::b [Object]) Added\n"
              "         Message \"ping\" Added\n"
              "   Object \"b\" Added\n");
}

TEST(Link, AcceptsOnlyObjectsAtBothEnds) {
    // Inside this test the variable hides the helper function of the same name.
    Link link;
    Object object("o");
    // A mechanism serves as the counterexample: it is a model element, so it can be passed to both
    // checks, but it is not an object.
    Mechanism notAnObject;
    EXPECT_TRUE(link.isValidClient(object));
    EXPECT_TRUE(link.isValidSupplier(object));
    EXPECT_FALSE(link.isValidClient(notAnObject));
    EXPECT_FALSE(link.isValidSupplier(notAnObject));
}

}  // namespace
}  // namespace kelvane
