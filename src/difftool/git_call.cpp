#include "difftool/git_call.h"

#include <algorithm>

#include "foundation/visible_text.h"

namespace kelvane {
namespace {

// Seven hex digits, as git abbreviates; a side that does not exist is zeros.
std::string abbreviated(const std::string& hex) {
    if (hex.empty() || hex == ".") return "0000000";
    return visibleText(hex.substr(0, 7));
}

// git's lines of a rename or copy, which name the paths as git quotes them:
// the escapes only stand for what a caller other than git may have put there.
std::string visibleLines(std::string_view lines) {
    std::string text;
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', at), lines.size());
        appendVisible(text, lines.substr(at, end - at));
        text += '\n';
        at = end + 1;
    }
    return text;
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
    // Each path quoted on its own, as git quotes them in its header.
    std::string text =
        "diff --kelvane " + quotedPath("a/" + path) + " " + quotedPath("b/" + newPath) + "\n";
    if (unmerged) return text + "* Unmerged path " + quotedPath(path) + "\n";
    const std::string shownOldMode = visibleText(oldMode);
    const std::string shownNewMode = visibleText(newMode);
    if (oldFile == kNullDevice)
        return text + "new file mode " + shownNewMode + "\n" + indexLine("");
    if (newFile == kNullDevice)
        return text + "deleted file mode " + shownOldMode + "\n" + indexLine("");
    if (oldMode != newMode)
        text += "old mode " + shownOldMode + "\nnew mode " + shownNewMode + "\n";
    // git's lines of a rename or copy end with the index line of the pair.
    if (!info.empty()) return text + visibleLines(info);
    return text + indexLine(oldMode == newMode ? shownNewMode : "");
}

std::string GitCall::indexLine(const std::string& mode) const {
    std::string line = "index " + abbreviated(oldHex) + ".." + abbreviated(newHex);
    if (!mode.empty()) line += " " + mode;
    return line + "\n";
}

}  // namespace kelvane
