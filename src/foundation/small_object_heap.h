// SmallObjectHeap: memory for a program's many small objects and its few
// large blocks, from one reserved address range on transparent huge pages.
//
// DESCRIPTION
//
// allocate() hands out a request of up to kMaxRequest bytes from a size
// class, and one of kLargeBlock bytes or more as a run of whole huge pages;
// it answers null for the sizes between (the caller's malloc takes those),
// and once the range is used up or the system refuses it. deallocate() takes
// back what allocate() gave and is false, doing nothing, for any other
// pointer, which the caller then frees itself.
//
// An object is aligned to 8 bytes, and to 16 when its size is a multiple of
// 16: what operator new owes any type of that size. Both calls take constant
// time apart from what they ask of the system: the first allocation reserves
// the range (halving the size asked for while the system refuses, down to
// 256 MiB), a class whose span is used up commits the next 64 KiB span, and a
// large block is committed when handed out and decommitted when freed.
//
// Each thread passes a Cache of its own, which no other thread touches while
// it is in use; calls with different caches may run at once. An object may
// be freed by any thread: it joins that thread's free list. The memory of
// small objects stays with the heap until the heap is destroyed; a large
// block goes back to the system when it is freed, and its addresses are not
// used again. Destroying the heap releases the whole range at once, so a
// program that frees objects until it ends never destroys its heap
// (program_heap.cpp).
//
// Under AddressSanitizer every object is followed by a poisoned red zone, and
// free memory is poisoned, so that an overflow into the next object and a use
// after free are caught.
//
// IMPLEMENTATION
//
// The range is cut into spans of 64 KiB, each of one size class; a table
// holds each span's class, so objects carry no header. The lower half of the
// range is for small objects, the upper half for large blocks, handed out
// upwards in whole huge pages. A Cache holds, per class, a free list threaded
// through the free objects and the unused rest of the span it carves.
//
// Why the program has its own heap, and what it was measured against:
// docs/performance.md, "SmallObjectHeap".
#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define KELVANE_HEAP_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVANE_HEAP_POISONS 1
#endif
#endif
#ifdef KELVANE_HEAP_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace kelvane {

class SmallObjectHeap {
public:
    // The largest class.
    static constexpr std::size_t kMaxSmall = 16384;
#ifdef KELVANE_HEAP_POISONS
    // Under AddressSanitizer every object is followed by poisoned bytes, so
    // that a write past its end is caught even where the next object lies.
    static constexpr std::size_t kRedZone = 16;
#else
    static constexpr std::size_t kRedZone = 0;
#endif
    // Larger requests, up to kLargeBlock, are left to the caller's fallback
    // (malloc).
    static constexpr std::size_t kMaxRequest = kMaxSmall - kRedZone;
    // Every span holds objects of one class; the class of a pointer is the
    // class of its span, so objects need no header.
    static constexpr std::size_t kSpan = 64 * 1024;
    // Class 0 is "none"; 1..16 are 8..128 bytes in steps of 8, 17..40 up to
    // 512 in steps of 16, 41..60 four steps per doubling up to kMaxSmall. A
    // class of an odd multiple of 8 holds no multiple of 16, so whatever needs
    // 16-byte alignment still gets it.
    static constexpr int kClasses = 61;
    static constexpr std::size_t kHugePage = 2 * 1024 * 1024;

    // Advises the huge pages lying wholly inside [p, p + size) for
    // transparent huge pages. Only advice: a refusal is harmless.
    static void adviseHugePages(void* p, std::size_t size);
    // The same for a block from malloc of two huge pages or more, which comes
    // fresh from the system and is touched once from end to end: huge pages
    // save all but one page fault in 512. Smaller blocks are left alone.
    static void adviseLargeBlock(void* p, std::size_t size) {
        if (size >= 2 * kHugePage) adviseHugePages(p, size);
    }

    // One thread's free lists and the unused rest of its current span, per
    // class. Zero is the empty cache, so a thread_local one needs no
    // constructor.
    struct Cache {
        void* free[kClasses];
        char* next[kClasses];
        char* end[kClasses];
    };

    // Reserves `reserve` bytes of address space (less if the system refuses)
    // at the first allocation; memory is only taken as it is touched.
    constexpr explicit SmallObjectHeap(std::size_t reserve) : reserve_(reserve) {}
    ~SmallObjectHeap();
    SmallObjectHeap(const SmallObjectHeap&) = delete;
    SmallObjectHeap& operator=(const SmallObjectHeap&) = delete;

    // Blocks of at least kLargeBlock bytes are runs of huge pages from the
    // upper half of the range, each at addresses not used before: freeing one
    // hands its memory back at once, where malloc would keep it.
    static constexpr std::size_t kLargeBlock = 2 * kHugePage;

    // Null when `size` is over kMaxRequest and under kLargeBlock, or the
    // range is used up.
    void* allocate(Cache& cache, std::size_t size) {
        if (size > kMaxRequest) return size >= kLargeBlock ? allocateLarge(size) : nullptr;
        const int c = classOf(size + kRedZone);
        void* p = cache.free[c];
        if (p != nullptr) {
            unpoison(p, sizeof(void*));
            cache.free[c] = *static_cast<void**>(p);
        } else {
            if (cache.next[c] == cache.end[c] && !refill(cache, c)) return nullptr;
            p = cache.next[c];
            cache.next[c] += sizeOf(c);
        }
        poison(p, sizeOf(c));
        unpoison(p, size);
        return p;
    }

    // False when `p` does not come from this heap; the object goes to the
    // free list of `cache` whichever thread allocated it.
    bool deallocate(Cache& cache, void* p) {
        const std::size_t limit = limit_.load(std::memory_order_acquire);  // then base_ is set
        const std::size_t offset =
            reinterpret_cast<std::uintptr_t>(p) - base_.load(std::memory_order_relaxed);
        if (offset >= limit) return false;
        const int c = classes_[offset / kSpan];
        if (c == kLargeRun) {
            releaseLarge(offset);
            return true;
        }
        unpoison(p, sizeof(void*));
        *static_cast<void**>(p) = cache.free[c];
        cache.free[c] = p;
        poison(p, sizeOf(c));
        return true;
    }

    // Bytes of address space reserved so far (0 before the first allocation
    // or when the system refused every size).
    std::size_t reserved() const { return limit_.load(std::memory_order_acquire); }

    static constexpr int classOf(std::size_t size) {
        if (size <= 128) return size == 0 ? 1 : static_cast<int>((size + 7) >> 3);
        if (size <= 512) return 16 + static_cast<int>((size - 128 + 15) >> 4);
        const std::size_t m = size - 1;
        const int e = static_cast<int>(std::bit_width(m)) - 1;
        return 41 + (e - 9) * 4 + static_cast<int>((m >> (e - 2)) & 3);
    }
    static constexpr std::size_t sizeOf(int c) {
        if (c <= 16) return static_cast<std::size_t>(c) << 3;
        if (c <= 40) return 128 + (static_cast<std::size_t>(c - 16) << 4);
        const int i = c - 41;
        return static_cast<std::size_t>(4 + i % 4 + 1) << (9 + i / 4 - 2);
    }

private:
    // The class of a large block's first span.
    static constexpr int kLargeRun = 255;

    bool reserve();
    void* allocateLarge(std::size_t size);
    void releaseLarge(std::size_t offset);

    // What AddressSanitizer may touch: the objects handed out, not the free
    // ones nor the rest of a span.
    static void poison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t size) {
#ifdef KELVANE_HEAP_POISONS
        ASAN_POISON_MEMORY_REGION(p, size);
#endif
    }
    static void unpoison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t size) {
#ifdef KELVANE_HEAP_POISONS
        ASAN_UNPOISON_MEMORY_REGION(p, size);
#endif
    }

    bool refill(Cache& cache, int c);

    std::size_t reserve_;
    // Held while the range is reserved, once; a flag rather than a mutex, which
    // is not constant-initialised with every thread library.
    std::atomic_flag reserving_;
    bool refused_ = false;
    std::atomic<std::uintptr_t> base_{0};
    std::atomic<std::size_t> limit_{0};
    std::atomic<std::size_t> nextSpan_{0};
    // Spans below smallSpans_ hold small objects; large blocks start above.
    std::size_t smallSpans_ = 0;
    std::atomic<std::size_t> nextLargeSpan_{0};
    std::uint8_t* classes_ = nullptr;
    // A large block's length in spans, at its first span.
    std::uint32_t* runs_ = nullptr;
    void* mapping_ = nullptr;
    std::size_t mappingSize_ = 0;
};

}  // namespace kelvane
