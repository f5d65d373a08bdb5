// What kelvane-diff's command line decided for a run.
#pragma once

#include <string>
#include <vector>

#include "reader/path_map.h"
#include "report/report_scope.h"

namespace kelvane {

enum class DiffFormat { kText, kJson };
enum class ColourMode { kAuto, kAlways, kNever };

struct DiffSettings {
    // Read the unit files the models name.
    bool loadUnits = false;
    bool skipDiagrams = false;
    ReportScope scope = ReportScope::Default;
    DiffFormat format = DiffFormat::kText;
    // The counts instead of the report, or after it with `report`.
    bool stat = false;
    bool report = false;
    ColourMode colour = ColourMode::kAuto;
    // Nothing on standard output, and no unit notices: the exit status alone
    // tells (trouble is still told on standard error).
    bool quiet = false;
    // A notice on standard error for each unit file read, unless quiet.
    bool verbose = false;
    // The operands are those of git's external diff call.
    bool git = false;
    // "-" is standard output.
    std::string output = "-";
    PathMap oldPathMap;
    PathMap newPathMap;
    std::vector<std::string> operands;
};

}  // namespace kelvane
