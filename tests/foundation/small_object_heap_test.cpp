#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "foundation/small_object_heap.h"

using kelvane::SmallObjectHeap;

namespace {

constexpr std::size_t kLargeReserve = std::size_t{1} << 30;

bool filledWith(const void* p, std::size_t size, unsigned char byte) {
    const auto* bytes = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != byte) return false;
    }
    return true;
}

// What a request of `size` bytes may hold needs no more alignment than the
// largest power of two dividing `size`, and never more than 16.
std::size_t alignmentFor(std::size_t size) { return std::min<std::size_t>(size & (~size + 1), 16); }

TEST(SmallObjectHeap, EverySizeGetsTheSmallestClassThatHoldsIt) {
    for (std::size_t size = 1; size <= SmallObjectHeap::kMaxSmall; ++size) {
        const int c = SmallObjectHeap::classOf(size);
        ASSERT_GE(c, 1) << size;
        ASSERT_LT(c, SmallObjectHeap::kClasses) << size;
        ASSERT_GE(SmallObjectHeap::sizeOf(c), size) << size;
        // Objects of a class lie at multiples of its size in a span.
        ASSERT_EQ(SmallObjectHeap::sizeOf(c) % alignmentFor(size), 0u) << size;
        if (c > 1) {
            ASSERT_LT(SmallObjectHeap::sizeOf(c - 1), size) << size;
        }
    }
    EXPECT_EQ(SmallObjectHeap::classOf(0), 1);
    EXPECT_EQ(SmallObjectHeap::sizeOf(SmallObjectHeap::kClasses - 1), SmallObjectHeap::kMaxSmall);
}

TEST(SmallObjectHeap, ObjectsAreAlignedAndDoNotOverlap) {
    SmallObjectHeap heap(kLargeReserve);
    SmallObjectHeap::Cache cache{};
    struct Block {
        unsigned char* p;
        std::size_t size;
        unsigned char fill;
    };
    std::vector<Block> blocks;
    unsigned char fill = 1;
    for (std::size_t size : {std::size_t{1}, std::size_t{8}, std::size_t{16}, std::size_t{17},
                             std::size_t{24}, std::size_t{100}, std::size_t{512}, std::size_t{513},
                             std::size_t{1000}, std::size_t{4096}, SmallObjectHeap::kMaxRequest}) {
        for (int i = 0; i < 50; ++i) {
            auto* p = static_cast<unsigned char*>(heap.allocate(cache, size));
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignmentFor(size), 0u) << size;
            std::memset(p, fill, size);
            blocks.push_back({p, size, fill});
            fill = static_cast<unsigned char>(fill % 250 + 1);
        }
    }
    for (const Block& b : blocks) EXPECT_TRUE(filledWith(b.p, b.size, b.fill));
    for (const Block& b : blocks) EXPECT_TRUE(heap.deallocate(cache, b.p));
}

TEST(SmallObjectHeap, FreedObjectIsReusedByItsClassOnly) {
    SmallObjectHeap heap(kLargeReserve);
    SmallObjectHeap::Cache cache{};
    void* small = heap.allocate(cache, 20);
    void* other = heap.allocate(cache, 200);
    ASSERT_TRUE(heap.deallocate(cache, small));
    EXPECT_NE(heap.allocate(cache, 200), small);
    EXPECT_EQ(heap.allocate(cache, 24), small);  // 20 and 24 share a class
    EXPECT_NE(other, nullptr);
}

TEST(SmallObjectHeap, LeavesForeignAndLargeRequestsToTheCaller) {
    SmallObjectHeap heap(kLargeReserve);
    SmallObjectHeap::Cache cache{};
    alignas(16) unsigned char onStack[64] = {};
    void* fromMalloc = std::malloc(32);
    EXPECT_FALSE(heap.deallocate(cache, onStack));  // before anything is reserved
    EXPECT_NE(heap.allocate(cache, 32), nullptr);
    EXPECT_FALSE(heap.deallocate(cache, onStack));
    EXPECT_FALSE(heap.deallocate(cache, fromMalloc));
    EXPECT_EQ(heap.allocate(cache, SmallObjectHeap::kMaxRequest + 1), nullptr);
    std::free(fromMalloc);
}

TEST(SmallObjectHeap, ReturnsNullWhenTheRangeIsUsedUp) {
    const std::size_t spans = 4;
    SmallObjectHeap heap(spans * SmallObjectHeap::kSpan);
    SmallObjectHeap::Cache cache{};
    std::set<void*> seen;
    const std::size_t perSpan = SmallObjectHeap::kSpan / SmallObjectHeap::kMaxSmall;
    for (std::size_t i = 0; i < spans * perSpan; ++i) {
        void* p = heap.allocate(cache, SmallObjectHeap::kMaxRequest);
        ASSERT_NE(p, nullptr) << i;
        EXPECT_TRUE(seen.insert(p).second);
    }
    EXPECT_EQ(heap.allocate(cache, SmallObjectHeap::kMaxRequest), nullptr);
    EXPECT_EQ(heap.allocate(cache, 16), nullptr);
    // What was handed out is still the heap's, and freeing makes room again.
    void* first = *seen.begin();
    EXPECT_TRUE(heap.deallocate(cache, first));
    EXPECT_EQ(heap.allocate(cache, SmallObjectHeap::kMaxRequest), first);
}

// A large block's memory goes back when it is freed, so its addresses are
// never handed out again; the half of the range they come from runs out.
TEST(SmallObjectHeap, LargeBlocksTakeFreshAddressesUntilTheirHalfIsUsedUp) {
    constexpr std::size_t kLarge = SmallObjectHeap::kLargeBlock;
    constexpr std::size_t kHuge = SmallObjectHeap::kHugePage;
    SmallObjectHeap heap(8 * kLarge);  // half of it for large blocks
    SmallObjectHeap::Cache cache{};
    auto* first = static_cast<unsigned char*>(heap.allocate(cache, kLarge));
    ASSERT_NE(first, nullptr);
    std::memset(first, 1, kLarge);
    EXPECT_TRUE(heap.deallocate(cache, first));
    // Whole huge pages each.
    auto* second = static_cast<unsigned char*>(heap.allocate(cache, kLarge + 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, first + kLarge);
    std::memset(second, 2, kLarge + 1);
    auto* third = static_cast<unsigned char*>(heap.allocate(cache, kLarge));
    EXPECT_EQ(third, second + kLarge + kHuge);
    EXPECT_EQ(heap.allocate(cache, kLarge), nullptr);
    EXPECT_EQ(heap.allocate(cache, SIZE_MAX - 10), nullptr);
    EXPECT_NE(heap.allocate(cache, 64), nullptr);  // the small objects' half is apart
    EXPECT_TRUE(filledWith(second, kLarge + 1, 2));
    EXPECT_TRUE(heap.deallocate(cache, second));
    EXPECT_TRUE(heap.deallocate(cache, third));
}

// The two reading threads allocate side by side, and an object may be freed
// by another thread than the one that made it.
TEST(SmallObjectHeap, ThreadsShareTheHeapAndFreeEachOthersObjects) {
    SmallObjectHeap heap(kLargeReserve);
    constexpr int kPerThread = 20000;
    std::vector<void*> made[2];
    auto work = [&](int t) {
        SmallObjectHeap::Cache cache{};
        for (int i = 0; i < kPerThread; ++i) {
            const std::size_t size = 16 + static_cast<std::size_t>(i % 40) * 24;
            auto* p = static_cast<unsigned char*>(heap.allocate(cache, size));
            std::memset(p, t + 1, size);
            made[t].push_back(p);
        }
    };
    std::thread a(work, 0), b(work, 1);
    a.join();
    b.join();
    std::set<void*> all(made[0].begin(), made[0].end());
    all.insert(made[1].begin(), made[1].end());
    EXPECT_EQ(all.size(), 2u * kPerThread);
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < kPerThread; ++i) {
            const std::size_t size = 16 + static_cast<std::size_t>(i % 40) * 24;
            ASSERT_TRUE(filledWith(made[t][i], size, static_cast<unsigned char>(t + 1)));
        }
    }
    SmallObjectHeap::Cache other{};
    for (void* p : made[0]) EXPECT_TRUE(heap.deallocate(other, p));
}

#ifdef KELVANE_HEAP_POISONS
// AddressSanitizer sees into the heap: a freed object, the bytes past an
// object's end and the untouched rest of a span are out of bounds.
TEST(SmallObjectHeapDeathTest, AddressSanitizerCatchesWhatTheHeapHasNotHandedOut) {
    SmallObjectHeap heap(kLargeReserve);
    SmallObjectHeap::Cache cache{};
    struct Case {
        const char* what;
        std::size_t size;  // of the object written to
        std::size_t at;    // the byte written, from the object's start
        bool freed;
    };
    const Case cases[] = {
        {"use after free", 24, 8, true},
        {"overflow into the next object", 24, 24, false},
        {"overflow in the last granule", 20, 20, false},
        {"overflow of a large object", 3000, 3000, false},
        {"use of a freed large block", SmallObjectHeap::kLargeBlock, 0, true},
        {"overflow of a large block", SmallObjectHeap::kLargeBlock + 8,
         SmallObjectHeap::kLargeBlock + 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* object = static_cast<volatile char*>(heap.allocate(cache, c.size));
        void* next = heap.allocate(cache, c.size);
        ASSERT_NE(next, nullptr);
        object[c.size - 1] = 1;  // its own bytes are its own
        if (c.freed) ASSERT_TRUE(heap.deallocate(cache, const_cast<char*>(object)));
        EXPECT_DEATH(object[c.at] = 1, "use-after-poison");
    }
}
#endif

}  // namespace
