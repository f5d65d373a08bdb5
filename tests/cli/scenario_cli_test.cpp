// Whole runs on two releases of a model whose scenarios and diagrams changed:
// the full report under each report scope, and with scenario diagrams skipped.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/cli_support.h"

namespace kelvane::cli {
namespace {

// A missing fixture is recorded as a failure with its name, but the function still returns an
// empty string and the test goes on.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(KELVANE_TEST_DATA) + "/cli/scenarios/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The report is kept in pieces that the cases join in the order of the output. This one ends with
// the heading of the new category's class diagram, so kReturnsBoxes, where a scope shows it, has
// to follow directly.
const std::string kHead =
    "Reading \"input.tarvo\" ...\n"
    "Reading \"reference.tarvo\" (reference model) ...\n"
    "Comparing model 'input.tarvo' to reference model 'reference.tarvo'...\n"
    "There are differences - outputing results...\n"
    "Category \"<Root>\" (Public) Modified\n"
    "   Category \"Returns\" (Public) Added\n"
    "      Class Diagram \"Returns\" Added\n";
const std::string kReturnsBoxes =
    "         Class Icon \"Payment\" Added\n"
    "         Class Icon \"Refund\" Added\n"
    "            Uses Rel Icon \"\" to (Payment [Class Icon]) Added\n";
// Ends with the heading of the object diagram whose icons are in kReturnsObjectBox. The mechanism
// carries that diagram's name, Return, which also appears before the link's target.
const std::string kReturnsMechanism =
    "      Mechanism \"Return\" Added\n"
    "         Object \"desk\" Added\n"
    "            Link \"credits\" to (Return::payment [Object]) Added\n"
    "         Object \"payment\" Added\n"
    "      Object Diagram \"Return\" Added\n";
// Expected under -sAll alone: the default scope lists the icons of class diagrams but not those of
// scenario diagrams.
const std::string kReturnsObjectBox = "         Object Icon \"desk\" Added\n";
const std::string kPayments = "   Class Diagram \"Payments\" Added\n";
const std::string kPaymentsBox = "      Class Icon \"Payment\" Added\n";
// The heading is kept apart from kMainChanges because -sModelOnly reports that the diagram was
// modified without saying how.
const std::string kMain = "   Class Diagram \"Main\" Modified\n";
// The two spaces after Note belong to the expected text.
const std::string kMainChanges =
    "      Class Icon \"CardPayment\" Modified\n"
    "         Inherit Rel Icon \"\" to (Payment [Class Icon]) Modified\n"
    "            Attribute <Relationship Target> changed to \"Cart [Class Icon]\"\n"
    "      Class Icon \"Cart\" Modified\n"
    "         Attribute <Compartment Item> \"subtotal\" Added\n"
    "      Note  Modified\n"
    "         Attribute <Text> changed to \"Final\"\n";
// Stands without kSequenceChanges in all scopes but -sAll.
const std::string kSequence = "   Interaction Diagram \"Checkout sequence\" Modified\n";
// A relabelled interaction message is another message.
const std::string kSequenceChanges =
    "      I-Object Icon \"cart\" Modified\n"
    "         I-Message Icon \"charge()\" to (payment [I-Object Icon]) Deleted\n"
    "         I-Message Icon \"charge(amount)\" to (payment [I-Object Icon]) Added\n";
// These are changes to the objects and links of the model, not to icons of a diagram, so they are
// expected in full even under -sModelOnly. The mechanism shares its name with the interaction
// diagram above.
const std::string kMechanism =
    "   Mechanism \"Checkout sequence\" Modified\n"
    "      Object \"voucher\" Added\n"
    "      Object \"cart\" Modified\n"
    "         Attribute <Persistence> changed to \"Persistent\"\n"
    "         Link \"asks\" to (Checkout sequence::clerk [Object]) Deleted\n"
    "         Link \"pays by\" to (Checkout sequence::payment [Object]) Modified\n"
    "            Message \"refund\" Modified\n"
    "               Attribute <Sequence Number> changed to \"3\"\n";
const std::string kCheckout = "   Object Diagram \"Checkout\" Modified\n";
const std::string kCheckoutChanges =
    "      Object Icon \"cart\" Modified\n"
    "         Attribute <Multiple Objects Status> changed to \"2\"\n"
    "         Link Icon \"pays by\" to (payment [Object Icon]) Modified\n"
    "            Message Icon \"refund\" Added\n"
    "            Message Icon \"charge\" Modified\n"
    "               Attribute <Direction> changed to \"ToClientFromSupplier\"\n";
// The empty line before Done belongs to reports of differences; a report on identical models has
// none.
const std::string kDone = "\nDone.\n";

TEST(ScenarioCli, ReportsUnderEachScope) {
    struct Case {
        std::vector<std::string> options;
        std::string report;
    };
    // From the narrowest scope to the widest: -sModelOnly gives headings of diagrams without their
    // contents, the default adds the contents of class diagrams, and -sAll those of scenario
    // diagrams too. With -n the new category's mechanism stays unnamed, so its link target reads
    // ::payment instead of Return::payment.
    const std::vector<Case> cases = {
        {{},
         kHead + kReturnsBoxes + kReturnsMechanism + kPayments + kPaymentsBox + kMain +
             kMainChanges + kSequence + kMechanism + kCheckout + kDone},
        {{"-sModelOnly"},
         kHead + kReturnsMechanism + kPayments + kMain + kSequence + kMechanism + kCheckout +
             kDone},
        {{"-sAll"},
         kHead + kReturnsBoxes + kReturnsMechanism + kReturnsObjectBox + kPayments + kPaymentsBox +
             kMain + kMainChanges + kSequence + kSequenceChanges + kMechanism + kCheckout +
             kCheckoutChanges + kDone},
        // Skipped: the root's mechanisms and diagrams, and the scenario
        // diagrams that would name the new category's mechanism.
        {{"-n"},
         kHead + kReturnsBoxes +
             "      Mechanism \"\" Added\n"
             "         Object \"desk\" Added\n"
             "            Link \"credits\" to (::payment [Object]) Added\n"
             "         Object \"payment\" Added\n" +
             kDone},
    };
    for (const Case& c : cases) {
        // The default case has no options, and front() may not be called on an empty vector.
        SCOPED_TRACE(c.options.empty() ? "default scope" : c.options.front());
        Sandbox box;
        box.write("input.tarvo", fixture("checkout_input.tarvo"));
        box.write("reference.tarvo", fixture("checkout_reference.tarvo"));
        std::vector<std::string> args = c.options;
        // The options come first, then the input model and after it the reference; swapping the
        // two names would turn additions into deletions.
        args.insert(args.end(), {"input.tarvo", "reference.tarvo"});
        const RunResult r = box.run(args);
        // All four cases end with 0 because the models differ under each of them; on a failure the
        // program's own notices are shown.
        EXPECT_EQ(r.status, 0) << r.err;
        // Compares the whole report, so a line that a scope should leave out fails the case just
        // as a missing one does.
        EXPECT_EQ(box.read("Kelvane.out"), c.report);
    }
}

}  // namespace
}  // namespace kelvane::cli
