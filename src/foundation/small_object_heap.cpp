#include "foundation/small_object_heap.h"

#include <algorithm>
#include <thread>

#include "foundation/address_space.h"

namespace kelvane {

namespace {

constexpr std::size_t kSmallestReserve = 256 * 1024 * 1024;

// Two threads meet here at most once, at their first allocations.
class FlagLock {
public:
    explicit FlagLock(std::atomic_flag& flag) : flag_(flag) {
        while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~FlagLock() { flag_.clear(std::memory_order_release); }
    FlagLock(const FlagLock&) = delete;
    FlagLock& operator=(const FlagLock&) = delete;

private:
    std::atomic_flag& flag_;
};

}  // namespace

void SmallObjectHeap::adviseHugePages(void* p, std::size_t size) {
    const auto start = (reinterpret_cast<std::uintptr_t>(p) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + size) & ~(kHugePage - 1);
    if (end > start) adviseHugePageRange(reinterpret_cast<void*>(start), end - start);
}

SmallObjectHeap::~SmallObjectHeap() {
    if (mapping_ == nullptr) return;
    // The range may be mapped again for something else, which must find it
    // unpoisoned.
    const std::size_t limit = limit_.load(std::memory_order_relaxed);
    const std::size_t used = nextSpan_.load(std::memory_order_relaxed) * kSpan;
    const std::size_t small = smallSpans_ * kSpan;
    const auto base = base_.load(std::memory_order_relaxed);
    unpoison(reinterpret_cast<void*>(base), std::min(used, small));
    const std::size_t usedLarge = nextLargeSpan_.load(std::memory_order_relaxed) * kSpan;
    unpoison(reinterpret_cast<void*>(base + small), std::min(usedLarge, limit - small));
    releaseAddressSpace(mapping_, mappingSize_);
}

bool SmallObjectHeap::reserve() {
    FlagLock lock(reserving_);
    if (limit_.load(std::memory_order_relaxed) != 0) return true;
    if (refused_) return false;
    // A system with strict overcommit or an address-space limit refuses a
    // large reservation; a smaller one still serves most models.
    for (std::size_t size = reserve_;; size /= 2) {
        const std::size_t spans = size / kSpan;
        const std::size_t tables = spans * (sizeof(std::uint32_t) + 1);
        const std::size_t total = tables + kHugePage + spans * kSpan;
        void* mapping = spans == 0 ? nullptr : reserveAddressSpace(total);
        if (mapping != nullptr && !commitAddressSpace(mapping, tables)) {
            releaseAddressSpace(mapping, total);
            mapping = nullptr;
        }
        if (mapping == nullptr) {
            if (size / 2 < kSmallestReserve) break;
            continue;
        }
        // The tables first, then the spans from a huge-page boundary.
        runs_ = static_cast<std::uint32_t*>(mapping);
        auto* classes = reinterpret_cast<std::uint8_t*>(runs_ + spans);
        const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(mapping) + tables;
        const std::uintptr_t base = (start + kHugePage - 1) & ~(kHugePage - 1);
        // Models touch their memory all over: huge pages save most of the
        // page faults and TLB misses.
        adviseHugePages(reinterpret_cast<void*>(base), spans * kSpan);
        mapping_ = mapping;
        mappingSize_ = total;
        classes_ = classes;
        // Half the range for large blocks, in whole huge pages.
        constexpr std::size_t kSpansPerHugePage = kHugePage / kSpan;
        smallSpans_ = spans - spans / 2 / kSpansPerHugePage * kSpansPerHugePage;
        nextLargeSpan_.store(smallSpans_, std::memory_order_relaxed);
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
    if (span >= smallSpans_) return false;
    char* first = reinterpret_cast<char*>(base_.load(std::memory_order_relaxed) + span * kSpan);
    // A span the system cannot back is lost; the caller falls back to malloc.
    if (!commitAddressSpace(first, kSpan)) return false;
    classes_[span] = static_cast<std::uint8_t>(c);
    poison(first, kSpan);
    cache.next[c] = first;
    cache.end[c] = first + kSpan / sizeOf(c) * sizeOf(c);
    return true;
}

void* SmallObjectHeap::allocateLarge(std::size_t size) {
    if (limit_.load(std::memory_order_acquire) == 0 && !reserve()) return nullptr;
    if (size > limit_.load(std::memory_order_relaxed))
        return nullptr;  // nor may the rounding overflow
    const std::size_t bytes = (size + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t spans = bytes / kSpan;
    const std::size_t first = nextLargeSpan_.fetch_add(spans, std::memory_order_relaxed);
    if (first + spans > limit_.load(std::memory_order_relaxed) / kSpan) return nullptr;
    char* p = reinterpret_cast<char*>(base_.load(std::memory_order_relaxed) + first * kSpan);
    if (!commitAddressSpace(p, bytes)) return nullptr;
    runs_[first] = static_cast<std::uint32_t>(spans);
    classes_[first] = static_cast<std::uint8_t>(kLargeRun);
    poison(p, bytes);
    unpoison(p, size);
    return p;
}

void SmallObjectHeap::releaseLarge(std::size_t offset) {
    const std::size_t first = offset / kSpan;
    void* p = reinterpret_cast<void*>(base_.load(std::memory_order_relaxed) + offset);
    const std::size_t bytes = runs_[first] * kSpan;
    poison(p, bytes);
    decommitAddressSpace(p, bytes);
}

}  // namespace kelvane
