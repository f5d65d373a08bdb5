// Whole reports of models that differ in class members, relationships,
// associations and roles.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/association.h"
#include "model/attribute.h"
#include "model/operation.h"
#include "model/relationship_kinds.h"
#include "model/role.h"
#include "support/test_models.h"

namespace kelvane {
namespace {

using testing::ModelPair;

// A relationship of kind T declared by `client`, bound to `supplier` when given.
template <typename T>
T& declare(RefObject& client, const char* supplierName, Class* supplier = nullptr,
           const char* name = nullptr) {
    // Without a name the default constructor is used, giving the unnamed relationship that reports
    // show as "".
    auto relationship = name != nullptr ? std::make_unique<T>(name) : std::make_unique<T>();
    // The written name is kept apart from the binding to a class, so a relationship can name a
    // supplier that is not resolved, or one whose real path differs.
    relationship->setSupplierName(supplierName);
    if (supplier != nullptr) supplier->addReferrer(*relationship);
    // The reference is taken before the move, which leaves the pointer null. The object itself
    // stays where it is on the heap, so the reference remains good while the client owns it.
    T& declared = *relationship;
    client.addRelationship(std::move(relationship));
    return declared;
}

// An association placed in `category` and registered under `quid`.
Association& associate(Design& design, Category& category, const char* name, const char* quid) {
    auto association = std::make_unique<Association>(name);
    // The identifier has to be in place before registration, because registerAssociation is handed
    // nothing but the association.
    association->setUniqueId(quid);
    Association& added = category.addAssociation(std::move(association));
    design.registerAssociation(added);
    return added;
}

// Adds a role to the association and records the class name as written. It is bound to a class
// only when one is given; otherwise the role stays unresolved and reports show the bare name.
Role& role(Association& association, const char* name, const char* className,
           Class* cls = nullptr) {
    Role& role = association.addRole(std::make_unique<Role>(name));
    role.setSupplierName(className);
    if (cls != nullptr) cls->addReferrer(role);
    return role;
}

// One comparison: build fills the reference and input sides of an empty pair, and report is the
// whole text expected, where an empty one would mean that the models are equal.
struct ReportCase {
    const char* what;
    std::function<void(ModelPair&)> build;
    std::string report;
};

// The table is built on the first call and then kept, so the returned reference stays valid for
// the whole run.
const std::vector<ReportCase>& reportCases() {
    static const std::vector<ReportCase> cases = {
        {"a supplier class moved to another category changes the relationship target",
         [](ModelPair& m) {
             // Both sides have Banking and Core, so the categories themselves do not differ. Only
             // the owner of Account does, and the move is reported under Core, its new place.
             Class& oldAccount = m.ref.cls(m.ref.category("Banking"), "Account");
             m.ref.category("Core");
             declare<HasRel>(m.ref.cls("Teller"), "Account", &oldAccount);
             m.in.category("Banking");
             Class& newAccount = m.in.cls(m.in.category("Core"), "Account");
             // The written name is "Account" on both sides; the change comes from the bound class,
             // whose path goes from Banking::Account to Core::Account.
             declare<HasRel>(m.in.cls("Teller"), "Account", &newAccount);
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Category \"Core\" (Public) Modified\n"
         "      Class \"Account\" relocated from Category \"Banking\"\n"
         "   Class \"Teller\" (Public) Modified\n"
         "      Has-a Rel \"\" to (Banking::Account [Class]) Modified\n"
         "         Attribute <Relationship Target> changed to \"Core::Account [Class]\"\n"},

        {"unresolved suppliers compare by the names written",
         [](ModelPair& m) {
             // Left unbound on the reference side. With one end unresolved the written names are
             // compared, so "Clerk" against "Staff::Clerk" is reported as a changed supplier name,
             // although the input side is bound to a class.
             declare<InheritRel>(m.ref.cls("Teller"), "Clerk");
             Class& clerk = m.in.cls("Clerk");
             declare<InheritRel>(m.in.cls("Teller"), "Staff::Clerk", &clerk);
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Class \"Clerk\" (Public) Added\n"
         "   Class \"Teller\" (Public) Modified\n"
         "      Inherit Rel \"\" to (Clerk) Modified\n"
         "         Attribute <Supplier Name> changed to \"Staff::Clerk\"\n"},

        {"unnamed relationships pair by position, so exchanged suppliers change both",
         [](ModelPair& m) {
             for (testing::ModelBuilder* b : {&m.ref, &m.in}) {
                 b->cls("A");
                 b->cls("B");
             }
             Class& ref = m.ref.cls("C");
             // The first relationship here (to A) meets the first of the input (to B), and the
             // second (to B) meets the second (to A), which gives two modifications and no
             // additions or deletions.
             declare<UsesRel>(ref, "A", m.reference.lookupClass("A"));
             declare<UsesRel>(ref, "B", m.reference.lookupClass("B"));
             Class& in = m.in.cls("C");
             declare<UsesRel>(in, "B", m.input.lookupClass("B"));
             declare<UsesRel>(in, "A", m.input.lookupClass("A"));
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Class \"C\" (Public) Modified\n"
         "      Uses Rel \"\" to (<Root>::A [Class]) Modified\n"
         "         Attribute <Relationship Target> changed to \"<Root>::B [Class]\"\n"
         "      Uses Rel \"\" to (<Root>::B [Class]) Modified\n"
         "         Attribute <Relationship Target> changed to \"<Root>::A [Class]\"\n"},

        {"an association renamed under the same identifier changes its name",
         [](ModelPair& m) {
             // The identifier decides which associations belong together, so "loans" and "borrows"
             // under Q1 are one association with a changed name.
             associate(m.reference, m.ref.root(), "loans", "Q1");
             associate(m.input, m.in.root(), "borrows", "Q1");
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Association \"loans\" Modified\n"
         "      Attribute <Name> changed to \"borrows\"\n"},

        {"an association with a new identifier is deleted and added; one found elsewhere moved",
         [](ModelPair& m) {
             // The name "a" is on both sides, but Q1 and Q3 differ, so it counts as one
             // association deleted and another added.
             associate(m.reference, m.ref.root(), "a", "Q1");
             associate(m.reference, m.ref.category("Sub"), "b", "Q2");
             // Sub is created empty so that the category exists on both sides and only its
             // association moves.
             m.in.category("Sub");
             associate(m.input, m.in.root(), "a", "Q3");
             // The derived flag is set on the moved association to show that its attribute changes
             // are listed beneath the relocation line.
             associate(m.input, m.in.root(), "b", "Q2").setDerived(true);
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Association \"a\" Deleted\n"
         "   Association \"b\" relocated from Category \"Sub\"\n"
         "      Attribute <Derived Status> changed to \"TRUE\"\n"
         "   Association \"a\" Added\n"},

        {"roles pair by name; a key attribute changes nothing",
         [](ModelPair& m) {
             for (testing::ModelBuilder* b : {&m.ref, &m.in}) {
                 b->cls("Member");
                 b->cls("Patron");
             }
             Association& ref = associate(m.reference, m.ref.root(), "loans", "Q1");
             role(ref, "borrower", "Member", m.reference.lookupClass("Member"));
             role(ref, "item", "Copy");
             Association& in = associate(m.input, m.in.root(), "loans", "Q1");
             // The written class name is "Member" on both sides, but this role is bound to Patron,
             // so the role's class is reported as changed.
             role(in, "borrower", "Member", m.input.lookupClass("Patron"));
             // The key attribute exists on the input side only, and the expected report has no
             // line for "item".
             role(in, "item", "Copy").addKeyAttribute(std::make_unique<Attribute>("barcode"));
             // An unresolved role is shown with the name as written, "Staff", while the bound
             // borrower is shown with its path, "<Root>::Member".
             role(in, "clerk", "Staff");
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Association \"loans\" Modified\n"
         "      Role \"clerk\" : Staff Added\n"
         "      Role \"borrower\" : <Root>::Member Modified\n"
         "         Attribute <Role Class> changed to \"<Root>::Patron [Class]\"\n"},

        {"an added class lists relationships, attributes and operations, not parameters",
         [](ModelPair& m) {
             Class& order = m.in.cls("Order");
             // addOperation returns the new operation, so the parameter is added to it directly;
             // "when" must not turn up in the report.
             order.addOperation(std::make_unique<Operation>("place"))
                 .addParameter(std::make_unique<Parameter>("when"));
             order.addAttribute(std::make_unique<Attribute>("total")).setType("Money");
             declare<InheritRel>(order, "Document");
             // The null supplier is passed only to reach the name parameter. This relationship is
             // declared last but reported first, so the order of the report is not the order of
             // declaration.
             declare<HasRel>(order, "Line", nullptr, "lines");
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Class \"Order\" (Public) Added\n"
         "      Has-a Rel \"lines\" to (Line) Added\n"
         "      Inherit Rel \"\" to (Document) Added\n"
         "      Attribute \"total\" : Money Added\n"
         "      Operation \"place\" Added\n"},

        {"description changes read as the operation's own; a member moved between classes",
         [](ModelPair& m) {
             Class& refA = m.ref.cls("A");
             Operation& refOpen = refA.addOperation(std::make_unique<Operation>("open"));
             refOpen.preConditions().setPdl("closed");
             refOpen.postConditions().setPdl("open");
             // Unlike a class or an association, an attribute that appears in another class is not
             // reported as relocated: it is deleted from A and added to B.
             refA.addAttribute(std::make_unique<Attribute>("size")).setType("int");
             m.ref.cls("B");
             Operation& inOpen = m.in.cls("A").addOperation(std::make_unique<Operation>("open"));
             // The conditions are set in the opposite order to the reference side and the return
             // result last. The report still gives the return result, then the precondition
             // ("shut"), then the postcondition ("opened").
             inOpen.postConditions().setPdl("opened");
             inOpen.preConditions().setPdl("shut");
             inOpen.setReturnResult("bool");
             m.in.cls("B").addAttribute(std::make_unique<Attribute>("size")).setType("int");
         },
         "Category \"<Root>\" (Public) Modified\n"
         "   Class \"A\" (Public) Modified\n"
         "      Attribute \"size\" : int Deleted\n"
         "      Operation \"open\" Modified\n"
         "         Attribute <Return Result> changed to \"bool\"\n"
         "         Attribute <PDL> changed to \"shut\"\n"
         "         Attribute <PDL> changed to \"opened\"\n"
         "   Class \"B\" (Public) Modified\n"
         "      Attribute \"size\" : int Added\n"},
    };
    return cases;
}

TEST(MemberReport, ReportsWhatDiffers) {
    for (const ReportCase& c : reportCases()) {
        SCOPED_TRACE(c.what);
        // A new pair for each case, since names such as "Teller" and identifiers such as "Q1" are
        // used by several of them.
        ModelPair models;
        c.build(models);
        // compare() returns true for equal models, so the expected value follows from whether the
        // case expects an empty report.
        EXPECT_EQ(models.compare(), c.report.empty());
        EXPECT_EQ(models.report(), c.report);
    }
}

}  // namespace
}  // namespace kelvane
