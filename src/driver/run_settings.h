// What the command line decided for this run; written while the options are
// read and only read afterwards.
#pragma once

#include "foundation/string.h"
#include "reader/id_map.h"
#include "reader/path_map.h"
#include "report/report_scope.h"

namespace kelvane {

struct RunSettings {
    bool batchMode = false;
    bool loadUnits = false;
    bool listRequested = false;
    bool skipDiagrams = false;
    ReportScope reportScope = ReportScope::Default;
    // Option -z; the reader's default until the command line gives one.
    int dictionarySize = static_cast<int>(IdMap::kDefaultCapacity);
    String outputFileName = String("Kelvane.out");
    String inputFileName;
    String referenceFileName;
    PathMap inputPathMap;
    PathMap referencePathMap;
};

}  // namespace kelvane
