// Comparison rules and kind checks of relationships, roles and associations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/association.h"
#include "model/class.h"
#include "model/operation.h"
#include "model/relationship_kinds.h"
#include "model/role.h"
#include "model/rule_cases.h"
#include "model/semantic_info.h"

namespace kelvane {
namespace {

using testing::compareRecords;
using testing::expectEachPropertyInOrder;
using testing::PropertyCase;

// The relationship rule's cases, for any kind T that uses it.
template <typename T>
std::vector<PropertyCase<T>> relationshipCases() {
    // Each text after the "=" reads input before the "<" and reference after it, so an empty
    // right-hand side means the property is unset by default. The entries must stay in the order
    // in which the rule reports them, because the table is also checked with all the changes
    // applied at once.
    return {
        {[](T& r) { r.setDocumentation("why"); }, "Documentation=why<"},
        {[](T& r) { r.setClientCardinality("1"); }, "Client Cardinality=1<"},
        {[](T& r) { r.setSupplierCardinality("0..n"); }, "Supplier Cardinality=0..n<"},
        {[](T& r) { r.setSupplierName("Ledger"); }, "Supplier Name=Ledger<Account"},
    };
}

// Makes the element every case starts from, and is passed by address as the factory. The
// relationship is named but bound to no supplier, so the rule compares the names as written. That
// is why the last shared case expects "Ledger<Account": "Ledger" from the changed input, "Account"
// from the untouched reference.
template <typename T>
std::unique_ptr<T> toAccount() {
    auto relationship = std::make_unique<T>();
    relationship->setSupplierName("Account");
    return relationship;
}

// Appends a kind's own cases to the four shared ones, so the combined check also demands that a
// kind reports its own properties after the shared ones. HasRel, for example, is run with 4 + 3 =
// 7 cases, and its combined comparison must give seven records in that order.
template <typename T>
void expectRelationshipRule(std::vector<PropertyCase<T>> ownCases) {
    std::vector<PropertyCase<T>> cases = relationshipCases<T>();
    cases.insert(cases.end(), ownCases.begin(), ownCases.end());
    expectEachPropertyInOrder<T>(&toAccount<T>, cases);
}

// With an empty table the combined comparison must give exactly the four shared records for each
// of these kinds, no more and no fewer.
TEST(RelationshipRules, KindsWithoutOwnFields) {
    expectRelationshipRule<MetaRel>({});
    expectRelationshipRule<AssociationRel>({});
    expectRelationshipRule<InstantiationRel>({});
    expectRelationshipRule<ImportRel>({});
}

TEST(RelationshipRules, HasUsesAndInheritAddTheirOwnFields) {
    // The text after "<" is what a newly made element holds, so these tables also pin the
    // defaults: public access, unspecified containment and false flags. Changing a default in the
    // class breaks the expected text here.
    expectRelationshipRule<HasRel>({
        {[](HasRel& r) { r.setAccessLevel(AccessLevel(AccessLevel::kPrivate)); },
         "Access Level=Private<Public"},
        {[](HasRel& r) { r.setContainment(ContainmentType(ContainmentType::kByReference)); },
         "Containment Type=By Reference<Unspecified"},
        {[](HasRel& r) { r.setStatic(true); }, "Static Status=TRUE<FALSE"},
    });
    // Friendship comes before virtual status; swapping these two rows would still pass case by
    // case but fail the combined comparison.
    expectRelationshipRule<InheritRel>({
        {[](InheritRel& r) { r.setAccessLevel(AccessLevel(AccessLevel::kImplementation)); },
         "Access Level=Implementation<Public"},
        {[](InheritRel& r) { r.setFriend(true); }, "Friendship Status=TRUE<FALSE"},
        {[](InheritRel& r) { r.setVirtual(true); }, "Virtual Status=TRUE<FALSE"},
    });
    expectRelationshipRule<UsesRel>({
        {[](UsesRel& r) { r.setAccessLevel(AccessLevel(AccessLevel::kProtected)); },
         "Access Level=Protected<Public"},
        {[](UsesRel& r) { r.setFriend(true); }, "Friendship Status=TRUE<FALSE"},
    });
}

// Bound on both sides the suppliers compare by qualified label, so a supplier
// that moved to another category shows; otherwise the names as written do.
TEST(RelationshipRules, TargetWhenBothBoundElseSupplierName) {
    // Two classes share the simple name "Account" and differ only in their category, so a supplier
    // name alone cannot tell them apart but the qualified label can.
    Category banking("Banking");
    Category core("Core");
    Class& oldAccount = banking.addClass(std::make_unique<Class>("Account"));
    Class& newAccount = core.addClass(std::make_unique<Class>("Account"));
    // Belongs to no category, so its label is just "Account [Class]", without a qualifier.
    Class loose("Account");

    // A null supplier leaves that side unbound. Only the input's name varies; the reference is
    // named "Account" in every case.
    struct Case {
        Class* inputSupplier;
        Class* referenceSupplier;
        const char* inputName;
        std::vector<std::string> records;
    };
    // In the second case both sides are bound to the same class, so no record appears although the
    // names "Banking::Account" and "Account" differ. In the fifth only the input is bound, which
    // is not enough for a target comparison, so the same kind of name difference is reported as a
    // supplier name.
    const std::vector<Case> cases = {
        {&newAccount,
         &oldAccount,
         "Account",
         {"Relationship Target=Core::Account [Class]<Banking::Account [Class]"}},
        {&oldAccount, &oldAccount, "Banking::Account", {}},
        {nullptr, &oldAccount, "Account", {}},
        {nullptr, &oldAccount, "Ledger", {"Supplier Name=Ledger<Account"}},
        {&newAccount, nullptr, "Core::Account", {"Supplier Name=Core::Account<Account"}},
        {&loose,
         &oldAccount,
         "Account",
         {"Relationship Target=Account [Class]<Banking::Account [Class]"}},
    };
    for (const Case& c : cases) {
        // Made anew in each round, so both relationships are destroyed before the next case binds
        // its own to the classes, which outlive the loop.
        HasRel reference;
        HasRel input;
        reference.setSupplierName("Account");
        input.setSupplierName(c.inputName);
        if (c.inputSupplier != nullptr) c.inputSupplier->addReferrer(input);
        if (c.referenceSupplier != nullptr) c.referenceSupplier->addReferrer(reference);
        // The reference is passed first, although the records put the input's value first.
        EXPECT_EQ(compareRecords(reference, input), c.records) << c.inputName;
    }
}

TEST(RelationshipRules, RoleProperties) {
    expectEachPropertyInOrder<Role>(
        [] {
            // The role is left unbound, so a changed supplier name is reported as such; a role
            // bound on both sides gives a "Role Class" record instead, as the next test shows.
            auto role = std::make_unique<Role>("borrower");
            role->setSupplierName("Member");
            return role;
        },
        {
            {[](Role& r) { r.setDocumentation("who"); }, "Documentation=who<"},
            {[](Role& r) { r.setConstraints("{ordered}"); }, "Constraints={ordered}<"},
            {[](Role& r) { r.setCardinality("0..5"); }, "Cardinality=0..5<"},
            {[](Role& r) { r.setSupplierName("Patron"); }, "Supplier Name=Patron<Member"},
            {[](Role& r) { r.setAccessLevel(AccessLevel(AccessLevel::kPrivate)); },
             "Access Level=Private<Public"},
            {[](Role& r) { r.setContainment(ContainmentType(ContainmentType::kByValue)); },
             "Containment Type=By Value<Unspecified"},
            {[](Role& r) { r.setAggregate(true); }, "Is-Aggregate=TRUE<FALSE"},
            {[](Role& r) { r.setStatic(true); }, "Static Status=TRUE<FALSE"},
            {[](Role& r) { r.setNavigable(true); }, "Is-Navigable=TRUE<FALSE"},
            {[](Role& r) { r.setFriend(true); }, "Friendship Status=TRUE<FALSE"},
            {[](Role& r) { r.setPrincipal(true); }, "Is-Principle=TRUE<FALSE"},
        });
}

// The names are arranged to mislead: the input is bound to Patron but carries the name of the
// reference's class. The expected single record shows that the bindings decide and that the names
// are not consulted.
TEST(RelationshipRules, RoleClassAndKeyAttributes) {
    Category lending("Lending");
    Class& member = lending.addClass(std::make_unique<Class>("Member"));
    Class& patron = lending.addClass(std::make_unique<Class>("Patron"));
    Role reference("borrower");
    Role input("borrower");
    member.addReferrer(reference);
    patron.addReferrer(input);
    // Both bound: the role class by qualified label, whatever the names say.
    input.setSupplierName("Member");
    // Added to the input only, yet missing from the expected records: key attributes take no part
    // in comparing roles. The role still becomes the attribute's owner.
    input.addKeyAttribute(std::make_unique<Attribute>("cardNumber"));
    EXPECT_EQ(input.keyAttributes().itemAt(0)->owner(), &input);
    EXPECT_EQ(input.cardinality(), input.supplierCardinality());
    EXPECT_EQ(
        compareRecords(reference, input),
        std::vector<std::string>{"Role Class=Lending::Patron [Class]<Lending::Member [Class]"});
}

TEST(RelationshipRules, AssociationPropertiesThenRoles) {
    // The two associations are handed to the comparison directly, so a differing name is simply
    // the first property in the rule rather than a sign of two different elements.
    expectEachPropertyInOrder<Association>(
        [] { return std::make_unique<Association>("loans"); },
        {
            {[](Association& a) { a.setName("borrows"); }, "Name=borrows<loans"},
            {[](Association& a) { a.setDocumentation("d"); }, "Documentation=d<"},
            {[](Association& a) { a.setConstraints("c"); }, "Constraints=c<"},
            {[](Association& a) { a.setDerived(true); }, "Derived Status=TRUE<FALSE"},
        });

    Association reference("loans");
    Association input("loans");
    // Both sides get the same two roles, but "item" is navigable in the input only. "borrower" is
    // therefore equal on both sides and gives no record, while "item" gives a change.
    for (Association* a : {&reference, &input}) {
        a->addRole(std::make_unique<Role>("borrower"));
        a->addRole(std::make_unique<Role>("item")).setNavigable(a == &input);
    }
    input.addRole(std::make_unique<Role>("clerk"));
    // The association class is not compared.
    Class copy("Copy");
    // Bound on the input's side only, so a comparison of association classes would add a record to
    // the list expected below.
    copy.addReferrer(input.linkClass());
    EXPECT_EQ(input.linkClass().owner(), &input);
    // Added roles are listed before changed ones, so the order does not follow the order in which
    // the roles were added.
    EXPECT_EQ(compareRecords(reference, input),
              (std::vector<std::string>{"Add clerk", "Change item"}));
    EXPECT_EQ(input.relationships().itemAt(0)->owner(), &input);
}

TEST(RelationshipRules, ValidClientsAndSuppliers) {
    // All classes share one name and differ only in their type, so the type alone can explain a
    // different answer below.
    auto cls = [](ClassType type) { return std::make_unique<Class>("C", type); };
    const auto plain = cls(ClassType::kClass);
    const auto utility = cls(ClassType::kClassUtility);
    const auto parameterized = cls(ClassType::kParameterizedClass);
    const auto parameterizedUtility = cls(ClassType::kParameterizedClassUtility);
    const auto instantiated = cls(ClassType::kInstantiatedClass);
    const auto instantiatedUtility = cls(ClassType::kInstantiatedClassUtility);
    const auto meta = cls(ClassType::kMetaClass);
    const auto useCase = cls(ClassType::kUseCase);
    const Category category("K");
    const Operation operation("op");
    // The position here is the position in each validity string, so inserting or moving an element
    // means editing every string. The pointers do not own; the objects above must outlive the
    // loop.
    const std::vector<const ModelElement*> elements = {
        plain.get(),         utility.get(),
        parameterized.get(), parameterizedUtility.get(),
        instantiated.get(),  instantiatedUtility.get(),
        meta.get(),          useCase.get(),
        &category,           &operation};

    struct Case {
        std::unique_ptr<Relationship> relationship;
        // One character per element above: 'c' valid client, 's' valid
        // supplier, 'b' both, '-' neither.
        std::string validity;
    };
    // Filled by push_back because each case owns its relationship through a unique_ptr, and an
    // initializer list would have to copy it.
    std::vector<Case> cases;
    // Plain, parameterized and instantiated classes may be clients here, but the metaclass is the
    // only valid supplier and may be a client too. The utility variants are refused at both ends.
    cases.push_back({std::make_unique<MetaRel>(), "c-c-c-b---"});
    // Runs from the instantiated variants (positions 4 and 5) to the parameterized ones (positions
    // 2 and 3); no element may stand at both ends.
    cases.push_back({std::make_unique<InstantiationRel>(), "--sscc----"});
    // Accepts every class type and the category at both ends; only the operation is refused.
    cases.push_back({std::make_unique<ImportRel>(), "bbbbbbbbb-"});
    cases.push_back({std::make_unique<HasRel>(), "bbbbbbbbbb"});
    cases.push_back({std::make_unique<InheritRel>(), "bbbbbbbbbb"});
    cases.push_back({std::make_unique<UsesRel>(), "bbbbbbbbbb"});
    cases.push_back({std::make_unique<AssociationRel>(), "bbbbbbbbbb"});
    cases.push_back({std::make_unique<LinkClassRel>(), "bbbbbbbbbb"});
    cases.push_back({std::make_unique<Role>(), "bbbbbbbbbb"});
    for (const Case& c : cases) {
        std::string seen;
        for (const ModelElement* element : elements) {
            const bool client = c.relationship->isValidClient(*element);
            const bool supplier = c.relationship->isValidSupplier(*element);
            // The test for both must come first, otherwise an element valid at both ends would be
            // written as 'c'.
            seen += client && supplier ? 'b' : client ? 'c' : supplier ? 's' : '-';
        }
        EXPECT_EQ(seen, c.validity) << c.relationship->className();
    }
}

TEST(RelationshipRules, ClassNamesAndKindCasts) {
    const HasRel has;
    const AssociationRel associationRel;
    const Association association("a");
    const Role role;
    // The name is empty, so the label starts with the space that separates the name from the
    // bracketed class name.
    EXPECT_EQ(has.label().str(), " [Has-a Rel]");
    // The two types report the same class name, so that text cannot tell them apart. The casts
    // that follow must do so by kind and give null in both directions.
    EXPECT_EQ(associationRel.className(), association.className());
    EXPECT_EQ(kindCast<Association>(&associationRel), nullptr);
    EXPECT_EQ(kindCast<AssociationRel>(&association), nullptr);
    EXPECT_EQ(kindCast<Relationship>(&role), &role);
    EXPECT_EQ(kindCast<SemanticInfo>(&role), nullptr);
    // A role also answers to the kind of its base, which is what lets the cast to Relationship
    // above succeed.
    EXPECT_TRUE(role.isKind(Relationship::kKind));
}

}  // namespace
}  // namespace kelvane
