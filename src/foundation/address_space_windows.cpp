#include <windows.h>

#include "foundation/address_space.h"

namespace kelvane {

// Windows charges memory when it is committed, not when it is touched: the
// range is only reserved here, and each part committed before its first use.
void* reserveAddressSpace(std::size_t size) {
    return VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
}

bool commitAddressSpace(void* p, std::size_t size) {
    return VirtualAlloc(p, size, MEM_COMMIT, PAGE_READWRITE) != nullptr;
}

void decommitAddressSpace(void* p, std::size_t size) { VirtualFree(p, size, MEM_DECOMMIT); }

void releaseAddressSpace(void* p, std::size_t) { VirtualFree(p, 0, MEM_RELEASE); }

// Large pages need a privilege that ordinary users lack.
void adviseHugePageRange(void*, std::size_t) {}

}  // namespace kelvane
