/*
 * Fills the root category with areas that hold domains that hold packages, until the estimated
 * size reaches the target or a fixed number of packages is written. Containers go straight to the
 * output: each is opened, its children are written, and its diagram follows once their names and
 * keys are known. `written_` and `packageBytes_` grow with each package and feed `anotherPackage`,
 * which decides whether to go on.
 */
#include <string>

#include "builders.h"
#include "draft_writers.h"
#include "shapes.h"
#include "vocabulary.h"

namespace kelvane::modelgen {
namespace {

constexpr int kDomainsPerArea = 3;
constexpr int kPackagesPerDomain = 4;

// The noun depends on seed and group and may repeat. The index is the running number of the
// package, so names stay distinct: index 4 gives a noun followed by 5.
std::string packageName(std::uint64_t seed, std::uint64_t group, std::uint64_t index) {
    RandomSource random(seed, makeKey(group, 0xFFFFFF));
    return words::capitalised(random.pick(words::nouns())) + " " + std::to_string(index + 1);
}

}  // namespace

bool MixedShape::anotherPackage(const Generation& g, std::size_t areas) const {
    // With a fixed number the bytes no longer matter, so a pass whose packages differ in size
    // still writes the same number of them.
    if (fixedPackages_) return written_ < *fixedPackages_;
    // Gives at least one package however small the target is, and keeps the division below from
    // dividing by zero.
    if (written_ == 0) return true;
    std::uint64_t average = packageBytes_ / written_;
    // Half an average package is allowed for, so one more is written when that ends nearer the
    // target than stopping. With an average of 40000 bytes and 2 areas the rest is 20000 + 16384 +
    // 800 = 37184.
    std::uint64_t rest = average / 2 + 16 * 1024 + 400 * areas;
    return g.out.bytes() + rest < g.model.targetBytes();
}

void MixedShape::writeBody(Generation& g, std::vector<TopCategory>& tops) {
    // The same shape object can write several passes, so the counters start afresh in each.
    written_ = 0;
    packageBytes_ = 0;
    TarvoWriter& out = g.out;
    std::string previousArea;
    for (std::size_t a = 0; anotherPackage(g, a); ++a) {
        std::uint64_t areaGroup = g.takeGroup();
        std::string areaWord(words::areas()[a % words::areas().size()]);
        // The words start again when the list runs out, and the number keeps the area names
        // distinct.
        std::string areaName = areaWord + " " + std::to_string(a + 1);
        CategoryDraft area = buildContainer(g.seed(), areaGroup, areaName, previousArea);
        previousArea = areaName;
        tops.push_back({areaName, area.key});
        if (g.reviser) g.reviser->reviseContainer(area);
        out.item();
        openCategory(out, area);
        openModels(out);
        std::vector<TopCategory> domains;
        // The first domain skips the check, as does the first package below, so that an opened
        // container is not left empty.
        for (int d = 0; d < kDomainsPerArea && (d == 0 || anotherPackage(g, a)); ++d) {
            std::uint64_t domainGroup = g.takeGroup();
            std::string domainName = areaName + "." + std::to_string(d + 1);
            CategoryDraft domain = buildContainer(g.seed(), domainGroup, domainName,
                                                  domains.empty() ? "" : domains.back().name);
            domains.push_back({domainName, domain.key});
            if (g.reviser) g.reviser->reviseContainer(domain);
            out.item();
            openCategory(out, domain);
            openModels(out);
            std::vector<TopCategory> packages;
            for (int p = 0; p < kPackagesPerDomain && (p == 0 || anotherPackage(g, a)); ++p) {
                std::uint64_t group = g.takeGroup();
                std::string name = packageName(g.seed(), group, written_);
                std::uint64_t before = out.bytes();
                writePackage(g, group, name);
                // Measured from the output, so it includes a sibling category that `writePackage`
                // may add.
                packageBytes_ += out.bytes() - before;
                ++written_;
                // `writePackage` returns no key, so this relies on the package being element 0 of
                // its group.
                packages.push_back({name, makeKey(group, 0)});
            }
            closeList(out);
            ClassDiagramDraft diagram =
                containerDiagram(g.seed(), domainGroup, domainName + " packages", packages);
            if (g.reviser) g.reviser->reviseDiagram(diagram);
            openPresentations(out);
            out.item();
            writeClassDiagram(out, diagram);
            closeList(out);
            closeCategory(out);
        }
        closeList(out);
        ClassDiagramDraft diagram =
            containerDiagram(g.seed(), areaGroup, areaName + " domains", domains);
        if (g.reviser) g.reviser->reviseDiagram(diagram);
        openPresentations(out);
        out.item();
        writeClassDiagram(out, diagram);
        closeList(out);
        closeCategory(out);
    }
}

}  // namespace kelvane::modelgen
