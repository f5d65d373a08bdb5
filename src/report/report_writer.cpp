#include "report/report_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "diagram/diagram.h"
#include "model/association.h"
#include "model/attribute.h"
#include "model/category.h"
#include "model/class.h"
#include "model/mechanism.h"
#include "model/operation.h"
#include "model/parameter.h"
#include "model/ref_object.h"
#include "model/relationship.h"
#include "model/role.h"

namespace kelvane {

ReportDetails ReportDetails::forScope(ReportScope scope) {
    switch (scope) {
        case ReportScope::Default: return {true, false, false};
        case ReportScope::ModelOnly: return {false, false, false};
        case ReportScope::All: return {true, true, true};
    }
    return {};
}

std::ostream& ReportContext::beginLine() {
    const int blanks =
        depth_ > kMaxIndentation / kBlanksPerLevel ? kMaxIndentation : depth_ * kBlanksPerLevel;
    if (blanks > 0) out_ << std::string(static_cast<std::size_t>(blanks), ' ');
    return out_;
}

LineWriter::LineWriter(ReportContext& context, std::string_view verb, bool listContents)
    : context_(context), verb_(verb), listContents_(listContents) {}

void LineWriter::writeLine(const ModelElement& element, std::string_view detail) {
    context_.beginLine() << element.className() << " \"" << element.getName() << '"' << detail
                         << ' ' << verb_ << '\n';
}

template <typename Collection>
void LineWriter::listNested(const Collection& items) {
    ReportContext::Nested nested(context_);
    for (const auto* item : items) item->accept(*this);
}

namespace {

std::string inParentheses(std::string_view text) {
    std::string detail(" (");
    detail += text;
    detail += ')';
    return detail;
}

std::string typeDetail(const String& type) { return " : " + type.str(); }

// The supplier as the report names it: bound, its qualified label; else the
// name the model file gave.
std::string supplierDetail(const Relationship& relationship) {
    const RefObject* supplier = relationship.supplier();
    const String name =
        supplier != nullptr ? supplier->qualifiedLabel() : relationship.supplierName();
    return " to (" + name.str() + ")";
}

}  // namespace

void LineWriter::visitRefObject(const RefObject& element) {
    ReportContext::Nested nested(context_);
    for (const Relationship* relationship : element.relationships())
        visitRelationship(*relationship);
}

void LineWriter::visitRelationship(const Relationship& element) {
    writeLine(element, supplierDetail(element));
}

void LineWriter::visitCategory(const Category& element) {
    writeLine(element, inParentheses(valueName(element.exportControl())));
    if (listContents_ && !element.relationships().empty()) listNested(element.relationships());
}

void LineWriter::visitClass(const Class& element) {
    writeLine(element, inParentheses(valueName(element.exportControl())));
    if (!listContents_) return;
    if (!element.relationships().empty()) listNested(element.relationships());
    if (!element.attributes().empty()) listNested(element.attributes());
    if (!element.operations().empty()) listNested(element.operations());
}

void LineWriter::visitAttribute(const Attribute& element) {
    writeLine(element, typeDetail(element.type()));
}

void LineWriter::visitOperation(const Operation& element) { writeLine(element, ""); }

void LineWriter::visitSemanticInfo(const SemanticInfo&) {}

void LineWriter::visitParameter(const Parameter& element) {
    writeLine(element, typeDetail(element.parameterType()));
}

void LineWriter::visitAssociation(const Association& element) { writeLine(element, ""); }

void LineWriter::visitRole(const Role& element) {
    const RefObject* roleClass = element.supplier();
    const String name = roleClass != nullptr ? roleClass->qualifiedName() : element.supplierName();
    writeLine(element, typeDetail(name));
}

void LineWriter::visitDiagram(const Diagram& element) { writeLine(element, ""); }

// Mechanisms with their objects, links and messages, and the diagrams with
// their views are written in report_writer_diagrams.cpp.

void ChangeWriter::visitCategory(const Category& element) {
    LineWriter::visitCategory(element);
    printChildren_ = true;
}

void ChangeWriter::visitClass(const Class& element) {
    LineWriter::visitClass(element);
    printChildren_ = true;
}

void ChangeWriter::visitMechanism(const Mechanism& element) {
    LineWriter::visitMechanism(element);
    printChildren_ = true;
}

void ChangeWriter::visitClassDiagram(const ClassDiagram& element) {
    LineWriter::visitClassDiagram(element);
    printChildren_ = details().classDiagrams;
}

void ChangeWriter::visitObjectDiagram(const ObjectDiagram& element) {
    LineWriter::visitObjectDiagram(element);
    printChildren_ = details().objectDiagrams;
}

void ChangeWriter::visitInteractionDiagram(const InteractionDiagram& element) {
    LineWriter::visitInteractionDiagram(element);
    printChildren_ = details().interactionDiagrams;
}

namespace {

// Writes the line of one record; children() then names the group whose
// records follow one level deeper, if any.
class RecordWriter final : public DifferenceVisitor {
public:
    explicit RecordWriter(ReportContext& context) : context_(context) {}

    const DifferenceGroup* write(const Difference& record) {
        children_ = nullptr;
        record.accept(*this);
        return children_;
    }

    void visitPropertyChange(const PropertyChange& record) override {
        std::ostream& out = context_.beginLine();
        out << "Attribute <" << record.propertyName() << "> changed";
        // A documentation is often long and spans lines; only its change is told.
        if (record.propertyName().view() != "Documentation")
            out << " to \"" << record.inputText() << '"';
        out << '\n';
    }

    void visitPropertyItemAdded(const PropertyItemAdded& record) override {
        context_.beginLine() << "Attribute <" << record.propertyName() << "> \""
                             << record.itemText() << "\" Added\n";
    }

    void visitPropertyItemDeleted(const PropertyItemDeleted& record) override {
        context_.beginLine() << "Attribute <" << record.propertyName() << "> \""
                             << record.itemText() << "\" Deleted\n";
    }

    void visitElementDeleted(const ElementDeleted& record) override {
        LineWriter writer(context_, "Deleted");
        record.subject()->accept(writer);
    }

    void visitElementChanged(const ElementChanged& record) override {
        ChangeWriter writer(context_);
        record.subject()->accept(writer);
        if (writer.printChildren()) children_ = &record;
    }

    void visitElementAdded(const ElementAdded& record) override {
        AddWriter writer(context_);
        record.subject()->accept(writer);
        children_ = &record;
    }

    void visitElementMoved(const ElementMoved& record) override {
        const ModelElement& subject = *record.subject();
        // A registered element always has an owner; without one the old place
        // is written empty rather than guessed.
        const ModelElement* oldOwner = record.counterpart().owner();
        std::ostream& out = context_.beginLine();
        out << subject.className() << " \"" << subject.getName() << "\" relocated from ";
        if (oldOwner != nullptr)
            out << oldOwner->className() << " \"" << oldOwner->getName() << '"';
        else
            out << " \"\"";
        out << '\n';
        children_ = &record;
    }

private:
    ReportContext& context_;
    const DifferenceGroup* children_ = nullptr;
};

}  // namespace

void writeRecord(ReportContext& context, const Difference& record) {
    // Records nest as deep as the categories they are about, which can be
    // deeper than the stack: the levels below are kept here instead.
    struct Level {
        const DifferenceGroup* group;
        std::size_t next;
    };
    std::vector<Level> levels;
    RecordWriter writer(context);
    const auto write = [&](const Difference& one) {
        const DifferenceGroup* group = writer.write(one);
        if (group == nullptr || group->children().empty()) return;
        context.enter();
        levels.push_back({group, 0});
    };
    write(record);
    while (!levels.empty()) {
        const DifferenceCollection& children = levels.back().group->children();
        const std::size_t next = levels.back().next++;
        if (next < children.length()) {
            write(*children.itemAt(next));
        } else {
            context.leave();
            levels.pop_back();
        }
    }
}

void writeDifferences(std::ostream& out, const DifferenceList& differences, ReportScope scope) {
    ReportContext context(out, scope);
    for (const Difference* record : differences.records()) writeRecord(context, *record);
}

}  // namespace kelvane
