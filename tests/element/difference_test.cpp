/*
 * Covers difference records, the groups and lists that own them, the makers of property changes,
 * and visitor dispatch. addDifference takes ownership of a record, and reading the children gives
 * them in key order: the subject's head class name followed by a code for the kind of change, or
 * just the code for property records, which have no subject. Records with equal keys stay in the
 * order they were filed. Records refer to their subject elements without owning them, so each test
 * declares its elements before the groups. Many tests compare the output of keysAndNames, which
 * itself reads the collection.
 */
#include "element/difference.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "element/property_change.h"

namespace kelvane {
namespace {

// Elements whose chain head is the given class name.
constexpr ElementKind kCategory{"Category", &ModelElement::kKind};
constexpr ElementKind kClass{"Class", &ModelElement::kKind};
constexpr ElementKind kClassDiagram{"Class Diagram", &ModelElement::kKind};
constexpr ElementKind kHasRel{"Has-a Rel", &ModelElement::kKind};

// A named element whose chain head is chosen by the caller, so that one type can stand for every
// kind of subject.
class Subject : public ModelElement {
public:
    Subject(const ElementKind& link, const char* name) : ModelElement(String(name)) {
        setKind(link);
    }
    // A class reports its class type; the records must still key it "Class".
    std::string_view className() const override {
        // Only the head "Class" gets a differing answer. A key built from className() would read
        // "ClassUtility1" and not "Class1", and the order tests would fail.
        return headClassName() == "Class" ? "ClassUtility" : headClassName();
    }
};

// Gives one entry per record in reading order: the key, then the subject's name or the property's
// name. Items added to or deleted from a property have neither here, so their entry is "0" alone.
std::vector<std::string> keysAndNames(const DifferenceCollection& records) {
    std::vector<std::string> out;
    for (const Difference* record : records) {
        std::string entry = record->sortKey();
        if (record->subject() != nullptr) entry += " " + record->subject()->getName().str();
        if (const auto* change = dynamic_cast<const PropertyChange*>(record))
            entry += " " + std::string(change->propertyName());
        out.push_back(entry);
    }
    return out;
}

TEST(Difference, KindTextsAndSortCodes) {
    struct Case {
        ChangeKind kind;
        std::string_view text;
        char code;
    };
    // Kinds that share a code are not sorted against each other: the three attribute kinds all use
    // '0', and Add and Move both use '2', so filing order decides among them.
    const std::vector<Case> cases = {
        {ChangeKind::AttrChange, "Attr Chg", '0'},
        {ChangeKind::AttrAdd, "Attr Add", '0'},
        {ChangeKind::AttrDelete, "Attr Delete", '0'},
        {ChangeKind::Delete, "Delete", '1'},
        {ChangeKind::Add, "Add", '2'},
        {ChangeKind::Move, "Move", '2'},
        {ChangeKind::Change, "Change", '4'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kindText(c.kind), c.text);
        EXPECT_EQ(sortCode(c.kind), c.code);
    }
}

// Property records first, in filing order; then by class name, where a blank
// sorts before any sort code; per class deleted, added and moved, changed.
TEST(Difference, RecordsAreKeptInReportOrder) {
    Subject root(kCategory, "root");
    Subject changedClass(kClass, "Changed");
    Subject addedClass(kClass, "Added");
    Subject movedClass(kClass, "Moved");
    Subject oldPlace(kClass, "Moved");
    Subject deletedClass(kClass, "Deleted");
    Subject secondAdded(kClass, "Added2");
    Subject diagram(kClassDiagram, "Main");
    Subject category(kCategory, "Sub");
    Subject has(kHasRel, "has");

    // Records are filed in mixed order on purpose, with property records scattered between element
    // records, so that the expected list cannot arise from filing order alone.
    ElementChanged group(root);
    addDifference(group, std::make_unique<ElementChanged>(changedClass));
    addDifference(group, makeTextChange("Documentation", "a", "b"));
    addDifference(group, std::make_unique<ElementAdded>(addedClass));
    // The record is keyed by its first element; the second is the place it came from and plays no
    // part in the order.
    addDifference(group, std::make_unique<ElementMoved>(movedClass, oldPlace));
    addDifference(group, std::make_unique<ElementDeleted>(deletedClass));
    addDifference(group, std::make_unique<PropertyItemAdded>("Compartment Item", "x"));
    addDifference(group, std::make_unique<ElementAdded>(secondAdded));
    addDifference(group, std::make_unique<ElementDeleted>(diagram));
    addDifference(group, std::make_unique<ElementChanged>(category));
    addDifference(group, makeBoolChange("Abstract", true, false));
    addDifference(group, std::make_unique<ElementAdded>(has));
    addDifference(group, std::make_unique<PropertyItemDeleted>("Compartment Item", "y"));

    // Added, Moved and Added2 all have the key "Class2" and keep their filing order. "Class
    // Diagram1" comes before "Class1" because the blank, 0x20, is less than '1', 0x31.
    EXPECT_EQ(keysAndNames(group.children()), (std::vector<std::string>{
                                                  "0 Documentation",
                                                  "0",  // item added
                                                  "0 Abstract",
                                                  "0",  // item deleted
                                                  "Category4 Sub",
                                                  "Class Diagram1 Main",
                                                  "Class1 Deleted",
                                                  "Class2 Added",
                                                  "Class2 Moved",
                                                  "Class2 Added2",
                                                  "Class4 Changed",
                                                  "Has-a Rel2 has",
                                              }));
    EXPECT_EQ(childCount(group), 12u);
}

// Siblings compare head + code without building the key; heads that start
// one another meet the other's code byte, including an equal byte.
TEST(Difference, OrderIsTheBytewiseOrderOfTheKeys) {
    // "Cl" starts "Class", and "Class1" equals the whole key of a deleted Class. "Class3" falls
    // between the codes '2' and '4'. The head ending in 0xE9 checks that bytes compare as
    // unsigned, since as a signed char it would sort before the digits.
    static constexpr ElementKind kCl{"Cl", &ModelElement::kKind};
    static constexpr ElementKind kClass1{"Class1", &ModelElement::kKind};
    static constexpr ElementKind kClass3{"Class3", &ModelElement::kKind};
    static constexpr ElementKind kHigh{"Class\xE9", &ModelElement::kKind};
    // Declared before the records so that it is destroyed after them. The elements sit behind
    // pointers because the records refer to them, and a growing vector would move elements stored
    // directly.
    std::vector<std::unique_ptr<Subject>> subjects;
    std::vector<std::unique_ptr<Difference>> records;
    // Adds the case without a subject, whose key is only "0".
    records.push_back(makeTextChange("Documentation", "a", "b"));
    for (const ElementKind* link : {&kCl, &kClass, &kClass1, &kClass3, &kHigh, &kClassDiagram}) {
        subjects.push_back(std::make_unique<Subject>(*link, "x"));
        const Subject& subject = *subjects.back();
        records.push_back(std::make_unique<ElementChanged>(subject));
        records.push_back(std::make_unique<ElementAdded>(subject));
        records.push_back(std::make_unique<ElementDeleted>(subject));
    }
    // Compares all 19 records with each other in both directions, and each with itself, where the
    // answer must be false. The string comparison of the built keys is the reference result.
    for (const auto& a : records) {
        for (const auto& b : records) {
            EXPECT_EQ(differenceLess(a.get(), b.get()), a->sortKey() < b->sortKey())
                << a->sortKey() << " / " << b->sortKey();
        }
    }
}

TEST(Difference, GroupsOwnTheirTreeAndTheListKeepsTheSameOrder) {
    Subject root(kCategory, "root");
    Subject cls(kClass, "C");
    auto changed = std::make_unique<ElementChanged>(root);
    auto added = std::make_unique<ElementAdded>(cls);
    // Filed while added is still owned here; the next call moves the whole branch under changed.
    addDifference(*added, makeTextChange("Documentation", "x", String()));
    addDifference(*changed, std::move(added));
    // Counts direct children only: the Documentation record below the added element is not
    // included.
    EXPECT_EQ(childCount(*changed), 1u);
    addDifference(*changed, nullptr);  // an unchanged property files nothing
    EXPECT_EQ(childCount(*changed), 1u);

    // The top-level list keeps the same order as a group, although it has no subject of its own.
    DifferenceList list;
    EXPECT_TRUE(list.empty());
    addDifference(list, std::make_unique<ElementDeleted>(cls));
    addDifference(list, std::move(changed));
    addDifference(list, makeTextChange("Name", "n", "m"));
    EXPECT_EQ(keysAndNames(list.records()),
              (std::vector<std::string>{"0 Name", "Category4 root", "Class1 C"}));
    // Position 1 follows the property record "0 Name". The cast to a reference throws if another
    // kind of record is found there.
    const auto& root4 = dynamic_cast<const ElementChanged&>(*list.records().itemAt(1));
    // The child filed before the group was moved into the list is still there.
    EXPECT_EQ(childCount(root4), 1u);
}

// Filing after a read goes on in key order; a rule's mark tells additions
// apart both while filing and after a read.
TEST(Difference, FilingAfterAReadKeepsReportOrderAndMarks) {
    Subject root(kCategory, "root");
    Subject a(kClass, "a");
    Subject b(kClass, "b");
    Subject c(kClass, "c");
    ElementChanged group(root);
    // An empty collection has no last record, so a mark taken from it is null.
    EXPECT_EQ(group.children().lastFiled(), nullptr);
    addDifference(group, std::make_unique<ElementChanged>(a));
    addDifference(group, std::make_unique<ElementDeleted>(b));
    // Nothing has been read yet, so the last record is simply the one filed last, the deletion of
    // b.
    EXPECT_EQ(group.children().lastFiled()->subject(), &b);
    EXPECT_EQ(keysAndNames(group.children()), (std::vector<std::string>{"Class1 b", "Class4 a"}));
    // The read above put the records in key order, and from then on the last one is "Class4 a" at
    // position 1, not the deletion of b.
    EXPECT_EQ(group.children().lastFiled(), group.children().itemAt(1));
    // Taken after the read. A later filing must change lastFiled(), or a rule comparing against
    // its mark would miss its own addition.
    const Difference* mark = group.children().lastFiled();
    addDifference(group, std::make_unique<ElementAdded>(c));
    EXPECT_NE(group.children().lastFiled(), mark);
    addDifference(group, makeTextChange("Documentation", "x", "y"));
    addDifference(group, std::make_unique<ElementDeleted>(c));
    // New records sort in among those already read: "Class1 c" goes after "Class1 b" because the
    // keys are equal and it was filed later.
    EXPECT_EQ(keysAndNames(group.children()),
              (std::vector<std::string>{"0 Documentation", "Class1 b", "Class1 c", "Class2 c",
                                        "Class4 a"}));

    // Positions 1 and 4 are "Class1 b" and "Class4 a", one from the middle and one from the end.
    // They are found by address, so the positions need not stay valid during the erasure.
    std::unordered_set<const Difference*> doomed{group.children().itemAt(1),
                                                 group.children().itemAt(4)};
    eraseDifferences(group, doomed);
    EXPECT_EQ(keysAndNames(group.children()),
              (std::vector<std::string>{"0 Documentation", "Class1 c", "Class2 c"}));
    // Filing must still work after an erasure. The deletion of a comes after that of c, since
    // names do not break ties between equal keys.
    addDifference(group, std::make_unique<ElementDeleted>(a));
    EXPECT_EQ(keysAndNames(group.children()),
              (std::vector<std::string>{"0 Documentation", "Class1 c", "Class1 a", "Class2 c"}));
}

// Records appended from another group count as filed after the group's own,
// whether either list has been read (and put in key order) or not.
TEST(Difference, AppendedRecordsCountAsFiledAfterTheGroupsOwn) {
    Subject root(kCategory, "root");
    Subject a(kClass, "a");
    Subject b(kClass, "b");
    Subject c(kClass, "c");
    Subject d(kClass, "d");
    // Runs the same steps twice, because a list that has been read is in key order while one that
    // has not is still in filing order, and both must give the same result.
    for (const bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "both lists read before" : "neither list read");
        ElementChanged group(root);
        ElementChanged later(root);
        addDifference(group, std::make_unique<ElementChanged>(a));
        addDifference(group, std::make_unique<ElementDeleted>(b));
        addDifference(later, std::make_unique<ElementChanged>(c));
        addDifference(later, std::make_unique<ElementDeleted>(d));
        addDifference(later, std::make_unique<ElementDeleted>(c));
        // Asking for begin() counts as a read and puts the list in key order; the iterator itself
        // is not needed.
        if (readFirst) {
            (void)group.children().begin();
            (void)later.children().begin();
        }
        // Moves the records of later into group and leaves later empty. The tail is taken from the
        // source list, not from the target.
        appendDifferences(group, later, later.children().tail());
        EXPECT_TRUE(later.children().empty());
        // Holds in both passes, though by different records: unread, the last is the deletion of
        // c; read, it is the change of c, which sorts last by key.
        EXPECT_EQ(group.children().lastFiled()->subject(), &c);
        // The group's own "Class1 b" stays ahead of the appended "Class1 d" and "Class1 c", and
        // likewise "Class4 a" stays ahead of "Class4 c".
        EXPECT_EQ(
            keysAndNames(group.children()),
            (std::vector<std::string>{"Class1 b", "Class1 d", "Class1 c", "Class4 a", "Class4 c"}));
        // An empty list appends nothing, and what is filed next comes last.
        ElementChanged none(root);
        appendDifferences(group, none, none.children().tail());
        addDifference(group, std::make_unique<ElementDeleted>(a));
        EXPECT_EQ(group.children().lastFiled()->subject(), &a);
        // Two records of its own, three appended and one filed afterwards make six.
        EXPECT_EQ(childCount(group), 6u);
    }
}

TEST(Difference, PropertyChangeMakers) {
    // changed says whether the maker should return a record at all; equal values give null. The
    // texts are looked at only when it is true.
    struct Case {
        std::unique_ptr<PropertyChange> made;
        bool changed;
        std::string input, reference;
        bool inputSet = true;
    };
    // Filled with push_back because a case owns its record and cannot be copied, which an
    // initializer list would require.
    std::vector<Case> cases;
    cases.push_back({makeTextChange("Documentation", "same", "same"), false, "", ""});
    cases.push_back({makeTextChange("Documentation", String(), String()), false, "", ""});
    // An unset string and an empty one count as different, although both read as "". This is why
    // the cases also record whether the input text is set.
    cases.push_back({makeTextChange("Documentation", String(), ""), true, "", "", false});
    cases.push_back({makeTextChange("Documentation", "", String()), true, "", ""});
    cases.push_back({makeTextChange("Name", "new", "old"), true, "new", "old"});
    cases.push_back({makeBoolChange("Abstract", true, true), false, "", ""});
    cases.push_back({makeBoolChange("Abstract", true, false), true, "TRUE", "FALSE"});
    cases.push_back({makeBoolChange("Abstract", false, true), true, "FALSE", "TRUE"});
    cases.push_back({makeIntChange("Sequence Number", 4, 4), false, "", ""});
    cases.push_back({makeIntChange("Sequence Number", -12, 0), true, "-12", "0"});
    cases.push_back({makeIntChange("Multiple Objects Status", 2, 0), true, "2", "0"});
    // Enumerations compare by value and are reported by name, such as "Aperiodic" against
    // "Periodic".
    cases.push_back({makeEnumChange("Frequency", Frequency(Frequency::kAperiodic),
                                    Frequency(Frequency::kAperiodic)),
                     false, "", ""});
    cases.push_back({makeEnumChange("Frequency", Frequency(Frequency::kAperiodic),
                                    Frequency(Frequency::kPeriodic)),
                     true, "Aperiodic", "Periodic"});
    cases.push_back({makeEnumChange("Class Type", ClassType(ClassType::kClassUtility),
                                    ClassType(ClassType::kClass)),
                     true, "ClassUtility", "Class"});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        // Must come before the checks below, which read through the pointer.
        ASSERT_EQ(c.made != nullptr, c.changed);
        if (!c.changed) continue;
        EXPECT_EQ(c.made->kind(), ChangeKind::AttrChange);
        // A property change belongs to the group it is filed in and names no element itself, which
        // is why keysAndNames tests for null.
        EXPECT_EQ(c.made->subject(), nullptr);
        EXPECT_EQ(c.made->inputText().str(), c.input);
        // Separates the unset input from the empty one, which the text comparison above cannot do.
        EXPECT_EQ(c.made->inputText().isSet(), c.inputSet);
        EXPECT_EQ(c.made->referenceText().str(), c.reference);
    }
}

// Appends one word per call, so the resulting string shows both which operation ran and in what
// order.
class NamingVisitor : public DifferenceVisitor {
public:
    std::string called;
    void visitPropertyChange(const PropertyChange&) override { called += "PropertyChange "; }
    void visitPropertyItemAdded(const PropertyItemAdded&) override { called += "ItemAdded "; }
    void visitPropertyItemDeleted(const PropertyItemDeleted&) override { called += "ItemDeleted "; }
    void visitElementDeleted(const ElementDeleted&) override { called += "Deleted "; }
    void visitElementChanged(const ElementChanged&) override { called += "Changed "; }
    void visitElementAdded(const ElementAdded&) override { called += "Added "; }
    // Also writes the counterpart's name, to prove that the moved record arrives with its old
    // place and not just its new one.
    void visitElementMoved(const ElementMoved& record) override {
        called += "Moved(" + record.counterpart().getName().str() + ") ";
    }
};

TEST(Difference, AcceptCallsTheOperationOfTheRecordKind) {
    Subject cls(kClass, "C");
    Subject old(kClass, "old");
    DifferenceList list;
    // Built directly and not through a maker, so a record exists whether or not the values differ.
    addDifference(list, std::make_unique<PropertyChange>("Name", "a", "b"));
    addDifference(list, std::make_unique<PropertyItemAdded>("Compartment Item", "a"));
    addDifference(list, std::make_unique<PropertyItemDeleted>("Compartment Item", "b"));
    addDifference(list, std::make_unique<ElementDeleted>(cls));
    addDifference(list, std::make_unique<ElementAdded>(cls));
    addDifference(list, std::make_unique<ElementMoved>(cls, old));
    addDifference(list, std::make_unique<ElementChanged>(cls));
    NamingVisitor visitor;
    // Calls accept through the base type, so the record's own kind must pick the visitor's
    // operation.
    for (const Difference* record : list.records()) record->accept(visitor);
    // Records are filed here in an order that key order leaves as it is: property records, then
    // the codes 1, 2, 2 and 4 of one class. Each of the seven operations therefore appears once,
    // in filing order.
    EXPECT_EQ(visitor.called,
              "PropertyChange ItemAdded ItemDeleted Deleted Added Moved(old) Changed ");
}

}  // namespace
}  // namespace kelvane
