// What a read of one model file takes from the run: whether the units it names
// are loaded too, the size of its view-number map, and the file it must not
// read.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

#include "foundation/platform_files.h"
#include "reader/id_map.h"
#include "reader/path_map.h"

namespace kelvane {

struct ReadOptions {
    // After the file, read the separately stored units it names (option -d).
    bool loadUnits = false;
    // Object and interaction diagrams are not built (option -n).
    bool skipDiagrams = false;
    // Expands the file names of the units (option -p).
    PathMap pathMap{};
    // Capacity of the per-file view-number map (option -z), or
    // IdMap::kUnbounded.
    std::size_t dictionarySize = IdMap::kDefaultCapacity;
    // When set, the read stops early as if the input ended; its result is
    // then of no use to anyone.
    const std::atomic<bool>* cancelled = nullptr;
    // The file the run's report will replace: a unit file that is this file
    // fails the read unparsed, since its content would be lost with the
    // report (the read's result names it).
    std::optional<FileIdentity> report = std::nullopt;
};

}  // namespace kelvane
