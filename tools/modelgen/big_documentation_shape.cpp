/*
 * Brings a model to its target size with one long documentation text, held by a single class in a
 * category named "Reference". prepare() must run first: it measures the model with no text budget
 * and keeps the missing bytes in textBytes_. writeBody() then streams lines until that budget is
 * used, and writes the companions last. The number of lines stays in lines_; when fixedLines_ is
 * set, it decides the length instead of the byte budget.
 */
#include "builders.h"
#include "draft_writers.h"
#include "shapes.h"
#include "vocabulary.h"

namespace kelvane::modelgen {

void BigDocumentationShape::prepare(const ModelParameters& model) {
    textBytes_ = 0;
    std::uint64_t rest = trialBytes(model, *this);
    // The sizes are unsigned, so the test prevents a wrap to a huge budget when the rest alone
    // exceeds the target.
    textBytes_ = model.targetBytes() > rest ? model.targetBytes() - rest : 0;
}

void BigDocumentationShape::writeBody(Generation& g, std::vector<TopCategory>& tops) {
    TarvoWriter& out = g.out;
    std::uint64_t group = g.takeGroup();
    CategoryDraft reference = buildContainer(g.seed(), group, "Reference", "");
    tops.push_back({reference.name, reference.key});
    if (g.reviser) g.reviser->reviseContainer(reference);
    out.item();
    openCategory(out, reference);
    openModels(out);
    out.item();
    out.countElement();
    out.object("Class", className(g.seed(), classNumber(group, 0)));
    out.property("quid", quidOf(makeKey(group, 2)));
    out.key("documentation");
    // Lines are keyed after the few keys of the category, one each, so that a
    // revision changes single lines of the text.
    std::uint64_t start = out.bytes();
    lines_ = 0;
    // Without a fixed count at least one line is written, even for a budget of 0, and the last
    // line may run past the budget.
    while (fixedLines_ ? lines_ < *fixedLines_ : out.bytes() - start < textBytes_ || lines_ == 0) {
        Key key = makeKey(group, 16 + lines_);
        RandomSource random(g.seed(), key);
        std::string line = words::sentence(random, random.between(6, 16));
        if (g.reviser) g.reviser->reviseLine(key, line);
        out.textLine(line);
        ++lines_;
    }
    out.property("persistence", "Persistent");
    out.end();
    closeList(out);
    closeCategory(out);
    writeCompanions(g, tops);
}

}  // namespace kelvane::modelgen
