/*
 * Turns a tree of difference records into report lines. writeDifferences hands each top record to
 * writeRecord, which walks its tree. RecordWriter fills the line of a property, item or move
 * record itself; for added, deleted and changed elements it sends a LineWriter or a subclass
 * through the element's accept. Lines reach the sink through ReportContext::emit, which stamps the
 * current depth, so an enter must be matched by its leave before the next sibling is written.
 */
#include "report/report_writer.h"

#include <cstdint>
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
#include "report/text_report.h"

namespace kelvane {

// The values follow the field order of ReportDetails: class, interaction, object diagrams. Default
// thus shows class diagrams alone, and only All shows the other two.
ReportDetails ReportDetails::forScope(ReportScope scope) {
    switch (scope) {
        case ReportScope::Default: return {true, false, false};
        case ReportScope::ModelOnly: return {false, false, false};
        case ReportScope::All: return {true, true, true};
    }
    return {};
}

ReportContext::ReportContext(std::ostream& out, ReportScope scope)
    : ownedSink_(std::make_unique<TextReportSink>(out)),
      sink_(*ownedSink_),
      details_(ReportDetails::forScope(scope)) {}

ReportContext::~ReportContext() = default;

// Looks in one slot and remakes the label there on a miss. Elements that share a slot replace each
// other, which costs time but gives no wrong label, because address and flag are both compared.
// With the address as key, an element must stay alive and keep its name while the context is in
// use.
std::string_view ReportContext::labelOf(const ModelElement& element, bool qualified) {
    if (!labels_) labels_ = std::make_unique<Label[]>(kLabels);
    // Fibonacci hashing of the address, the flag in the lowest bit.
    const auto address = reinterpret_cast<std::uintptr_t>(&element);
    // The shift leaves the product's top 8 bits, 0 to 255, which fits kLabels = 256; changing one
    // means changing the other. The flag flips the lowest bit, so an element's plain and qualified
    // labels sit in neighbouring slots, such as 84 and 85, and don't push each other out.
    const std::size_t at =
        static_cast<std::size_t>((address * 0x9E3779B97F4A7C15u) >> 56) ^ (qualified ? 1 : 0);
    Label& label = labels_[at];
    if (label.element != &element || label.qualified != qualified) {
        label.text.clear();
        qualified ? element.appendQualifiedLabel(label.text) : element.appendLabel(label.text);
        label.element = &element;
        label.qualified = qualified;
    }
    return label.text;
}

void ReportContext::emit(ReportLine& line) {
    line.depth = depth_;
    sink_.line(line);
}

LineWriter::LineWriter(ReportContext& context, std::string_view verb, bool listContents)
    : context_(context), verb_(verb), listContents_(listContents) {}

void LineWriter::writeLine(const ModelElement& element, ReportLine::Detail detail,
                           std::string_view detailText) {
    ReportLine line;
    line.kind = element.className();
    line.name = element.getName().view();
    line.detail = detail;
    line.detailText = detailText;
    line.verb = verb_;
    context_.emit(line);
}

template <typename Collection>
void LineWriter::listNested(const Collection& items) {
    ReportContext::Nested nested(context_);
    for (const auto* item : items) item->accept(*this);
}

// Writes no line for the element itself. The relationships are not sent through accept, so each
// gets the plain relationship line whatever its type.
void LineWriter::visitRefObject(const RefObject& element) {
    ReportContext::Nested nested(context_);
    for (const Relationship* relationship : element.relationships())
        visitRelationship(*relationship);
}

void LineWriter::visitRelationship(const Relationship& element) {
    // The supplier as the report names it: bound, its qualified label; else
    // the name the model file gave.
    const RefObject* supplier = element.supplier();
    if (supplier == nullptr) {
        writeLine(element, ReportLine::Detail::kTarget, element.supplierName().view());
        return;
    }
    writeLine(element, ReportLine::Detail::kTarget, context_.labelOf(*supplier, true));
}

// An added category lists just its relationships here; further lines below it come from the
// record's children in writeRecord.
void LineWriter::visitCategory(const Category& element) {
    writeLine(element, ReportLine::Detail::kExportControl, valueName(element.exportControl()));
    if (listContents_ && !element.relationships().empty()) listNested(element.relationships());
}

void LineWriter::visitClass(const Class& element) {
    writeLine(element, ReportLine::Detail::kExportControl, valueName(element.exportControl()));
    if (!listContents_) return;
    // The order of these three calls is the order in the report. The empty checks only spare
    // opening a level that would hold no line.
    if (!element.relationships().empty()) listNested(element.relationships());
    if (!element.attributes().empty()) listNested(element.attributes());
    if (!element.operations().empty()) listNested(element.operations());
}

void LineWriter::visitAttribute(const Attribute& element) {
    writeLine(element, ReportLine::Detail::kType, element.type().view());
}

void LineWriter::visitOperation(const Operation& element) { writeLine(element); }

void LineWriter::visitSemanticInfo(const SemanticInfo&) {}

void LineWriter::visitParameter(const Parameter& element) {
    writeLine(element, ReportLine::Detail::kType, element.parameterType().view());
}

void LineWriter::visitAssociation(const Association& element) { writeLine(element); }

void LineWriter::visitRole(const Role& element) {
    const RefObject* roleClass = element.supplier();
    // The name is held in a local because writeLine gets only a view of it, which must stay valid
    // until the line is emitted.
    const String name = roleClass != nullptr ? roleClass->qualifiedName() : element.supplierName();
    writeLine(element, ReportLine::Detail::kType, name.view());
}

void LineWriter::visitDiagram(const Diagram& element) { writeLine(element); }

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

// The diagram's own line is written in any scope; the scope decides only about the records below.
// Under ModelOnly a changed class diagram is one Modified line with nothing beneath it.
void ChangeWriter::visitClassDiagram(const ClassDiagram& element) {
    LineWriter::visitClassDiagram(element);
    printChildren_ = details().classDiagrams;
}

void ChangeWriter::visitObjectDiagram(const ObjectDiagram& element) {
    LineWriter::visitObjectDiagram(element);
    // False under Default and ModelOnly, so only All goes on to the records below; interaction
    // diagrams follow the same rule.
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
        // Cleared first, since the visits for properties, items and deleted elements leave it
        // alone and would otherwise return the group of an earlier record.
        children_ = nullptr;
        record.accept(*this);
        return children_;
    }

    void visitPropertyChange(const PropertyChange& record) override {
        ReportLine line;
        line.form = ReportLine::Form::kPropertyChange;
        line.property = record.propertyName();
        // A documentation is often long and spans lines; only its change is told.
        line.valueShown = line.property != "Documentation";
        const ModelElement* labelled = record.inputElement();
        // Without an input element the value is plain text; with one it is that element's label,
        // and the record's form chooses between qualified and plain.
        line.value = labelled == nullptr
                         ? record.inputTextView()
                         : context_.labelOf(
                               *labelled, record.form() == PropertyChange::Label::kQualifiedLabel);
        context_.emit(line);
    }

    void visitPropertyItemAdded(const PropertyItemAdded& record) override {
        emitItem(ReportLine::Form::kItemAdded, record.propertyName(), record.itemText());
    }

    void visitPropertyItemDeleted(const PropertyItemDeleted& record) override {
        emitItem(ReportLine::Form::kItemDeleted, record.propertyName(), record.itemText());
    }

    // children_ stays null, so a deleted element is one line, without its contents.
    void visitElementDeleted(const ElementDeleted& record) override {
        LineWriter writer(context_, "Deleted");
        record.subject()->accept(writer);
    }

    void visitElementChanged(const ElementChanged& record) override {
        ChangeWriter writer(context_);
        record.subject()->accept(writer);
        if (writer.printChildren()) children_ = &record;
    }

    // Two sources fill the level below an added element: AddWriter first lists contents from the
    // model, then writeRecord writes the record's children.
    void visitElementAdded(const ElementAdded& record) override {
        AddWriter writer(context_);
        record.subject()->accept(writer);
        children_ = &record;
    }

    void visitElementMoved(const ElementMoved& record) override {
        const ModelElement& subject = *record.subject();
        ReportLine line;
        line.form = ReportLine::Form::kMoved;
        line.kind = subject.className();
        line.name = subject.getName().view();
        // A registered element always has an owner; without one the old place
        // is written empty rather than guessed.
        if (const ModelElement* oldOwner = record.counterpart().owner()) {
            line.fromKind = oldOwner->className();
            line.fromName = oldOwner->getName().view();
        }
        context_.emit(line);
        children_ = &record;
    }

private:
    void emitItem(ReportLine::Form form, std::string_view property, const String& item) {
        ReportLine line;
        line.form = form;
        line.property = property;
        line.item = item.view();
        context_.emit(line);
    }

    ReportContext& context_;
    const DifferenceGroup* children_ = nullptr;
};

}  // namespace

// Goes depth first. For a record A with children B and D, where B has a child C, the lines are A,
// B, C, D at depths 0, 1, 2, 1, and the depth is back at its start once the stack is empty.
void writeRecord(ReportContext& context, const Difference& record) {
    // Records nest as deep as the categories they are about, which can be
    // deeper than the stack: the levels below are kept here instead.
    struct Level {
        DifferenceCollection::Iterator next;
        DifferenceCollection::Iterator end;
    };
    std::vector<Level> levels;
    RecordWriter writer(context);
    const auto write = [&](const Difference& one) {
        const DifferenceGroup* group = writer.write(one);
        // No level is opened for an empty group, so each enter here has exactly one pushed level,
        // whose end calls leave.
        if (group == nullptr || group->children().empty()) return;
        context.enter();
        levels.push_back({group->children().begin(), group->children().end()});
    };
    write(record);
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next != level.end) {
            // The iterator moves on before write is called: write may push a level, and the vector
            // may then move its elements, leaving `level` dangling. Nothing may use `level` after
            // that call.
            const Difference* next = *level.next++;
            // The next sibling is asked for while this one is written: the
            // records of a large group, read in their order, missed the
            // cache one by one (the unnamed-relationships report, 32 MB
            // models: 42.5 -> 38 ms).
            if (level.next != level.end) __builtin_prefetch(*level.next);
            write(*next);
        } else {
            context.leave();
            levels.pop_back();
        }
    }
    context.flush();
}

void writeDifferences(std::ostream& out, const DifferenceList& differences, ReportScope scope) {
    TextReportSink text(out);
    writeDifferences(text, differences, scope);
}

void writeDifferences(ReportSink& sink, const DifferenceList& differences, ReportScope scope) {
    ReportContext context(sink, scope);
    for (const Difference* record : differences.records()) writeRecord(context, *record);
}

}  // namespace kelvane
