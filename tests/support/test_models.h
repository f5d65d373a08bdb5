// Models built in code the way the building actions build them: through the
// registries and adoption of a Design. Both models of one comparison together.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "element/difference.h"
#include "model/category.h"
#include "model/class.h"
#include "model/design.h"
#include "report/report_writer.h"

namespace kelvane::testing {

class ModelBuilder {
public:
    explicit ModelBuilder(Design& design, const char* rootName = "<Root>") : design_(design) {
        // The design takes ownership of the new root and root_ only points to it. Replacing the
        // root again, for instance with a second builder on the same design, would leave this
        // pointer behind.
        root_ = &design.replaceRootCategory(std::make_unique<Category>(rootName));
    }

    Category& root() const { return *root_; }
    Category& category(const char* name) { return category(*root_, name); }
    Category& category(Category& parent, const char* name) {
        // Two steps are needed: the definition enters the category by name, and the adoption puts
        // it under its parent.
        Category& category = design_.defineCategory(name);
        design_.adoptChildCategory(parent, category);
        return category;
    }
    Class& cls(const char* name, ClassType type = ClassType::kClass) {
        return cls(*root_, name, type);
    }
    Class& cls(Category& parent, const char* name, ClassType type = ClassType::kClass) {
        Class& cls = design_.defineClass(name, type);
        design_.adoptClass(parent, cls);
        return cls;
    }
    Class& nested(Class& parent, const char* name) {
        // The name given to the design is qualified by the parent's: "Inner" in a parent named
        // "Outer" is defined as "Outer::Inner".
        Class& cls =
            design_.defineClass(parent.getName() + "::" + name, ClassType(ClassType::kClass));
        design_.adoptNestedClass(parent, cls);
        return cls;
    }

private:
    Design& design_;
    Category* root_;
};

struct ModelPair {
    Design input;
    Design reference;
    // The builders keep references to the designs above, so those must stay declared before them.
    ModelBuilder in{input};
    ModelBuilder ref{reference};
    DifferenceList differences;

    // Puts both models in order, as a read does, and compares them.
    bool compare(CompareOptions options = {}) {
        input.putInOrder();
        reference.putInOrder();
        return reference.compare(input, differences, options);
    }
    std::string report(ReportScope scope = ReportScope::Default) const {
        std::ostringstream out;
        writeDifferences(out, differences, scope);
        return out.str();
    }
};

}  // namespace kelvane::testing
