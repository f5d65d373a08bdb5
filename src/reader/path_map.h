// Symbols such as $ROOT in unit file paths and the text each stands for.
#pragma once

#include "foundation/hash_map.h"
#include "foundation/string.h"

namespace kelvane {

struct ExpandedPath {
    String text;
    // The expansion exceeds kMaxLength; such a path must never be opened, since
    // cutting it could name some other file.
    bool tooLong = false;
};

class PathMap {
public:
    static constexpr std::size_t kMaxLength = 511;

    // Splits "NAME=VALUE" at the first '='; false when there is no '=' or the
    // name is already mapped (the first value stays).
    bool addMapping(const String& text);
    const String* lookup(const String& name) const { return map_.valueOf(name); }
    ExpandedPath expandPath(const String& path) const;

private:
    HashMap<String> map_;
};

}  // namespace kelvane
