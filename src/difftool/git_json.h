// The JSON documents of a --git path that has nothing to compare: an unmerged
// path, and a model that could not be read. They are of the format
// kelvane-diff/1 as a comparison is, told from it by their "unmerged" or
// "error" member, and end with a line end.
#pragma once

#include <ostream>
#include <string_view>

namespace kelvane {

// The sides by name, and "unmerged": true.
void writeUnmergedJson(std::ostream& out, std::string_view oldName, std::string_view newName);

// The sides by name, `error` (what stopped the comparison) and `messages`
// (lines, each with its end, that the readers wrote before it) as a list
// of texts without their ends.
void writeFailedJson(std::ostream& out, std::string_view oldName, std::string_view newName,
                     std::string_view error, std::string_view messages);

}  // namespace kelvane
