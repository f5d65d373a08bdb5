#include "session/process_setup.h"

// Any C library header defines __GLIBC__ where it applies.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "foundation/platform_files.h"

namespace kelvane {
namespace {

// What reaches malloc (the large blocks, or every allocation in a build
// without the executable's own heap) would grow its heaps a few pages at a
// time, a system call each (one per page in the heap of the second reading
// thread); larger steps cost only address space, since untouched pages take
// no memory.
void growHeapsInLargeSteps() {
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

}  // namespace

ClosedStandardDescriptors prepareProcess() {
    const ClosedStandardDescriptors closed = openClosedStandardDescriptors();
    growHeapsInLargeSteps();
    return closed;
}

}  // namespace kelvane
