// Models for the stage benchmarks: written once per run by the model
// generator into a temporary folder and held in memory.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

#include "reader/read_options.h"

namespace kelvane::bench {

// A generated model of about KELVANE_BENCH_MB megabytes (default 16), of the
// generator's shape KELVANE_BENCH_SHAPE (default mixed).
const std::string& baseModel();
// Its revision with 1% of the elements touched.
const std::string& revisedModel();
// Numbered views in the larger of the two: the -z a read of them needs.
std::size_t dictionarySizeNeeded();
// Options for reading either model.
ReadOptions readOptions();

// Reads a string in place, so that copying a stream buffer is not measured.
class ViewBuf : public std::streambuf {
public:
    explicit ViewBuf(const std::string& text) {
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

}  // namespace kelvane::bench
