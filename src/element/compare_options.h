// What a caller decides about a comparison of two models beyond the models
// themselves; a plain value, copied into each comparison.
#pragma once

namespace kelvane {

struct CompareOptions {
    // Leaves mechanisms and diagrams of paired categories out of the walk.
    bool skipDiagrams = false;
};

}  // namespace kelvane
