// A whole run on models whose class and category names all share one ELF hash:
// every name must still be found, paired and reported as in any other model.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "support/elf_colliding_names.h"

namespace kelvane::cli {
namespace {

constexpr std::size_t kClasses = 3000;
constexpr std::size_t kCategories = 200;

// Classes 0 to kClasses-1 under the root, the first half each inheriting
// from one of the second half before that is defined; empty categories that
// reuse the first names. `input` leaves out class 5, documents class 7 and
// adds one more class.
std::string model(const std::vector<std::string>& names, bool input) {
    std::string text =
        "(object Tarvo\n    version 40)\n(object Design \"Names\"\n"
        "    root_category (object Class_Category \"Logical View\"\n"
        "        logical_models (list unit_reference_list\n";
    const std::size_t count = input ? kClasses + 1 : kClasses;
    for (std::size_t i = 0; i < count; ++i) {
        if (input && i == 5) continue;
        text += "            (object Class \"" + names[i] + "\"";
        if (input && i == 7) text += "\n                documentation \"revised\"";
        if (i < kClasses / 2) {
            text +=
                "\n                superclasses (list inheritance_relationship_list\n"
                "                    (object Inheritance_Relationship\n"
                "                        supplier \"" +
                names[i + kClasses / 2] + "\"))";
        }
        text += ")\n";
    }
    for (std::size_t i = 0; i < kCategories; ++i) {
        text += "            (object Class_Category \"" + names[i] + "\")\n";
    }
    return text + "            )))\n";
}

TEST(CollidingNamesCli, ModelsOfNamesWithOneElfHashReadAndCompare) {
    const std::vector<std::string> names = kelvane::test::elfCollidingNames(kClasses + 1);
    ASSERT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    Sandbox box;
    box.write("input.tarvo", model(names, true));
    box.write("reference.tarvo", model(names, false));
    const RunResult r = box.run({"input.tarvo", "reference.tarvo"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(box.read("Kelvane.out"),
              differencesReport("Category \"<Root>\" (Public) Modified\n"
                                "   Class \"" +
                                names[5] +
                                "\" (Public) Deleted\n"
                                "   Class \"" +
                                names[kClasses] +
                                "\" (Public) Added\n"
                                "   Class \"" +
                                names[7] +
                                "\" (Public) Modified\n"
                                "      Attribute <Documentation> changed\n"));
}

}  // namespace
}  // namespace kelvane::cli
