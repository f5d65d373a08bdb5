// What a read of one model file takes from the run: whether the units it names
// are loaded too, the size of its view-number map and where its messages go.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <iostream>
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
    // Parser messages ("Parser cannot continue: ...").
    std::ostream* parserMessages = &std::cout;
    // Fatal diagnostics and the "[Unit: ...]" notices.
    std::ostream* errors = &std::cerr;
    // Whether a "[Unit: PATH]" notice precedes the parse of each unit file.
    bool unitNotices = true;
    // When set, told which file the messages that follow belong to: a unit
    // file's path, as it was opened, as its parse begins; null, for the model
    // file, before each unit notice and when the read ends (also when it ends
    // out of memory, before that notice). A message after a unit's parse (a
    // next unit file that cannot be opened) quotes the line of the file
    // scanned last, and so still belongs to it.
    std::function<void(const std::string* unitFile)> messageFile{};
    // When set, the read stops early as if the input ended; its result is
    // then of no use to anyone.
    const std::atomic<bool>* cancelled = nullptr;
    // The file the run's report will replace: a unit file that is this file
    // fails the read unparsed, its path left in `reportUnit`, since its
    // content would be lost with the report.
    std::optional<FileIdentity> report = std::nullopt;
    std::string* reportUnit = nullptr;

    // Whether the unit file `path`, opened as `unit`, is the report (and then
    // noted as such).
    bool isReport(const FileIdentity& unit, const std::string& path) const;
};

}  // namespace kelvane
