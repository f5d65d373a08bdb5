// The unit categories of a model whose contents were not read: a comparison
// that says nothing of them may still hide differences there.
#pragma once

#include <cstdint>

namespace kelvane {

class Design;

// Categories anywhere in the tree that are stored in a unit file of their own
// whose file was not read: all of them without unit loading, and with it
// those the loading does not reach (a unit inside a category that is none).
std::uint64_t unreadUnits(const Design& design);

}  // namespace kelvane
