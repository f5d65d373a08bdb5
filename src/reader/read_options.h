// What a read of one model file takes from the run: whether the units it names
// are loaded too, the size of its view-number map and where its messages go.
#pragma once

#include <atomic>
#include <cstddef>
#include <iostream>

#include "reader/id_map.h"

namespace kelvane {

struct ReadOptions {
    // After the file, read the separately stored units it names (option -d).
    bool loadUnits = false;
    // Object and interaction diagrams are not built (option -n).
    bool skipDiagrams = false;
    // Capacity of the per-file view-number map (option -z).
    std::size_t dictionarySize = IdMap::kDefaultCapacity;
    // Parser messages ("Parser cannot continue: ...").
    std::ostream* parserMessages = &std::cout;
    // Fatal diagnostics and the "[Unit: ...]" notices.
    std::ostream* errors = &std::cerr;
    // When set, the read stops early as if the input ended; its result is
    // then of no use to anyone.
    const std::atomic<bool>* cancelled = nullptr;
};

}  // namespace kelvane
