/*
 * Stores symbols without their '$' and replaces them in one pass over a path, turning backslashes
 * into slashes. With ROOT=/home, "$ROOT\sub" becomes "/home/sub".
 */
#include "reader/path_map.h"

#include <string>

namespace kelvane {

bool PathMap::addMapping(const String& text) {
    long eq = text.indexOf('=');
    if (eq < 0) return false;
    auto pos = static_cast<std::size_t>(eq);
    return map_.bind(text.substring(0, pos), text.substring(pos + 1, text.length() - pos - 1));
}

ExpandedPath PathMap::expandPath(const String& path) const {
    std::string result;
    bool inSymbol = false;
    std::size_t mark = 0;

    auto closeSymbol = [&] {
        // An unknown symbol keeps its name but loses the '$': "$FOO/x" becomes "FOO/x". An
        // inserted value is not expanded again.
        if (const String* value = lookup(String(std::string_view(result).substr(mark)))) {
            result.resize(mark);
            result += value->view();
        }
        inSymbol = false;
    };

    for (char c : path.view()) {
        if (c == '$') {
            inSymbol = true;
            mark = result.size();
        } else if (c == '/' || c == '\\') {
            if (inSymbol) closeSymbol();
            result += '/';
        } else {
            result += c;
        }
    }
    // A symbol that ends the path has no separator to close it.
    if (inSymbol) closeSymbol();

    ExpandedPath expanded;
    // Measured before the move empties `result`; 511 characters still pass.
    expanded.tooLong = result.size() > kMaxLength;
    expanded.text = String(std::move(result));
    return expanded;
}

}  // namespace kelvane
