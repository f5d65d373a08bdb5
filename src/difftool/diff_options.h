// kelvane-diff's command line, GNU style: long options with "=" or a separate
// argument (and unambiguous abbreviations), short options that may be
// grouped, "--" before operands that begin with a dash, options and operands
// in any order; every argument after --git is an operand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "difftool/diff_settings.h"

namespace kelvane {

struct DiffCommandLine {
    enum class Action { kRun, kHelp, kVersion, kError };
    Action action = Action::kRun;
    DiffSettings settings;
    // What is wrong, for kError; without the program's name.
    std::string error;
};

// `arguments` without the program path.
DiffCommandLine parseDiffCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string diffHelpText();

}  // namespace kelvane
