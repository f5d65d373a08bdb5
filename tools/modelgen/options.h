// The command line of kelvane-modelgen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model_header.h"

namespace kelvane::modelgen {

struct Options {
    enum class Mode { Generate, Revise, Help };
    Mode mode = Mode::Generate;
    ModelParameters model;
    // --revise: the share of elements to touch, and the model to revise.
    std::string share;
    std::string from;
    std::string output;
};

struct ParsedOptions {
    std::optional<Options> options;
    std::string error;
};

ParsedOptions parseOptions(int argc, const char* const* argv);
const char* usageText();

}  // namespace kelvane::modelgen
