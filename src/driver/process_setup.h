// What a command-line run sets up in its process before anything else.
#pragma once

namespace kelvane {

// Standard descriptors that are closed are opened onto the null device, and
// the heaps grow in large steps.
void prepareProcess();

}  // namespace kelvane
