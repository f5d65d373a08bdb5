// Address space reserved in one piece and used as it is touched, for the
// program's own heap; one implementation per platform.
#pragma once

#include <cstddef>

namespace kelvane {

// Reserves `size` bytes that take no memory until they are made usable; null
// when the system refuses.
void* reserveAddressSpace(std::size_t size);

// Makes [p, p + size) of a reservation usable; false when the system has no
// memory to back it. Where untouched pages cost nothing anyway, it only says yes.
bool commitAddressSpace(void* p, std::size_t size);

// Hands the memory behind [p, p + size) back to the system; the range stays
// reserved, and reads as zeros (POSIX) or must be made usable again (Windows).
void decommitAddressSpace(void* p, std::size_t size);

void releaseAddressSpace(void* p, std::size_t size);

// Asks for transparent huge pages over [p, p + size), both multiples of the
// huge page size; only advice, and nothing where the system has none to give.
void adviseHugePageRange(void* p, std::size_t size);

}  // namespace kelvane
