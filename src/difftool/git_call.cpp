/*
 * Builds a GitCall from the argument list of one external diff call and prints the header for its
 * path. gitCallOf fills the fields by position; header then chooses between the unmerged, new,
 * deleted, renamed and plain forms from what those fields hold. Except for an unmerged path or a
 * rename, the header ends with the line from indexLine.
 */
#include "difftool/git_call.h"

namespace kelvane {
namespace {

// Seven hex digits, as git abbreviates; a side that does not exist is zeros.
std::string abbreviated(const std::string& hex) {
    if (hex.empty() || hex == ".") return "0000000";
    return hex.substr(0, 7);
}

}  // namespace

std::string GitCall::oldName() const { return oldFile == kNullDevice ? oldFile : "a/" + path; }

std::string GitCall::newName() const { return newFile == kNullDevice ? newFile : "b/" + newPath; }

GitCall gitCallOf(const std::vector<std::string>& arguments) {
    GitCall call;
    call.path = arguments.at(0);
    call.newPath = call.path;
    if (arguments.size() == 1) {
        call.unmerged = true;
        return call;
    }
    call.oldFile = arguments.at(1);
    call.oldHex = arguments.at(2);
    call.oldMode = arguments.at(3);
    call.newFile = arguments.at(4);
    call.newHex = arguments.at(5);
    call.newMode = arguments.at(6);
    // With seven entries newPath stays equal to path and info stays empty, which header takes as
    // no rename.
    if (arguments.size() == 9) {
        call.newPath = arguments.at(7);
        call.info = arguments.at(8);
    }
    return call;
}

std::string GitCall::header() const {
    std::string text = "diff --kelvane a/" + path + " b/" + newPath + "\n";
    if (unmerged) return text + "* Unmerged path " + path + "\n";
    // A missing side is handled before the modes are compared, so an added or deleted file gets no
    // "old mode" line.
    if (oldFile == kNullDevice) return text + "new file mode " + newMode + "\n" + indexLine("");
    if (newFile == kNullDevice) return text + "deleted file mode " + oldMode + "\n" + indexLine("");
    if (oldMode != newMode) text += "old mode " + oldMode + "\nnew mode " + newMode + "\n";
    // git's lines of a rename or copy end with the index line of the pair.
    if (!info.empty()) return text + info + (info.back() == '\n' ? "" : "\n");
    // The mode goes on the index line only when both sides share it, as in "index 1234567..89abcde
    // 100644"; a changed mode already stands in the two lines above.
    return text + indexLine(oldMode == newMode ? newMode : "");
}

std::string GitCall::indexLine(const std::string& mode) const {
    std::string line = "index " + abbreviated(oldHex) + ".." + abbreviated(newHex);
    if (!mode.empty()) line += " " + mode;
    return line + "\n";
}

}  // namespace kelvane
