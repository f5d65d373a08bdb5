// Entry point of a run: options, then the comparison, ending in an exit status.
#pragma once

namespace kelvane {

int runProgram(int argc, char** argv);

}  // namespace kelvane
