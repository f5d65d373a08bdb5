// What the command line decided for this run; written while the options are
// read and only read afterwards.
#pragma once

#include "foundation/string.h"
#include "reader/path_map.h"
#include "report/report_scope.h"

namespace kelvane {

struct RunSettings {
    static constexpr int kDefaultDictionarySize = 4000;

    bool batchMode = false;
    bool loadUnits = false;
    bool listRequested = false;
    bool skipDiagrams = false;
    ReportScope reportScope = ReportScope::Default;
    int dictionarySize = kDefaultDictionarySize;
    String outputFileName = String("Kelvane.out");
    String inputFileName;
    String referenceFileName;
    PathMap inputPathMap;
    PathMap referencePathMap;
};

}  // namespace kelvane
