/*
 * Checks that the order in which a model was filled does not show in a comparison or its report.
 * One function fills a model with the same named elements, ascending or descending, down through
 * classes, associations, mechanisms and diagrams. The tests compare such models with each other or
 * with an empty one, and then set the report texts of both directions side by side. A last test
 * does the same for a class that is known to the registry but lies outside the current root.
 */
#include "element/model_ordering.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "diagram/diagram.h"
#include "diagram/relation_view.h"
#include "model/association.h"
#include "model/attribute.h"
#include "model/link.h"
#include "model/mechanism.h"
#include "model/message.h"
#include "model/object.h"
#include "model/operation.h"
#include "model/parameter.h"
#include "model/role.h"
#include "support/test_elements.h"
#include "support/test_models.h"

namespace kelvane {
namespace {

using testing::FakeUsesRel;
using testing::ModelBuilder;
using testing::ModelPair;

// One model with three elements in every collection that a comparison or a
// report reads, each collection filled in ascending or in descending order.
void build(ModelBuilder& b, bool descending) {
    using Named = std::function<void(const std::string&)>;
    // Calls f with the prefix and a digit: class0, class1, class2, or class2, class1, class0 when
    // descending. With single digits, the order of the names is also that of the numbers. Nested
    // calls share the direction, so each level is reversed together.
    const auto each = [descending](const char* prefix, const Named& f) {
        for (int i = 0; i < 3; ++i) f(prefix + std::to_string(descending ? 2 - i : i));
    };
    Category& root = b.root();
    // Most elements also store their own name in a property, here the supplier name. If two
    // elements were paired wrongly, that property would differ and the comparison would no longer
    // come out equal.
    each("imports", [&](const std::string& n) {
        root.addRelationship(std::make_unique<FakeUsesRel>(n)).setSupplierName(n);
    });
    each("category", [&](const std::string& n) { b.category(n.c_str()).setDocumentation(n); });
    each("class", [&](const std::string& n) {
        // A parameterized class, as it gets formal parameters of its own below, besides those of
        // its operations.
        Class& cls = b.cls(n.c_str(), ClassType::kParameterizedClass);
        each("attribute", [&](const std::string& a) {
            cls.addAttribute(std::make_unique<Attribute>(a)).setType(a);
        });
        each("operation", [&](const std::string& o) {
            Operation& operation = cls.addOperation(std::make_unique<Operation>(o));
            each("parameter", [&](const std::string& p) {
                operation.addParameter(std::make_unique<Parameter>(p)).setParameterType(p);
            });
        });
        each("formal", [&](const std::string& p) {
            cls.addParameter(std::make_unique<Parameter>(p)).setParameterType(p);
        });
        each("uses", [&](const std::string& u) {
            cls.addRelationship(std::make_unique<FakeUsesRel>(u)).setSupplierName(u);
        });
        each("nested", [&](const std::string& x) { b.nested(cls, x.c_str()).setDocumentation(x); });
    });
    each("association", [&](const std::string& n) {
        auto made = std::make_unique<Association>(n);
        // The identifier is set before the association is handed over, since the pointer is null
        // after the move.
        made->setUniqueId(n);
        Association& association = root.addAssociation(std::move(made));
        each("role", [&](const std::string& r) {
            Role& role = association.addRole(std::make_unique<Role>(r));
            role.setConstraints(r);
            each("key", [&](const std::string& k) {
                role.addKeyAttribute(std::make_unique<Attribute>(k));
            });
        });
    });
    each("mechanism", [&](const std::string& n) {
        Mechanism& mechanism = root.addMechanism(std::make_unique<Mechanism>(n));
        each("object", [&](const std::string& o) {
            Object& object = mechanism.findOrCreateObject(o);
            each("link", [&](const std::string& l) {
                auto made = std::make_unique<Link>();
                // The link is made without a name, unlike the other elements, so it is named
                // before the object takes it.
                made->setName(l);
                made->setSupplierName(o);
                // The cast relies on the relationship having just been made as a Link; the
                // reference that comes back is to that same element.
                auto& link = static_cast<Link&>(object.addRelationship(std::move(made)));
                each("message", [&](const std::string& m) {
                    Message& message = link.addMessage(std::make_unique<Message>(m));
                    // "message0", "message1" and "message2" all have eight characters, so the
                    // three messages share sequence number 8. The number cannot put them in order,
                    // and something else must settle the tie.
                    message.setSequenceNumber(static_cast<std::int32_t>(m.size()));
                });
            });
        });
    });
    each("diagram", [&](const std::string& n) {
        ClassDiagram& diagram = root.addClassDiagram(std::make_unique<ClassDiagram>(n));
        // Made before the boxes, because each line below is given this icon as its supplier.
        ClassIcon& target =
            diagram.addView(std::make_unique<ClassIcon>("target", ClassType::kClass));
        each("box", [&](const std::string& x) {
            ClassIcon& box = diagram.addView(std::make_unique<ClassIcon>(x, ClassType::kClass));
            each("item", [&](const std::string& i) { box.addItem(i); });
            each("line", [&](const std::string& l) {
                // The diagram takes ownership of the line, while the box just gets a reference to
                // it. The line therefore has to be kept first and attached afterwards.
                InheritRelIcon& line = diagram.keepItem(std::make_unique<InheritRelIcon>(l));
                box.addRelationView(line);
                line.setSupplier(&target);
            });
        });
    });
    each("scenario", [&](const std::string& n) {
        ObjectDiagram& diagram = root.addScenarioDiagram(std::make_unique<ObjectDiagram>(n));
        ObjectIcon& target = diagram.addView(std::make_unique<ObjectIcon>("target"));
        each("box", [&](const std::string& x) {
            ObjectIcon& box = diagram.addView(std::make_unique<ObjectIcon>(x));
            each("line", [&](const std::string& l) {
                LinkIcon& line = diagram.keepItem(std::make_unique<LinkIcon>(l));
                box.addRelationView(line);
                line.setSupplier(&target);
                each("message", [&](const std::string& m) {
                    // Messages follow the same split: the diagram keeps the icon and the line
                    // refers to it.
                    line.addMessage(diagram.keepItem(std::make_unique<MessageIcon>(m)));
                });
            });
        });
    });
}

// The one step after building puts every collection in order: a model filled
// in descending order compares equal to the same model filled in ascending
// order, on either side of the comparison, and lists its contents alike.
TEST(ModelOrdering, EveryCollectionOfAModelIsPutInOrder) {
    for (const bool inputDescending : {true, false}) {
        SCOPED_TRACE(inputDescending ? "input filled backwards" : "reference filled backwards");
        ModelPair both;
        build(both.in, inputDescending);
        // The reference always runs the other way from the input, so the two sides never start out
        // in the same order.
        build(both.ref, !inputDescending);
        EXPECT_TRUE(both.compare());
        EXPECT_EQ(both.report(), "");
    }
    std::string reports[2];
    for (const bool descending : {false, true}) {
        ModelPair added;
        build(added.in, descending);
        // The reference is left empty, so the whole content counts as a difference and the full
        // report has to list it. This catches a wrong order that the equal comparison above would
        // not show.
        EXPECT_FALSE(added.compare());
        // The flag serves as the index: false fills the first text, true the second.
        reports[descending] = added.report(ReportScope::All);
    }
    EXPECT_EQ(reports[1], reports[0]);
}

// A class that no walk from the root reaches, but that the registries find as
// the counterpart of a moved class, is put in order with the rest: one never
// adopted, and one left in a root that was replaced.
TEST(ModelOrdering, ClassesOnlyTheRegistriesFindArePutInOrder) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "in a replaced root" : "never adopted");
        std::string reports[2];
        for (const bool descending : {false, true}) {
            ModelPair m;
            Class& moved = m.in.cls("Moved");
            // Defined in the reference's registry but given no owner, so a walk down from the root
            // does not meet it.
            Class& old = m.reference.defineClass("Moved", ClassType(ClassType::kClass));
            if (replaced) {
                // Adopted by the present root first, which is then replaced; the class stays with
                // the old root and the registry still finds it.
                m.reference.adoptClass(m.ref.root(), old);
                m.reference.replaceRootCategory(std::make_unique<Category>("<Root>"));
            }
            for (int i = 0; i < 3; ++i) {
                const std::string a = "attribute" + std::to_string(i);
                // For i = 0 in the descending run, a is "attribute0" and b is "attribute2". The
                // input class is always filled ascending, so the reference class alone varies.
                const std::string b = "attribute" + std::to_string(descending ? 2 - i : i);
                moved.addAttribute(std::make_unique<Attribute>(a)).setType(a);
                old.addAttribute(std::make_unique<Attribute>(b)).setType(b);
            }
            // The two classes sit in different places, so the result is false in both runs and
            // says nothing about order. The proof lies in the report texts, which must agree
            // whichever way the old class was filled.
            EXPECT_FALSE(m.compare());
            reports[descending] = m.report(ReportScope::All);
        }
        EXPECT_EQ(reports[1], reports[0]);
    }
}

}  // namespace
}  // namespace kelvane
