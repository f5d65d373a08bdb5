// A class of the logical model in any of its class types (utility,
// parameterized, instantiated, metaclass, use case), with its members.
#pragma once

#include <memory>

#include "element/enumerations.h"
#include "element/owned_collection.h"
#include "model/category.h"

namespace kelvane {

class Attribute;
class Operation;
class Parameter;

class Class : public Category {
public:
    static constexpr ElementKind kKind{"Class", &Category::kKind};

    // A placeholder stands for a class named before its definition was read.
    explicit Class(String name, ClassType type = ClassType(ClassType::kClass),
                   bool placeholder = false);
    ~Class() override;

    bool compare(const ModelElement& input, DifferenceGroup& into,
                 const ComparisonContext& context) const override;
    // The value name of the class type ("ClassUtility", "Use Case", ...); kind
    // tests and difference keys still say "Class".
    std::string_view className() const override { return valueName(classType_); }
    void accept(ElementVisitor& visitor) const override;
    // The other model's class of the same (full) name.
    const ModelElement* findCounterpart(const Design& other) const override;
    // A class without counterpart lists no members as records of their own.
    void compareContents(const ComparisonContext& context, DifferenceGroup& record) const override;
    void prefetchParts() const override;
    void putInOrder(ModelOrdering& ordering) override;

    // Each adder makes this class the member's owner and keeps it sorted by
    // name; the name must be final by now.
    Attribute& addAttribute(std::unique_ptr<Attribute> attribute);
    Operation& addOperation(std::unique_ptr<Operation> operation);
    // Formal parameters; only parameterized and instantiated classes get them.
    Parameter& addParameter(std::unique_ptr<Parameter> parameter);
    // A nested class is named with its full name ("Outer::Inner").
    Class& addNestedClass(std::unique_ptr<Class> nested);

    const OwnedSortedCollection<Attribute>& attributes() const { return attributes_; }
    const OwnedSortedCollection<Operation>& operations() const { return operations_; }
    const OwnedSortedCollection<Parameter>& formalParameters() const {
        return details().formalParameters;
    }
    const OwnedSortedCollection<Class>& nestedClasses() const { return details().nestedClasses; }

    const ClassType& classType() const { return classType_; }
    void setClassType(ClassType type) { classType_ = type; }
    // The class's own export control, not the one it inherits as a category.
    const ExportControl& exportControl() const override { return exportControl_; }
    void setExportControl(ExportControl value) override { exportControl_ = value; }
    const Concurrency& concurrency() const { return concurrency_; }
    void setConcurrency(Concurrency value) { concurrency_ = value; }
    const Persistence& persistence() const { return persistence_; }
    void setPersistence(Persistence value) { persistence_ = value; }
    bool isAbstract() const { return abstract_; }
    void setAbstract(bool value) { abstract_ = value; }
    bool isNonClass() const { return nonClass_; }
    void setNonClass(bool value) { nonClass_ = value; }
    const String& nonClassName() const { return details().nonClassName; }
    void setNonClassName(String value) { makeDetails().nonClassName = std::move(value); }
    const String& cardinality() const { return details().cardinality; }
    void setCardinality(String value);
    const String& spaceComplexity() const { return details().spaceComplexity; }
    void setSpaceComplexity(String value) { makeDetails().spaceComplexity = std::move(value); }
    const String& moduleName() const { return details().moduleName; }
    void setModuleName(String value) { makeDetails().moduleName = std::move(value); }

private:
    ClassType classType_;
    ExportControl exportControl_{ExportControl::kPublic};
    Concurrency concurrency_{Concurrency::kSequential};
    Persistence persistence_{Persistence::kTransient};
    bool abstract_ = false;
    bool nonClass_ = false;
    OwnedSortedCollection<Attribute> attributes_;
    OwnedSortedCollection<Operation> operations_;

    struct Details {
        Details();
        // Nearly every class keeps the default.
        String cardinality{"n"};
        String nonClassName;
        String spaceComplexity;
        String moduleName;
        OwnedSortedCollection<Parameter> formalParameters;
        OwnedSortedCollection<Class> nestedClasses;
    };
    const Details& details() const { return details_ ? *details_ : noDetails(); }
    Details& makeDetails();
    static const Details& noDetails();

    // What few classes have, made when first set, so that a class that has
    // none of it pays one word (docs/performance.md, "Class and Category").
    std::unique_ptr<Details> details_;
};

}  // namespace kelvane
