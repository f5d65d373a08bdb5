/*
 * Maps shape names to new shape objects, and sizes a shape by measuring it at two trial counts.
 */
#include <array>
#include <cmath>

#include "shapes.h"

namespace kelvane::modelgen {
namespace {

// Each name here has its own branch in makeShape; change both together, or a listed name yields
// null.
constexpr std::array<std::string_view, 5> kNames = {"mixed", "wide-category", "many-views",
                                                    "unnamed-relationships", "big-documentation"};

}  // namespace

std::span<const std::string_view> shapeNames() { return kNames; }

std::unique_ptr<Shape> makeShape(std::string_view name) {
    if (name == "mixed") return std::make_unique<MixedShape>();
    if (name == "wide-category") return std::make_unique<WideCategoryShape>();
    if (name == "many-views") return std::make_unique<ManyViewsShape>();
    if (name == "unnamed-relationships") return std::make_unique<UnnamedRelationshipsShape>();
    if (name == "big-documentation") return std::make_unique<BigDocumentationShape>();
    return nullptr;
}

std::uint64_t unitsForTarget(const ModelParameters& model, Shape& shape, std::uint64_t& units,
                             std::uint64_t trialUnits, std::uint64_t minimum) {
    // The reference leads to a count the shape itself keeps, so it has to be set before each
    // trial. If 0 units take 2,000 bytes and 4,000 take 402,000, a unit costs 100 bytes, and a
    // target of 1,002,000 gives 10,000 units.
    units = 0;
    std::uint64_t empty = trialBytes(model, shape);
    units = trialUnits;
    std::uint64_t trial = trialBytes(model, shape);
    double perUnit = static_cast<double>(trial - empty) / static_cast<double>(trialUnits);
    std::uint64_t target = model.targetBytes();
    std::uint64_t fitting = target > empty ? static_cast<std::uint64_t>(std::llround(
                                                 static_cast<double>(target - empty) / perUnit))
                                           : 0;
    // The minimum wins over the target, so a small target can be exceeded.
    units = std::max(minimum, fitting);
    return units;
}

}  // namespace kelvane::modelgen
