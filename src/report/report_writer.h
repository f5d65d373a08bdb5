// Writes a comparison's difference records as the indented report: one line
// per record or element, and the contents of added elements.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "element/difference.h"
#include "element/element_visitor.h"
#include "report/report_line.h"
#include "report/report_scope.h"

namespace kelvane {

// Which diagram changes and added diagrams' views the report goes into.
struct ReportDetails {
    bool classDiagrams = true;
    bool interactionDiagrams = false;
    bool objectDiagrams = false;

    static ReportDetails forScope(ReportScope scope);
};

// The state of one report being written: where its lines go, how deep the
// current line is nested and which details it shows.
class ReportContext {
public:
    // As indented text.
    ReportContext(std::ostream& out, ReportScope scope);
    ReportContext(ReportSink& sink, ReportScope scope)
        : sink_(sink), details_(ReportDetails::forScope(scope)) {}
    ~ReportContext();
    ReportContext(const ReportContext&) = delete;
    ReportContext& operator=(const ReportContext&) = delete;

    // Hands `line` to the sink at the current depth, which it sets.
    void emit(ReportLine& line);
    void flush() { sink_.flush(); }
    int depth() const { return depth_; }
    const ReportDetails& details() const { return details_; }
    // The label of `element` for a line, after its owner's name where
    // `qualified`; good until the next call. A label asked for again soon is
    // made once: a report may name one class in millions of lines
    // (docs/performance.md, "ReportWriter").
    std::string_view labelOf(const ModelElement& element, bool qualified);

    void enter() { ++depth_; }
    void leave() { --depth_; }

    // One level deeper for as long as it lives.
    class Nested {
    public:
        explicit Nested(ReportContext& context) : context_(context) { context_.enter(); }
        ~Nested() { context_.leave(); }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        ReportContext& context_;
    };

private:
    std::unique_ptr<ReportSink> ownedSink_;
    ReportSink& sink_;
    ReportDetails details_;
    int depth_ = 0;
    // The labels made last, by the element's address: a fixed number, so that
    // a report naming millions of elements once each keeps no more.
    struct Label {
        const ModelElement* element = nullptr;
        bool qualified = false;
        std::string text;
    };
    static constexpr std::size_t kLabels = 256;
    std::unique_ptr<Label[]> labels_;
};

// Writes the line of one element: its class name, quoted name, the detail of
// its kind and the verb. A plain LineWriter serves deleted elements.
class LineWriter : public ElementVisitor {
public:
    LineWriter(ReportContext& context, std::string_view verb) : LineWriter(context, verb, false) {}

    void visitRefObject(const RefObject& element) override;
    void visitRelationship(const Relationship& element) override;
    void visitLink(const Link& element) override;
    void visitCategory(const Category& element) override;
    void visitClass(const Class& element) override;
    void visitAttribute(const Attribute& element) override;
    void visitOperation(const Operation& element) override;
    void visitSemanticInfo(const SemanticInfo& element) override;
    void visitParameter(const Parameter& element) override;
    void visitAssociation(const Association& element) override;
    void visitRole(const Role& element) override;
    void visitMechanism(const Mechanism& element) override;
    void visitObject(const Object& element) override;
    void visitMessage(const Message& element) override;
    void visitDiagram(const Diagram& element) override;
    void visitClassDiagram(const ClassDiagram& element) override;
    void visitObjectDiagram(const ObjectDiagram& element) override;
    void visitInteractionDiagram(const InteractionDiagram& element) override;
    void visitComponentView(const ComponentView& element) override;
    void visitListedComponentView(const ListedComponentView& element) override;
    void visitObjectIcon(const ObjectIcon& element) override;
    void visitRelationView(const RelationView& element) override;
    void visitLinkIcon(const LinkIcon& element) override;
    void visitMessageIcon(const MessageIcon& element) override;
    void visitNote(const Note& element) override;

protected:
    // `listContents`: after its line, an element lists what it contains.
    LineWriter(ReportContext& context, std::string_view verb, bool listContents);

    const ReportDetails& details() const { return context_.details(); }

private:
    void writeLine(const ModelElement& element,
                   ReportLine::Detail detail = ReportLine::Detail::kNone,
                   std::string_view detailText = {});
    // Each element of `items` through its own accept, one level deeper.
    template <typename Collection>
    void listNested(const Collection& items);

    ReportContext& context_;
    std::string_view verb_;
    bool listContents_;
};

// Changed elements: the line, and whether the record's children follow.
class ChangeWriter : public LineWriter {
public:
    explicit ChangeWriter(ReportContext& context) : LineWriter(context, "Modified") {}

    void visitCategory(const Category& element) override;
    void visitClass(const Class& element) override;
    void visitMechanism(const Mechanism& element) override;
    void visitClassDiagram(const ClassDiagram& element) override;
    void visitObjectDiagram(const ObjectDiagram& element) override;
    void visitInteractionDiagram(const InteractionDiagram& element) override;

    bool printChildren() const { return printChildren_; }

private:
    bool printChildren_ = true;
};

// Added elements: the line, then everything the element contains.
class AddWriter : public LineWriter {
public:
    explicit AddWriter(ReportContext& context) : LineWriter(context, "Added", true) {}
};

// One record and everything below it, handed on to the sink's stream.
void writeRecord(ReportContext& context, const Difference& record);
// Every record of the list in order, starting at depth 0.
void writeDifferences(std::ostream& out, const DifferenceList& differences,
                      ReportScope scope = ReportScope::Default);
void writeDifferences(ReportSink& sink, const DifferenceList& differences,
                      ReportScope scope = ReportScope::Default);

}  // namespace kelvane
