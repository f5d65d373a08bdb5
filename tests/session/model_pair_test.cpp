// The sequence of reading and comparing a pair of models: each read's
// diagnostics come back with its own result, whether it was read ahead or
// not, and a failed input stops the reference's read.
#include "session/model_pair.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/design.h"
#include "support/printed_diagnostics.h"

namespace kelvane {
namespace {

std::string modelWithClass(const std::string& name) {
    return "(object Tarvo version 40)\n(object Design \"D\" root_category (object Class_Category "
           "\"Logical View\"\n"
           "    logical_models (list unit_reference_list (object Class \"" +
           name + "\"))))\n";
}

// A syntax error on the third line.
const std::string kBroken = "(object Tarvo version 40)\n(object Design \"D\"\n  ))\n";

// The steps run in a fixed order: startReference, readInput, finishReference, then compare.
// finishReference is called just when the input was valid, and compare just when both were.
TEST(ModelPair, EachReadHandsBackItsOwnDiagnostics) {
    struct Case {
        bool ahead;
        std::string input;
        std::string reference;
        bool inputValid;
        bool referenceValid;
        std::string inputMessages;
        std::string referenceMessages;
    };
    const std::string stop = "Parser cannot continue: Syntax error near line #2\n";
    // The first two rows differ in ahead alone and expect the same results, so reading ahead must
    // not change which read a message belongs to. In the last row the loop moves on after the
    // input fails, so its two reference expectations are not checked. That row is not read ahead,
    // as the stream's position is expected to be still at 0.
    const Case cases[] = {
        {true, modelWithClass("A"), kBroken, true, false, "", stop},
        {false, modelWithClass("A"), kBroken, true, false, "", stop},
        {true, modelWithClass("A"), modelWithClass("A"), true, true, "", ""},
        {false, kBroken, modelWithClass("A"), false, false, stop, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ahead ? "ahead " : "") + c.input + c.reference);
        ModelPair pair(ModelRelease::kWithRun);
        std::istringstream reference(c.reference);
        std::istringstream input(c.input);
        pair.startReference(reference, {}, c.ahead);
        const ReadResult inputRead = pair.readInput(input, {});
        EXPECT_EQ(inputRead.valid, c.inputValid);
        EXPECT_EQ(testing::printed(inputRead.diagnostics).messages, c.inputMessages);
        if (!inputRead.valid) {
            // No read of the reference was begun: its text is untouched.
            EXPECT_EQ(reference.tellg(), 0);
            continue;
        }
        const ReadResult referenceRead = pair.finishReference();
        EXPECT_EQ(referenceRead.valid, c.referenceValid);
        EXPECT_EQ(testing::printed(referenceRead.diagnostics).messages, c.referenceMessages);
        if (referenceRead.valid) {
            // Reached by the row with the same model on both sides, for which compare answers
            // true.
            EXPECT_TRUE(pair.compare({}));
        }
    }
}

// The models are alike but for the class name: Loan against Loan is identical, Loan against Book
// is not.
TEST(ModelPair, ComparesTheReferenceWithTheInput) {
    const struct {
        const char* input;
        bool identical;
    } cases[] = {{"Loan", true}, {"Book", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        ModelPair pair(ModelRelease::kAtExit);
        std::istringstream reference(modelWithClass("Loan"));
        std::istringstream input(modelWithClass(c.input));
        pair.startReference(reference, {}, true);
        // Fatal checks, since a comparison says nothing unless both models were read.
        ASSERT_TRUE(pair.readInput(input, {}).valid);
        ASSERT_TRUE(pair.finishReference().valid);
        EXPECT_EQ(pair.compare({}), c.identical);
        // The answer of compare and the list of differences have to agree: the list is empty
        // exactly when compare answers true.
        EXPECT_EQ(pair.differences().empty(), c.identical);
    }
}

}  // namespace
}  // namespace kelvane
