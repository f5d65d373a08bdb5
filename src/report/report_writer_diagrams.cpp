// The report lines of scenarios (mechanisms, objects, links, messages) and of
// diagrams and their views, with what each lists when it was added.
#include "diagram/diagram.h"
#include "diagram/relation_view.h"
#include "diagram/view.h"
#include "model/link.h"
#include "model/mechanism.h"
#include "model/message.h"
#include "model/object.h"
#include "report/report_writer.h"

namespace kelvane {

// An added mechanism unfolds level by level: with the mechanism at depth 0, its objects are at 1,
// their links at 2 and the links' messages at 3. Without listContents_ each of these visits stops
// after its own line.
void LineWriter::visitMechanism(const Mechanism& element) {
    writeLine(element);
    if (!listContents_) return;
    ReportContext::Nested nested(context_);
    for (const Object* object : element.objects()) object->accept(*this);
}

void LineWriter::visitObject(const Object& element) {
    writeLine(element);
    if (!listContents_) return;
    ReportContext::Nested nested(context_);
    // Sent through accept, not straight to visitRelationship, so that a link reaches visitLink and
    // lists its messages.
    for (const Relationship* link : element.relationships()) link->accept(*this);
}

void LineWriter::visitLink(const Link& element) {
    LineWriter::visitRelationship(element);
    if (!listContents_) return;
    ReportContext::Nested nested(context_);
    for (const Message* message : element.messages()) message->accept(*this);
}

void LineWriter::visitMessage(const Message& element) { writeLine(element); }

// An added diagram lists its views only where the report scope details its kind.
void LineWriter::visitClassDiagram(const ClassDiagram& element) {
    writeLine(element);
    if (!listContents_ || !details().classDiagrams) return;
    ReportContext::Nested nested(context_);
    for (const View* view : element.views()) view->accept(*this);
}

void LineWriter::visitObjectDiagram(const ObjectDiagram& element) {
    writeLine(element);
    // Only ReportScope::All sets objectDiagrams, so in the other scopes an added object diagram
    // stays a single line.
    if (!listContents_ || !details().objectDiagrams) return;
    ReportContext::Nested nested(context_);
    for (const View* view : element.views()) view->accept(*this);
}

void LineWriter::visitInteractionDiagram(const InteractionDiagram& element) {
    writeLine(element);
    if (!listContents_ || !details().interactionDiagrams) return;
    ReportContext::Nested nested(context_);
    for (const View* view : element.views()) view->accept(*this);
}

void LineWriter::visitComponentView(const ComponentView& element) {
    writeLine(element);
    if (!listContents_) return;
    ReportContext::Nested nested(context_);
    for (const RelationView* line : element.relationViews()) line->accept(*this);
}

// Through the writer's own visitComponentView, so an added box lists its lines.
void LineWriter::visitListedComponentView(const ListedComponentView& element) {
    visitComponentView(element);
}

// An icon is written just like a component view, its relation views included when it was added.
void LineWriter::visitObjectIcon(const ObjectIcon& element) { visitComponentView(element); }

void LineWriter::visitRelationView(const RelationView& element) {
    const ComponentView* supplier = element.supplier();
    // There is no view to name at the other end: the text sink writes " to " and then the verb,
    // with no brackets.
    if (supplier == nullptr) {
        writeLine(element, ReportLine::Detail::kOpenTarget);
        return;
    }
    // The plain label is used here, where visitRelationship takes the qualified one.
    writeLine(element, ReportLine::Detail::kTarget, context_.labelOf(*supplier, false));
}

void LineWriter::visitLinkIcon(const LinkIcon& element) {
    // Must come before the level is opened, so that the icon's line stands one level above its
    // messages.
    LineWriter::visitRelationView(element);
    if (!listContents_) return;
    ReportContext::Nested nested(context_);
    for (const MessageIcon* message : element.messages()) message->accept(*this);
}

void LineWriter::visitMessageIcon(const MessageIcon& element) { writeLine(element); }

// Notes all share one name, so their line shows none.
void LineWriter::visitNote(const Note& element) {
    // Built by hand because writeLine would fill in the name. With named false, the text sink puts
    // a single blank where the quoted name would stand.
    ReportLine line;
    line.kind = element.className();
    line.named = false;
    line.verb = verb_;
    context_.emit(line);
}

}  // namespace kelvane
