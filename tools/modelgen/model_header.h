// The first line of every generated model: the arguments that made it, so that
// a revision can regenerate the same model and edit it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::modelgen {

inline constexpr std::uint64_t kBytesPerMegabyte = 1 << 20;

struct ModelParameters {
    // Megabytes, in the shortest form that reads back as the same number.
    std::string size = "1";
    std::uint64_t seed = 1;
    std::string shape = "mixed";

    std::uint64_t targetBytes() const;
};

struct RevisionParameters {
    std::string share;
    std::uint64_t seed = 1;
};

// "kelvane-modelgen size=.. seed=.. shape=.." and, for a revision, " revise=.. revise-seed=..".
std::string headerLine(const ModelParameters& model,
                       const std::optional<RevisionParameters>& revision);

struct Header {
    ModelParameters model;
    bool revised = false;
};
// The parameters of a first line, without its "# "; none when the line is not ours.
std::optional<Header> parseHeader(std::string_view line);

// A decimal number in the shortest form that reads back as itself; none when
// `text` is not a plain decimal number.
std::optional<std::string> normalisedNumber(std::string_view text);

}  // namespace kelvane::modelgen
