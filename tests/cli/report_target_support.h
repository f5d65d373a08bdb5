// The files that the tests of a run's report file start from, and what they
// look for afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_support.h"

namespace kelvane::cli {

// A model whose one category is stored in the unit file loans.unit.
inline const std::string kUnitModel =
    "(object Tarvo version 40)\n"
    "(object Design \"Library\"\n"
    "    root_category (object Class_Category \"Logical View\"\n"
    "        logical_models (list unit_reference_list\n"
    "            (object Class_Category \"Loans\" is_unit TRUE file_name \"loans.unit\"))))\n";
inline const std::string kLoansUnit =
    "(object Tarvo version 40)\n"
    "(object Class_Category \"Loans\"\n"
    "    logical_models (list unit_reference_list (object Class \"Loan\")))\n";

// The model files of every case, with what each holds.
inline void writeModels(const Sandbox& box) {
    box.write("input.tarvo", testData("cli/order_input.tarvo"));
    box.write("reference.tarvo", testData("cli/order_reference.tarvo"));
    box.write("duplicate.tarvo", testData("cli/duplicate_category.tarvo"));
    box.write("library.tarvo", kUnitModel);
    box.write("loans.unit", kLoansUnit);
    box.write("kelvane.log", "an earlier run\n");
}

// The hidden files in the sandbox's `folder`: none is left behind beside
// those a case made.
inline std::vector<std::string> hiddenFiles(const Sandbox& box, const std::string& folder = "") {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(box.dir() / folder)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.') names.push_back(name);
    }
    return names;
}

}  // namespace kelvane::cli
