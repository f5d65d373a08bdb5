// The shapes of model the generator writes: a realistic mix, and the worst
// cases of one kind of bulk each.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "model_frame.h"

namespace kelvane::modelgen {

std::span<const std::string_view> shapeNames();
// Null for an unknown name.
std::unique_ptr<Shape> makeShape(std::string_view name);

// Areas of domains of packages, filled in order until the target size is reached.
class MixedShape : public Shape {
public:
    void writeBody(Generation& generation, std::vector<TopCategory>& tops) override;
    void freeze() override { fixedPackages_ = written_; }

private:
    bool anotherPackage(const Generation& generation, std::size_t areas) const;

    std::optional<std::uint64_t> fixedPackages_;
    std::uint64_t written_ = 0;
    std::uint64_t packageBytes_ = 0;
};

// One category holding as many classes as the size gives.
class WideCategoryShape : public Shape {
public:
    void prepare(const ModelParameters& model) override;
    void writeBody(Generation& generation, std::vector<TopCategory>& tops) override;

private:
    std::uint64_t classes_ = 0;
};

// One class diagram with as many numbered views as the size gives.
class ManyViewsShape : public Shape {
public:
    void prepare(const ModelParameters& model) override;
    void writeBody(Generation& generation, std::vector<TopCategory>& tops) override;

private:
    std::uint64_t boxes_ = 0;
};

// One class declaring as many unnamed relationships as the size gives, 10,000 at least.
class UnnamedRelationshipsShape : public Shape {
public:
    void prepare(const ModelParameters& model) override;
    void writeBody(Generation& generation, std::vector<TopCategory>& tops) override;

private:
    std::uint64_t relationships_ = 0;
};

// One documentation text of the whole size but a small rest.
class BigDocumentationShape : public Shape {
public:
    void prepare(const ModelParameters& model) override;
    void writeBody(Generation& generation, std::vector<TopCategory>& tops) override;
    void freeze() override { fixedLines_ = lines_; }

private:
    std::uint64_t textBytes_ = 0;
    std::uint64_t lines_ = 0;
    std::optional<std::uint64_t> fixedLines_;
};

// Sizes a shape whose bulk is `units` alike units: the count that fills the target.
std::uint64_t unitsForTarget(const ModelParameters& model, Shape& shape, std::uint64_t& units,
                             std::uint64_t trialUnits, std::uint64_t minimum);

}  // namespace kelvane::modelgen
