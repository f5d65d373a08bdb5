// Reads model fixtures of tests/data/read into a Design with the real reader,
// keeping what it printed and how many messages it counted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "element/owned_collection.h"
#include "model/design.h"
#include "reader/path_map.h"
#include "reader/read_options.h"

namespace kelvane::testing {

// tests/data/read/<relative>.
std::string readDataPath(std::string_view relative);
std::string readDataText(std::string_view relative);
// tests/data/members/<name>.
std::string membersFixture(const std::string& name);
// The folder of the unit fixtures, as the UNITS symbol expands to.
std::string unitsFolder();
// UNITS mapped to unitsFolder().
PathMap unitsPathMap();

struct ReadRun {
    bool ok = false;
    // Fatal diagnostics and unit notices.
    std::string errors;
    // Parser messages.
    std::string messages;
    // Messages counted since the last file or design began.
    int messageCount = 0;
};

// Reads `text` into `design` as it is (no reset, so that a test can prepare it).
ReadRun readText(Design& design, const std::string& text, ReadOptions options = {});
ReadRun readFixture(Design& design, std::string_view relative, ReadOptions options = {});

template <typename T>
std::vector<std::string> namesOf(const OwnedSortedCollection<T>& items) {
    std::vector<std::string> names;
    for (const T* item : items) names.push_back(item->getName().str());
    return names;
}

}  // namespace kelvane::testing
