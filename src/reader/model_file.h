// Opening a model or unit file for reading, with the checks the system leaves
// to the caller.
#pragma once

#include <fstream>
#include <string>

namespace kelvane {

// Opens `path` in binary mode (line ends are folded by the scanner). False
// when it cannot be opened, or when it is a folder: a folder opens on this
// system but reads as an empty file, which would pass for a broken model.
bool openModelFile(std::ifstream& file, const std::string& path);

}  // namespace kelvane
