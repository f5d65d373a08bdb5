// The description of one aspect of an operation (pre-conditions, semantics or
// post-conditions): documentation, PDL and a diagram reference.
#pragma once

#include "element/model_element.h"

namespace kelvane {

class SemanticInfo : public ModelObject {
public:
    static constexpr ElementKind kKind{"Semantic Info", &ModelObject::kKind};

    SemanticInfo() { setKind(kKind); }
    explicit SemanticInfo(String name) : ModelObject(std::move(name)) { setKind(kKind); }

    // Documentation, PDL, diagram reference, filed straight into `into`: an
    // operation passes its own record.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;

    // Takes over the name and the three texts of `other`.
    void copyTexts(const SemanticInfo& other);

    const String& pdl() const { return pdl_; }
    void setPdl(String value) { pdl_ = std::move(value); }
    const String& diagramReference() const { return diagramReference_; }
    void setDiagramReference(String value) { diagramReference_ = std::move(value); }

private:
    String pdl_;
    String diagramReference_;
};

}  // namespace kelvane
