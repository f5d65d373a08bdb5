// Inputs a file can be crafted to hold that once cost quadratic time: names
// that share one ELF hash, elements that a model renames or moves one by one
// within large sorted collections, and many relationships naming one class
// (read, then freed) or bound to it and rebound at once. Each row should
// grow linearly with its argument.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/hash_map.h"
#include "loader/tarvo_reader.h"
#include "model/design.h"
#include "model_fixture.h"
#include "support/elf_colliding_names.h"
#include "support/printed_diagnostics.h"

namespace {

void BM_BindAndLookUpCollidingNames(benchmark::State& state) {
    std::vector<kelvane::String> names;
    for (const std::string& name :
         kelvane::test::elfCollidingNames(static_cast<std::size_t>(state.range(0))))
        names.emplace_back(name);
    for (auto _ : state) {
        kelvane::HashMap<int> map;
        for (const kelvane::String& name : names) map.bind(name, 1);
        int found = 0;
        for (const kelvane::String& name : names) found += *map.valueOf(name);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

std::string header() {
    return "(object Tarvo\n    version 40)\n(object Design \"Crafted\"\n"
           "    root_category (object Class_Category \"Logical View\"\n";
}

// A diagram of that kind holding boxes a @ 1 and b @ 2, its item list open.
std::string diagramWithTwoBoxes(const std::string& diagram, const std::string& box) {
    return header() +
           "        logical_presentations (list unit_reference_list\n            (object " +
           diagram +
           " \"d\"\n                items (list diagram_item_list\n                    (object " +
           box + " \"a\" @ 1)\n                    (object " + box + " \"b\" @ 2)\n";
}

// `count` mechanisms, each named by an object diagram that renames it.
std::string renamedMechanisms(int count) {
    std::string text = header() + "        logical_models (list unit_reference_list\n";
    for (int i = 0; i < count; ++i)
        text += "            (object Mechanism @ " + std::to_string(i + 1) + ")\n";
    text += "            )\n        logical_presentations (list unit_reference_list\n";
    for (int i = 0; i < count; ++i) {
        text += "            (object ObjectDiagram \"scenario " + std::to_string(count - i) +
                "\"\n                mechanism_ref @ " + std::to_string(i + 1) + ")\n";
    }
    return text + "            )))\n";
}

// One interaction object sending `count` labelled messages: each label
// renames a relation view of the object's box.
std::string labelledMessages(int count) {
    std::string text = diagramWithTwoBoxes("InteractionDiagram", "InterObjView");
    for (int i = 0; i < count; ++i) {
        text += "                    (object InterMessView \"\" @ " + std::to_string(i + 3) +
                "\n                        client @ 1\n                        supplier @ 2\n"
                "                        label (object SegLabel\n                            label "
                "\"call " +
                std::to_string(count - i) + "\"))\n";
    }
    return text + "                    )))))\n";
}

// One link view with `count` message views, each naming the link twice: the
// second time takes the message off the link and adds it again.
std::string relinkedMessages(int count) {
    std::string text =
        diagramWithTwoBoxes("ObjectDiagram", "ObjectView") +
        "                    (object LinkView \"ab\" @ 3\n"
        "                        client @ 1\n                        supplier @ 2)\n";
    for (int i = 0; i < count; ++i) {
        text +=
            "                    (object MessView \"m " + std::to_string(count - i) + "\" @ " +
            std::to_string(i + 4) +
            "\n                        object_arc @ 3\n                        object_arc @ 3)\n";
    }
    return text + "                    )))))\n";
}

// Class Able declaring `relationships`, then class Zed.
std::string ableThenZed(const std::string& relationships) {
    return header() +
           "        logical_models (list unit_reference_list\n"
           "            (object Class \"Able\"\n"
           "                used_nodes (list uses_relationship_list\n" +
           relationships + "                    ))\n            (object Class \"Zed\"))))\n";
}

// `count` relationships naming Zed, which the model's end destroys after
// them: each relationship going first left its supplier's list of referrers
// on its own.
std::string fanIn(int count) {
    std::string relationships;
    for (int i = 0; i < count; ++i)
        relationships += "                    (object Uses_Relationship supplier \"Zed\")\n";
    return ableThenZed(relationships);
}

// `count` relationships naming Zed, each followed by one that names Zed and
// then Able: the second statement unbinds it from Zed.
std::string rebound(int count) {
    std::string relationships;
    for (int i = 0; i < count; ++i) {
        relationships +=
            "                    (object Uses_Relationship supplier \"Zed\")\n"
            "                    (object Uses_Relationship supplier \"Zed\" supplier \"Able\")\n";
    }
    return ableThenZed(relationships);
}

template <std::string (*shape)(int)>
void BM_ReadCraftedShape(benchmark::State& state) {
    const std::string text = shape(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        kelvane::bench::ViewBuf buf(text);
        std::istream in(&buf);
        kelvane::ReadOptions options;
        options.dictionarySize = static_cast<std::size_t>(state.range(0)) + 10;
        kelvane::Design design;
        const kelvane::ReadResult read = kelvane::readDesign(design, in, options);
        if (!read.valid || !read.diagnostics.empty())
            state.SkipWithError(kelvane::testing::printedTogether(read.diagnostics).c_str());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_BindAndLookUpCollidingNames)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCraftedShape<renamedMechanisms>)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCraftedShape<labelledMessages>)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCraftedShape<relinkedMessages>)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCraftedShape<fanIn>)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCraftedShape<rebound>)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
