// The scenario and diagram fixtures of tests/data/scenarios, and a model's
// contents written the way the report lists what an added element brings.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "model/category.h"
#include "model/design.h"
#include "report/report_writer.h"

namespace kelvane::testing {

inline std::string scenarioFixture(const std::string& name) {
    std::ifstream in(std::string(KELVANE_TEST_DATA) + "/scenarios/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The report of `model` against a model with nothing in it, every detail shown.
inline std::string contentsOf(const Design& model) {
    Design empty;
    empty.replaceRootCategory(std::make_unique<Category>(String("<Root>")));
    DifferenceList differences;
    empty.compare(model, differences);
    std::ostringstream out;
    writeDifferences(out, differences, ReportScope::All);
    return out.str();
}

}  // namespace kelvane::testing
