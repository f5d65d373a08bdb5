// The bindings and lookups a model's reading makes of HashMap: a name index
// that takes its keys from the elements, as the classes' is, and the view
// numbers of a file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/hash_map.h"

namespace {

using kelvane::HashMap;
using kelvane::String;
using kelvane::TextRef;

struct Named {
    String name;
};

struct NameOf {
    TextRef operator()(const Named* element) const { return TextRef{&element->name}; }
};

void BM_NameIndex(benchmark::State& state) {
    std::vector<Named> elements(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < elements.size(); ++i)
        elements[i].name = String("c" + std::to_string(i));
    for (auto _ : state) {
        HashMap<const Named*, TextRef, kelvane::KeyHasher, NameOf> index;
        for (const Named& element : elements) index.bind(TextRef{&element.name}, &element);
        std::size_t found = 0;
        for (const Named& element : elements)
            found += index.valueOf(TextRef{&element.name}) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Files number their views upwards and look each number up soon after.
void BM_ViewNumbers(benchmark::State& state) {
    const auto count = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        HashMap<void*, std::int32_t> numbers;
        for (std::int32_t n = 1; n <= count; ++n) numbers.bind(n, &numbers);
        std::size_t found = 0;
        for (std::int32_t n = 1; n <= count; ++n) found += numbers.valueOf(n) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_NameIndex)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewNumbers)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
