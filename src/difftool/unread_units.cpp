/*
 * Counts unread unit categories by walking the tree with an explicit stack; the order of visits
 * does not affect the result.
 */
#include "difftool/unread_units.h"

#include <vector>

#include "model/category.h"
#include "model/design.h"

namespace kelvane {

std::uint64_t unreadUnits(const Design& design) {
    std::uint64_t count = 0;
    // Categories nest deeper than the stack would allow a recursion.
    std::vector<const Category*> pending;
    if (design.rootCategory() != nullptr) pending.push_back(design.rootCategory());
    while (!pending.empty()) {
        const Category* category = pending.back();
        pending.pop_back();
        // The children of a counted unit are still visited, so units nested below it count too.
        if (category->isUnit() && !category->isLoaded() && !category->isReadFromFile()) ++count;
        for (const Category* child : category->childCategories()) pending.push_back(child);
    }
    return count;
}

}  // namespace kelvane
