/*
 * Maps private anonymous memory readable and writable from the start, so the kernel backs each
 * page on first touch and committing has nothing left to do.
 */
#include <sys/mman.h>

#include "foundation/address_space.h"

namespace kelvane {

void* reserveAddressSpace(std::size_t size) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // mmap signals failure with MAP_FAILED, which is not null.
    return p == MAP_FAILED ? nullptr : p;
}

bool commitAddressSpace(void*, std::size_t) { return true; }

void decommitAddressSpace(void* p, std::size_t size) { madvise(p, size, MADV_DONTNEED); }

void releaseAddressSpace(void* p, std::size_t size) { munmap(p, size); }

void adviseHugePageRange(void* p, std::size_t size) {
#if defined(MADV_HUGEPAGE)
    madvise(p, size, MADV_HUGEPAGE);
#else
    (void)p;
    (void)size;
#endif
}

}  // namespace kelvane
