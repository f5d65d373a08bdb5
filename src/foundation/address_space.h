// Address space reserved in one piece and used as it is touched, and the
// advice given to malloc, for the program's own heap; one implementation per
// platform.
#pragma once

#include <cstddef>

namespace kelvane {

// Reserves `size` bytes that take no memory until they are made usable; null
// when the system refuses.
void* reserveAddressSpace(std::size_t size);

// Makes [p, p + size) of a reservation usable; false when the system has no
// memory to back it. Where untouched pages cost nothing anyway, it only says yes.
bool commitAddressSpace(void* p, std::size_t size);

void releaseAddressSpace(void* p, std::size_t size);

// Asks for transparent huge pages over [p, p + size), both multiples of the
// huge page size; only advice, and nothing where the system has none to give.
void adviseHugePageRange(void* p, std::size_t size);

// Has every thread take its large blocks from one malloc arena. A model's
// large blocks are few, and an arena of its own keeps what a reading thread
// frees resident: 50 to 60 MB more at the peak of a pair of 100 MB models.
void shareOneMallocArena();

}  // namespace kelvane
