#include "driver/run_driver.h"

#include <iostream>

namespace kelvane {

int runProgram(int, char**) {
    std::cerr << "kelvane: the comparison is not built yet\n";
    return 2;
}

}  // namespace kelvane
