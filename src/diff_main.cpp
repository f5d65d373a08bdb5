/*
 * Passes the command line to runDiffProgram and returns its exit status.
 */
#include "difftool/diff_program.h"

int main(int argc, char** argv) { return kelvane::runDiffProgram(argc, argv); }
