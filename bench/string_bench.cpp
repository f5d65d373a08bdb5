// String against the library's text type: every quoted text of a generated
// model held as a String and as a std::optional<std::string> (the library's way
// to tell a text that is not set from an empty one), then sorted. The memory
// counter is the heap's bytes in use per text, allocator overhead included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "foundation/string.h"
#include "model_fixture.h"

namespace {

// The views point into the string held by baseModel(), which outlives them; no text is copied
// here.
const std::vector<std::string_view>& modelTexts() {
    static const std::vector<std::string_view> texts = [] {
        std::vector<std::string_view> found;
        const std::string& model = kelvane::bench::baseModel();
        // Quotes are taken in pairs. In x "ab" "" the first pair is at 2 and 5, giving offset 3
        // and length 2; the next is at 7 and 8, giving an empty view, which is kept. A quote with
        // no partner ends the scan.
        for (std::size_t open = model.find('"'); open != std::string::npos;) {
            const std::size_t close = model.find('"', open + 1);
            if (close == std::string::npos) break;
            found.emplace_back(model.data() + open + 1, close - open - 1);
            open = model.find('"', close + 1);
        }
        return found;
    }();
    return texts;
}

std::size_t heapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    // mallinfo2 came with glibc 2.33; on other libraries the function returns 0, and so the
    // bytes/text counter shows 0.
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

using LibraryText = std::optional<std::string>;

template <typename Text>
Text makeText(std::string_view t) {
    if constexpr (std::is_same_v<Text, LibraryText>) {
        // Builds the string inside the optional, which is therefore set even for an empty text.
        return LibraryText(std::in_place, t);
    } else {
        return Text(t);
    }
}

template <typename Text>
void holdTexts(benchmark::State& state) {
    const auto& texts = modelTexts();
    double bytesPerText = 0;
    for (auto _ : state) {
        // Taken before the reserve, so the count covers the vector's own array as well as the
        // blocks the texts allocate. If 1000 texts raise the heap by 56000 bytes, the counter
        // shows 56.
        const std::size_t before = heapInUse();
        std::vector<Text> held;
        // Growing by steps would leave spare capacity that inflates the bytes per text, and would
        // time the moves between arrays.
        held.reserve(texts.size());
        for (std::string_view t : texts) held.push_back(makeText<Text>(t));
        bytesPerText =
            static_cast<double>(heapInUse() - before) / static_cast<double>(texts.size());
        benchmark::DoNotOptimize(held.data());
    }
    state.counters["bytes/text"] = bytesPerText;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

template <typename Text>
void sortTexts(benchmark::State& state) {
    std::vector<Text> held;
    for (std::string_view t : modelTexts()) held.push_back(makeText<Text>(t));
    for (auto _ : state) {
        // Sorting orders the copy in place, so each pass needs a fresh one in the model's order;
        // making it is kept off the clock, while its release at the end of the pass is timed.
        state.PauseTiming();
        std::vector<Text> copy = held;
        state.ResumeTiming();
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(held.size()));
}

void BM_TextsAsString(benchmark::State& state) { holdTexts<kelvane::String>(state); }
void BM_TextsAsOptionalStdString(benchmark::State& state) { holdTexts<LibraryText>(state); }
void BM_SortString(benchmark::State& state) { sortTexts<kelvane::String>(state); }
void BM_SortOptionalStdString(benchmark::State& state) { sortTexts<LibraryText>(state); }

BENCHMARK(BM_TextsAsString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextsAsOptionalStdString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOptionalStdString)->Unit(benchmark::kMillisecond);

}  // namespace
