/*
 * Hands the command line to runProgram and returns its result unchanged.
 */
#include "driver/run_driver.h"

int main(int argc, char** argv) { return kelvane::runProgram(argc, argv); }
