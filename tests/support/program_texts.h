// Texts the program prints that many tests expect whole, kept once so that a
// change of wording is made in one place. Notices are in the form the test
// runs show a box in: "[title] text".
#pragma once

#include <string>

namespace kelvane::test {

// Shown by -h and after option errors, without its box title.
inline const std::string kUsage =
    "Usage:\n\tkelvane [-B][-d][-n][-s[ModelOnly|All]] file ref_file\n"
    "\tkelvane [-B][-d][-n][-s...][-p pathmap][-r refmap] file ref_file\n\tkelvane [-v][-h]";
inline const std::string kVersionText = "Kelvane : version 4.0.00";

inline const std::string kFinished = "[Finished] Kelvane finished\n";
inline const std::string kInputFailed = "[Error] *** Error: Read of input model failed.\n";
// What reading tests/data/cli/duplicate_category.tarvo reports.
inline const std::string kDuplicateCategory =
    "*** [1] ERROR: in Tarvo file near line 6\n"
    "*** Cannot create - object already exists elsewhere : \"Billing [Category]\"\n"
    "*** Cannot continue - aborting parse...\n";

}  // namespace kelvane::test
