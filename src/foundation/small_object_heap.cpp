#include "foundation/small_object_heap.h"

#include <sys/mman.h>

namespace kelvane {

namespace {

constexpr std::size_t kSmallestReserve = 256 * 1024 * 1024;

void* map(std::size_t size) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

}  // namespace

void SmallObjectHeap::adviseHugePages(void* p, std::size_t size) {
#if defined(MADV_HUGEPAGE)
    const auto start = (reinterpret_cast<std::uintptr_t>(p) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + size) & ~(kHugePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)p;
    (void)size;
#endif
}

SmallObjectHeap::~SmallObjectHeap() {
    if (mapping_ != nullptr) munmap(mapping_, mappingSize_);
}

bool SmallObjectHeap::reserve() {
    std::lock_guard lock(reserving_);
    if (limit_.load(std::memory_order_relaxed) != 0) return true;
    if (refused_) return false;
    // A system with strict overcommit or an address-space limit refuses a
    // large reservation; a smaller one still serves most models.
    for (std::size_t size = reserve_;; size /= 2) {
        const std::size_t spans = size / kSpan;
        const std::size_t total = spans + kHugePage + spans * kSpan;
        void* mapping = spans == 0 ? nullptr : map(total);
        if (mapping == nullptr) {
            if (size / 2 < kSmallestReserve) break;
            continue;
        }
        // The class table first, then the spans from a huge-page boundary.
        auto* classes = static_cast<std::uint8_t*>(mapping);
        const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(mapping) + spans;
        const std::uintptr_t base = (start + kHugePage - 1) & ~(kHugePage - 1);
        // Models touch their memory all over: huge pages save most of the
        // page faults and TLB misses.
        adviseHugePages(reinterpret_cast<void*>(base), spans * kSpan);
        mapping_ = mapping;
        mappingSize_ = total;
        classes_ = classes;
        base_.store(base, std::memory_order_relaxed);
        limit_.store(spans * kSpan, std::memory_order_release);
        return true;
    }
    refused_ = true;
    return false;
}

bool SmallObjectHeap::refill(Cache& cache, int c) {
    if (limit_.load(std::memory_order_acquire) == 0 && !reserve()) return false;
    const std::size_t span = nextSpan_.fetch_add(1, std::memory_order_relaxed);
    if (span >= limit_.load(std::memory_order_relaxed) / kSpan) return false;
    classes_[span] = static_cast<std::uint8_t>(c);
    char* first = reinterpret_cast<char*>(base_.load(std::memory_order_relaxed) + span * kSpan);
    cache.next[c] = first;
    cache.end[c] = first + kSpan / sizeOf(c) * sizeOf(c);
    return true;
}

}  // namespace kelvane
