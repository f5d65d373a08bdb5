/*
 * Converts the parameters of a model to its first line and back. `headerLine` and `parseHeader`
 * must agree on the tool name and the field names, or a written model can no longer be recognised.
 * Sizes are kept as text in one normal form, which `targetBytes` turns into bytes when needed.
 */
#include "model_header.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace kelvane::modelgen {
namespace {

constexpr std::string_view kTool = "kelvane-modelgen";

// The whole text must be used up, so "1.5MB" fails, and so does "1e3", where the fixed format
// stops before the "e". The finite check is needed because `from_chars` also accepts "inf" and
// "nan".
std::optional<double> decimal(std::string_view text) {
    double value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The fields are views into `line`, which must outlive them. Runs of spaces make no empty fields:
// "a  b " gives "a" and "b".
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        std::size_t stop = line.find(' ');
        fields.push_back(line.substr(0, stop));
        line.remove_prefix(stop == std::string_view::npos ? line.size() : stop);
    }
    return fields;
}

}  // namespace

std::uint64_t ModelParameters::targetBytes() const {
    // A size of "1.5" gives 1572864 bytes. Text that is not a number counts as 1 megabyte.
    return static_cast<std::uint64_t>(std::llround(decimal(size).value_or(1) * kBytesPerMegabyte));
}

// Different spellings of one number come out alike: "2.50" gives "2.5" and "1.0" gives "1".
std::optional<std::string> normalisedNumber(std::string_view text) {
    std::optional<double> value = decimal(text);
    if (!value) return std::nullopt;
    // A number whose fixed form needs more than 64 characters makes `to_chars` fail and is
    // refused.
    char digits[64];
    auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, *value, std::chars_format::fixed);
    if (error != std::errc()) return std::nullopt;
    return std::string(digits, end);
}

std::string headerLine(const ModelParameters& model,
                       const std::optional<RevisionParameters>& revision) {
    std::string line(kTool);
    line += " size=" + model.size + " seed=" + std::to_string(model.seed) + " shape=" + model.shape;
    if (revision)
        line += " revise=" + revision->share + " revise-seed=" + std::to_string(revision->seed);
    return line;
}

// The fields may stand in any order after the tool name, and of a repeated field the last one
// counts. A field without "=" rejects the line, while an unknown name with a value is passed over.
std::optional<Header> parseHeader(std::string_view line) {
    std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.empty() || fields[0] != kTool) return std::nullopt;
    Header header;
    bool size = false, seed = false, shape = false;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        std::string_view field = fields[i];
        std::size_t equals = field.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        std::string_view name = field.substr(0, equals);
        std::string_view value = field.substr(equals + 1);
        if (name == "size") {
            std::optional<std::string> normal = normalisedNumber(value);
            if (!normal) return std::nullopt;
            header.model.size = *normal;
            size = true;
        } else if (name == "seed") {
            auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), header.model.seed);
            // Refuses trailing characters as well as errors, so "12x" is not read as 12.
            if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
            seed = true;
        } else if (name == "shape") {
            header.model.shape = std::string(value);
            shape = true;
        } else if (name == "revise" || name == "revise-seed") {
            // Only the presence of the field is kept; its value is not read.
            header.revised = true;
        }
    }
    if (!size || !seed || !shape) return std::nullopt;
    return header;
}

}  // namespace kelvane::modelgen
