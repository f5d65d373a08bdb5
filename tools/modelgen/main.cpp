// kelvane-modelgen: writes synthetic models, and revised copies of them, for
// benchmarking kelvane.
#include <iostream>

#include "generator.h"
#include "options.h"

int main(int argc, char** argv) {
    using namespace kelvane::modelgen;
    // A bare call is an error: the usage goes to stderr with status 2, whereas Help prints the
    // same text to stdout and returns 0.
    if (argc < 2) {
        std::cerr << usageText();
        return 2;
    }
    ParsedOptions parsed = parseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "kelvane-modelgen: " << parsed.error << "\nTry 'kelvane-modelgen --help'.\n";
        return 2;
    }
    switch (parsed.options->mode) {
        case Options::Mode::Help: std::cout << usageText(); return 0;
        case Options::Mode::Revise: return reviseModel(*parsed.options, std::cout, std::cerr);
        // Leaves the switch for the return below, which handles generating.
        case Options::Mode::Generate: break;
    }
    return generateModel(*parsed.options, std::cout, std::cerr);
}
