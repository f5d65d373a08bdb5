// Fuzz target: one model file read from memory, units not loaded. Whatever the
// bytes, the read must end (valid or not) without a crash, leak or hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "loader/tarvo_reader.h"
#include "model/design.h"
#include "reader/read_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    kelvane::ReadOptions options;
    kelvane::Design design;
    kelvane::readDesign(design, file, options);
    return 0;
}
