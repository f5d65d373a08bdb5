// Whole runs on model pairs that differ in class members, relationships,
// associations and roles: the exact report and the exit status.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "cli/cli_support.h"

namespace kelvane::cli {
namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(KELVANE_TEST_DATA) + "/members/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string report(const std::string& differences) {
    return differencesReport(differences, "new.tarvo", "old.tarvo");
}

struct PairCase {
    const char* input;
    const char* reference;
    std::string differences;
};

TEST(MemberCli, ReportsMemberAndRelationshipChanges) {
    const PairCase cases[] = {
        // Reordered parameters, an operation's uid, a declared default
        // containment and a parameter of a plain class change nothing.
        {"loan_members_new.tarvo", "loan_members_old.tarvo",
         "Category \"<Root>\" (Public) Modified\n"
         "   Class \"Loan\" (Public) Modified\n"
         "      Attribute \"returned\" : Date Added\n"
         "      Attribute \"due\" : Date Modified\n"
         "         Attribute <Initial Value> changed to \"today() + 21\"\n"
         "      Attribute \"renewals\" : int Modified\n"
         "         Attribute <Type> changed to \"short\"\n"
         "      Operation \"close\" Deleted\n"
         "      Operation \"checkIn\" Added\n"
         "      Operation \"renew\" Modified\n"
         "         Attribute <Return Result> changed to \"bool\"\n"
         "         Attribute <Access Level> changed to \"Protected\"\n"
         "         Attribute <PDL> changed to \"not overdue and not reserved\"\n"
         "         Attribute <PDL> changed to \"due moved on by 21 days\"\n"},
        // A supplier that moved, forward references to classes never
        // defined, a role without class, the refused metaclass relationship
        // of a utility still compared, and a key attribute that changes nothing.
        {"bank_relationships_new.tarvo", "bank_relationships_old.tarvo",
         "Category \"<Root>\" (Public) Modified\n"
         "   Association \"serves\" Modified\n"
         "      Attribute <Name> changed to \"assists\"\n"
         "      Role \"customer\" : Customer Modified\n"
         "         Attribute <Supplier Name> changed to \"\"\n"
         "      Role \"teller\" : <Root>::Teller Modified\n"
         "         Attribute <Cardinality> changed to \"1..2\"\n"
         "   Category \"Core\" (Public) Modified\n"
         "      Class \"Account\" relocated from Category \"Banking\"\n"
         "   Class \"Cashier\" (Public) Added\n"
         "      Inherit Rel \"\" to (<Root>::Teller [Class]) Added\n"
         "      Attribute \"drawer\" : int Added\n"
         "      Operation \"open\" Added\n"
         "   ClassUtility \"Clock\" (Public) Modified\n"
         "      Meta Rel \"\" to (ClockKind [Class]) Modified\n"
         "         Attribute <Documentation> changed\n"
         "   Class \"Teller\" (Public) Modified\n"
         "      Has-a Rel \"till\" to (Banking::Account [Class]) Modified\n"
         "         Attribute <Relationship Target> changed to \"Core::Account [Class]\"\n"
         "      Uses Rel \"\" to (Ledger [Class]) Modified\n"
         "         Attribute <Relationship Target> changed to \"Journal [Class]\"\n"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.input);
        Sandbox box;
        box.write("new.tarvo", fixture(c.input));
        box.write("old.tarvo", fixture(c.reference));
        RunResult r = box.run({"-B", "new.tarvo", "old.tarvo"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(box.read("Kelvane.out"), report(c.differences));

        // Each model compared with itself: identical, although it reads with warnings.
        RunResult same = box.run({"-B", "-o", "same.out", "old.tarvo", "old.tarvo"});
        EXPECT_EQ(same.status, 1);
    }
}

}  // namespace
}  // namespace kelvane::cli
