/*
 * Compares and copies the texts of a semantic description: documentation, PDL and diagram
 * reference. Comparison writes its differences into the caller's group, with the input as the
 * first side.
 */
#include "model/semantic_info.h"

#include "element/comparison_rule.h"
#include "element/display_names.h"
#include "element/element_visitor.h"

namespace kelvane {

bool SemanticInfo::compare(const ModelElement& inputElement, DifferenceGroup& into,
                           const ComparisonContext&) const {
    const SemanticInfo& input = kindOf<SemanticInfo>(inputElement);
    ComparisonRule rule(into);
    rule.text(display_name::kDocumentation, input.getDocumentation(), getDocumentation());
    rule.text(display_name::kPdl, input.pdl(), pdl());
    rule.text(display_name::kDiagramReference, input.diagramReference(), diagramReference());
    return rule.unchanged();
}

void SemanticInfo::accept(ElementVisitor& visitor) const { visitor.visitSemanticInfo(*this); }

void SemanticInfo::copyTexts(const SemanticInfo& other) {
    // The name is copied although compare ignores it; the owner is left alone. Empty texts in the
    // other description overwrite filled ones here.
    setName(other.getName());
    setDocumentation(other.getDocumentation());
    pdl_ = other.pdl_;
    diagramReference_ = other.diagramReference_;
}

}  // namespace kelvane
