// A whole run on a category of many mechanisms, each renamed by the diagram
// that names it: the mechanisms come out by name, those of one name in the
// order the diagrams renamed them.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_support.h"

namespace kelvane::cli {
namespace {

// Must share no factor with 7, so that mechanismNamedBy() reaches every mechanism exactly once and
// none is left unnamed or renamed twice.
constexpr int kMechanisms = 200;

// Scatters the renaming against the order in the file: diagram 27 names mechanism 189, but diagram
// 30, with the same name "s0", names mechanism 10. Keeping file order among equal names would
// therefore fail the test.
int mechanismNamedBy(int diagram) { return diagram * 7 % kMechanisms; }
std::string diagramName(int diagram) { return "s" + std::to_string(diagram % 3); }

std::string renamingModel() {
    std::string text =
        "(object Tarvo\n    version 40)\n(object Design \"Renames\"\n"
        "    root_category (object Class_Category \"Logical View\"\n"
        "        logical_models (list unit_reference_list\n";
    for (int i = 0; i < kMechanisms; ++i) {
        // Ids count from 1, so mechanism i has id i + 1. Its object "o" + i tells it apart in the
        // report from others of the same name.
        text += "            (object Mechanism @ " + std::to_string(i + 1) +
                "\n                logical_models (list unit_reference_list\n"
                "                    (object Object \"o" +
                std::to_string(i) + "\")))\n";
    }
    text += "            )\n        logical_presentations (list unit_reference_list\n";
    for (int d = 0; d < kMechanisms; ++d) {
        text += "            (object ObjectDiagram \"" + diagramName(d) +
                "\"\n                mechanism_ref @ " + std::to_string(mechanismNamedBy(d) + 1) +
                ")\n";
    }
    return text + "            )))\n";
}

TEST(RenamedMechanismsCli, EqualNamesKeepTheOrderOfRenaming) {
    Sandbox box;
    box.write("input.tarvo", renamingModel());
    // An empty root category, so that every mechanism and diagram is reported as added.
    box.write("reference.tarvo",
              "(object Tarvo\n    version 40)\n(object Design \"Renames\"\n"
              "    root_category (object Class_Category \"Logical View\"))\n");
    const RunResult r = box.run({"input.tarvo", "reference.tarvo"});
    EXPECT_EQ(r.status, 0);
    std::string mechanisms, diagrams;
    // Names go in sorted order, and the step of 3 visits the diagrams sharing a name in file
    // order: 0, 3, 6 for "s0", giving objects o0, o21, o42.
    for (int name = 0; name < 3; ++name) {
        for (int d = name; d < kMechanisms; d += 3) {
            mechanisms += "   Mechanism \"" + diagramName(d) + "\" Added\n      Object \"o" +
                          std::to_string(mechanismNamedBy(d)) + "\" Added\n";
            diagrams += "   Object Diagram \"" + diagramName(d) + "\" Added\n";
        }
    }
    EXPECT_EQ(box.read("Kelvane.out"),
              "Reading \"input.tarvo\" ...\n"
              "Reading \"reference.tarvo\" (reference model) ...\n"
              "Comparing model 'input.tarvo' to reference model 'reference.tarvo'...\n"
              "There are differences - outputing results...\n"
              "Category \"<Root>\" (Public) Modified\n" +
                  mechanisms + diagrams + "\nDone.\n");
}

}  // namespace
}  // namespace kelvane::cli
