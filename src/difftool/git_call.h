// One call of git's external diff driver: the arguments git passes for a
// path (seven; nine for a rename or copy; one for an unmerged path) and the
// header that introduces the path's report, in the manner of git's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// The name git gives a side that does not exist; on the command line too it
// stands for an empty model.
inline constexpr std::string_view kNullDevice = "/dev/null";

struct GitCall {
    // The path as git names it (before a rename).
    std::string path;
    // Only the path: it is unmerged, and there is nothing to compare.
    bool unmerged = false;
    std::string oldFile;
    std::string oldHex;
    std::string oldMode;
    std::string newFile;
    std::string newHex;
    std::string newMode;
    // After a rename or copy, the new path; else `path`.
    std::string newPath;
    // git's extended header lines for a rename or copy (similarity, rename from/to).
    std::string info;

    // What the report calls the two sides: a/PATH and b/NEW-PATH, or /dev/null
    // for a side that does not exist.
    std::string oldName() const;
    std::string newName() const;

    // The header lines of the path: "diff --kelvane a/... b/...", the
    // extended lines and the index line, or the unmerged notice.
    std::string header() const;

private:
    // "index OLD..NEW", with the mode when given.
    std::string indexLine(const std::string& mode) const;
};

// `arguments` holds 1, 7 or 9 entries.
GitCall gitCallOf(const std::vector<std::string>& arguments);

}  // namespace kelvane
