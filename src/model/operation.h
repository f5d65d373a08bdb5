// A member function of a class, with its parameters and the three semantic
// descriptions it holds itself.
#pragma once

#include <cstdint>
#include <memory>

#include "element/enumerations.h"
#include "element/model_element.h"
#include "element/owned_collection.h"
#include "model/parameter.h"
#include "model/semantic_info.h"

namespace kelvane {

class Operation : public ModelObject {
public:
    static constexpr ElementKind kKind{"Operation", &ModelObject::kKind};

    explicit Operation(String name);
    ~Operation() override;

    // The operation's properties, then the changes of its pre-conditions,
    // post-conditions and semantics among them, then its parameters by name.
    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    void accept(ElementVisitor& visitor) const override;
    // Parameters and semantic information hold no collections.
    void putInOrder(ModelOrdering&) override { parameters_.putInOrder(); }

    // Makes this operation the parameter's owner; parameters are kept sorted
    // by name, not in the order the model file lists them.
    Parameter& addParameter(std::unique_ptr<Parameter> parameter);
    const OwnedSortedCollection<Parameter>& parameters() const { return parameters_; }

    const String& returnResult() const { return returnResult_; }
    void setReturnResult(String value) { returnResult_ = std::move(value); }
    const AccessLevel& accessLevel() const { return accessLevel_; }
    void setAccessLevel(AccessLevel value) { accessLevel_ = value; }
    const String& protocol() const { return protocol_; }
    void setProtocol(String value) { protocol_ = std::move(value); }
    const String& qualifications() const { return qualifications_; }
    void setQualifications(String value) { qualifications_ = std::move(value); }
    const String& exceptions() const { return exceptions_; }
    void setExceptions(String value) { exceptions_ = std::move(value); }
    const String& spaceComplexity() const { return spaceComplexity_; }
    void setSpaceComplexity(String value) { spaceComplexity_ = std::move(value); }
    const String& timeComplexity() const { return timeComplexity_; }
    void setTimeComplexity(String value) { timeComplexity_ = std::move(value); }
    const Concurrency& concurrency() const { return concurrency_; }
    void setConcurrency(Concurrency value) { concurrency_ = value; }
    // Most operations describe none of the three: each is made when first
    // written, and reads as empty until then.
    SemanticInfo& preConditions() { return made(preConditions_); }
    const SemanticInfo& preConditions() const { return orEmpty(preConditions_); }
    SemanticInfo& semantics() { return made(semantics_); }
    const SemanticInfo& semantics() const { return orEmpty(semantics_); }
    SemanticInfo& postConditions() { return made(postConditions_); }
    const SemanticInfo& postConditions() const { return orEmpty(postConditions_); }
    bool isConst() const { return const_; }
    void setConst(bool value) { const_ = value; }
    bool isStatic() const { return static_; }
    void setStatic(bool value) { static_ = value; }
    bool isVirtual() const { return virtual_; }
    void setVirtual(bool value) { virtual_ = value; }
    bool isAbstract() const { return abstract_; }
    void setAbstract(bool value) { abstract_ = value; }
    // Read from the model file, never compared.
    std::int32_t identifier() const { return identifier_; }
    void setIdentifier(std::int32_t value) { identifier_ = value; }

private:
    String returnResult_;
    AccessLevel accessLevel_{AccessLevel::kPublic};
    String protocol_;
    String qualifications_;
    String exceptions_;
    String spaceComplexity_;
    String timeComplexity_;
    Concurrency concurrency_{Concurrency::kSequential};
    static SemanticInfo& made(std::unique_ptr<SemanticInfo>& info);
    static const SemanticInfo& orEmpty(const std::unique_ptr<SemanticInfo>& info);

    std::unique_ptr<SemanticInfo> preConditions_;
    std::unique_ptr<SemanticInfo> semantics_;
    std::unique_ptr<SemanticInfo> postConditions_;
    bool const_ = false;
    bool static_ = false;
    bool virtual_ = false;
    bool abstract_ = false;
    std::int32_t identifier_ = 0;
    OwnedSortedCollection<Parameter> parameters_;
};

}  // namespace kelvane
