// What a command-line run sets up in its process before anything else.
#pragma once

#include "foundation/platform_files.h"

namespace kelvane {

// Standard descriptors that are closed are opened onto the null device, and
// the heaps grow in large steps. Says which descriptors were closed.
ClosedStandardDescriptors prepareProcess();

}  // namespace kelvane
