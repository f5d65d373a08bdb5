/*
 * Turns a flat sequence of report lines into nested JSON objects, using only their depths. Each
 * line's object is left open with its "children" array begun, and a later line closes whatever it
 * does not belong under. The caller must end with finish(), or the last objects stay unclosed.
 */
#include "difftool/json_report.h"

namespace kelvane {
namespace {

void writeDetail(JsonWriter& json, const ReportLine& line) {
    switch (line.detail) {
        case ReportLine::Detail::kNone: return;
        case ReportLine::Detail::kExportControl:
            json.member("exportControl", line.detailText);
            return;
        case ReportLine::Detail::kType: json.member("type", line.detailText); return;
        case ReportLine::Detail::kTarget: json.member("target", line.detailText); return;
        // An explicit null keeps an open target apart from an element that has no target detail at
        // all.
        case ReportLine::Detail::kOpenTarget:
            json.key("target");
            json.null();
            return;
    }
}

}  // namespace

// Closes siblings as well as deeper objects. For depths 0, 1, 1 the third line closes the second
// and becomes another child of the first; a following 0 closes both open objects. The depths in
// `open_` therefore rise strictly from front to back.
void JsonReportSink::closeTo(int depth) {
    while (!open_.empty() && open_.back() >= depth) {
        json_.endArray();
        json_.endObject();
        open_.pop_back();
    }
}

void JsonReportSink::line(const ReportLine& line) {
    closeTo(line.depth);
    json_.beginObject();
    switch (line.form) {
        case ReportLine::Form::kElement:
            json_.member("form", "element");
            json_.member("kind", line.kind);
            if (line.named) json_.member("name", line.name);
            json_.member("verb", line.verb);
            writeDetail(json_, line);
            break;
        case ReportLine::Form::kMoved:
            json_.member("form", "element");
            json_.member("kind", line.kind);
            json_.member("name", line.name);
            json_.member("verb", "Moved");
            json_.key("from");
            json_.beginObject();
            json_.member("kind", line.fromKind);
            json_.member("name", line.fromName);
            json_.endObject();
            break;
        case ReportLine::Form::kPropertyChange:
            json_.member("form", "property");
            json_.member("property", line.property);
            json_.member("verb", "Changed");
            if (line.valueShown) json_.member("value", line.value);
            break;
        case ReportLine::Form::kItemAdded:
        case ReportLine::Form::kItemDeleted:
            json_.member("form", "item");
            json_.member("property", line.property);
            json_.member("item", line.item);
            json_.member("verb", line.form == ReportLine::Form::kItemAdded ? "Added" : "Deleted");
            break;
    }
    // Must come last: members written after this would land inside the array.
    json_.key("children");
    json_.beginArray();
    open_.push_back(line.depth);
}

void JsonReportSink::finish() { closeTo(0); }

}  // namespace kelvane
