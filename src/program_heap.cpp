// The executable's operator new and delete: small objects and large blocks
// from one SmallObjectHeap, the rest from malloc.
#include <cstdint>
#include <cstdlib>
#include <new>

#include "foundation/small_object_heap.h"

namespace {

using kelvane::SmallObjectHeap;

// Address space only; what a run touches is what it takes.
constexpr std::size_t kReserve = std::size_t{64} << 30;

// Objects are still freed while statics are destroyed, so the heap never is.
union ProgramHeap {
    constexpr ProgramHeap() : heap(kReserve) {}
    ~ProgramHeap() {}
    SmallObjectHeap heap;
};
constinit ProgramHeap program;
constinit thread_local SmallObjectHeap::Cache cache{};

void* allocate(std::size_t size) noexcept {
    if (void* p = program.heap.allocate(cache, size)) return p;
    void* p = std::malloc(size == 0 ? 1 : size);
    // A large block the heap has no room for: a long text, the array of a big
    // collection.
    if (p != nullptr) SmallObjectHeap::adviseLargeBlock(p, size);
    return p;
}

bool overAligned(std::align_val_t align) {
    return static_cast<std::size_t>(align) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
}

// Not every C library has aligned_alloc: an over-aligned block lies inside a
// larger one from malloc, whose start is kept just before it.
void* allocate(std::size_t size, std::align_val_t align) noexcept {
    if (!overAligned(align)) return allocate(size);
    const auto a = static_cast<std::size_t>(align);
    if (size > SIZE_MAX - a - sizeof(void*)) return nullptr;
    void* block = std::malloc(size + a + sizeof(void*));
    if (block == nullptr) return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block) + sizeof(void*);
    void** aligned = reinterpret_cast<void**>((start + a - 1) & ~(a - 1));
    aligned[-1] = block;
    return aligned;
}

void* allocateOrThrow(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}

void* allocateOrThrow(std::size_t size, std::align_val_t align) {
    if (void* p = allocate(size, align)) return p;
    throw std::bad_alloc();
}

void release(void* p) noexcept {
    if (p != nullptr && !program.heap.deallocate(cache, p)) std::free(p);
}

void release(void* p, std::align_val_t align) noexcept {
    if (!overAligned(align)) return release(p);
    if (p != nullptr) std::free(static_cast<void**>(p)[-1]);
}

}  // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    return allocateOrThrow(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return allocateOrThrow(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocate(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocate(size, align);
}

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t align) noexcept { release(p, align); }
void operator delete[](void* p, std::align_val_t align) noexcept { release(p, align); }
void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { release(p, align); }
void operator delete[](void* p, std::size_t, std::align_val_t align) noexcept { release(p, align); }
void operator delete(void* p, std::align_val_t align, const std::nothrow_t&) noexcept {
    release(p, align);
}
void operator delete[](void* p, std::align_val_t align, const std::nothrow_t&) noexcept {
    release(p, align);
}
