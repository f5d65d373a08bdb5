// Entry point of kelvane-diff: the command line, then the run, ending in
// diff's exit status.
#pragma once

namespace kelvane {

int runDiffProgram(int argc, char** argv);

}  // namespace kelvane
