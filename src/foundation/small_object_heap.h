// Memory for a program's many small objects: size classes carved from one
// reserved address range on transparent huge pages, with no header per object.
#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace kelvane {

class SmallObjectHeap {
public:
    // Larger requests are left to the caller's fallback (malloc).
    static constexpr std::size_t kMaxSmall = 16384;
    // Every span holds objects of one class; the class of a pointer is the
    // class of its span, so objects need no header.
    static constexpr std::size_t kSpan = 64 * 1024;
    // Class 0 is "none"; 1..32 are 16..512 bytes in steps of 16, 33..52 four
    // steps per doubling up to kMaxSmall.
    static constexpr int kClasses = 53;
    static constexpr std::size_t kHugePage = 2 * 1024 * 1024;

    // Advises the huge pages lying wholly inside [p, p + size) for
    // transparent huge pages. Only advice: a refusal is harmless.
    static void adviseHugePages(void* p, std::size_t size);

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

    // Null when `size` is over kMaxSmall or the range is used up.
    void* allocate(Cache& cache, std::size_t size) {
        if (size > kMaxSmall) return nullptr;
        const int c = classOf(size);
        if (void* p = cache.free[c]) {
            cache.free[c] = *static_cast<void**>(p);
            return p;
        }
        if (cache.next[c] == cache.end[c] && !refill(cache, c)) return nullptr;
        char* p = cache.next[c];
        cache.next[c] = p + sizeOf(c);
        return p;
    }

    // False when `p` does not come from this heap; the object goes to the
    // free list of `cache` whichever thread allocated it.
    bool deallocate(Cache& cache, void* p) {
        const std::size_t limit = limit_.load(std::memory_order_acquire);  // then base_ is set
        const std::size_t offset = reinterpret_cast<std::uintptr_t>(p) - base_.load(std::memory_order_relaxed);
        if (offset >= limit) return false;
        const int c = classes_[offset / kSpan];
        *static_cast<void**>(p) = cache.free[c];
        cache.free[c] = p;
        return true;
    }

    // Bytes of address space reserved so far (0 before the first allocation
    // or when the system refused every size).
    std::size_t reserved() const { return limit_.load(std::memory_order_acquire); }

    static constexpr int classOf(std::size_t size) {
        if (size <= 512) return size == 0 ? 1 : static_cast<int>((size + 15) >> 4);
        const std::size_t m = size - 1;
        const int e = static_cast<int>(std::bit_width(m)) - 1;
        return 33 + (e - 9) * 4 + static_cast<int>((m >> (e - 2)) & 3);
    }
    static constexpr std::size_t sizeOf(int c) {
        if (c <= 32) return static_cast<std::size_t>(c) << 4;
        const int i = c - 33;
        return static_cast<std::size_t>(4 + i % 4 + 1) << (9 + i / 4 - 2);
    }

private:
    bool refill(Cache& cache, int c);
    bool reserve();

    std::size_t reserve_;
    // Held while the range is reserved, once; a flag rather than a mutex, which
    // is not constant-initialised with every thread library.
    std::atomic_flag reserving_;
    bool refused_ = false;
    std::atomic<std::uintptr_t> base_{0};
    std::atomic<std::size_t> limit_{0};
    std::atomic<std::size_t> nextSpan_{0};
    std::uint8_t* classes_ = nullptr;
    void* mapping_ = nullptr;
    std::size_t mappingSize_ = 0;
};

}  // namespace kelvane
