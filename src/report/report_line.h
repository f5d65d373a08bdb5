// One line of the report as the writers produce it, in parts, and the sink
// that renders it: the indented text, or any other form of the same lines.
#pragma once

#include <string_view>

namespace kelvane {

struct ReportLine {
    enum class Form {
        kElement,         // kind "name" detail verb
        kMoved,           // kind "name" relocated from fromKind "fromName"
        kPropertyChange,  // Attribute <property> changed [to "value"]
        kItemAdded,       // Attribute <property> "item" Added
        kItemDeleted,     // Attribute <property> "item" Deleted
    };
    // What follows an element's quoted name.
    enum class Detail {
        kNone,
        kExportControl,  // " (" text ")"
        kType,           // " : " text
        kTarget,         // " to (" text ")"
        kOpenTarget,     // " to ": a view whose other end is not set
    };

    Form form = Form::kElement;
    int depth = 0;
    // The element's class name (a class: its class type's name).
    std::string_view kind;
    std::string_view name;
    // A note shows no name.
    bool named = true;
    Detail detail = Detail::kNone;
    std::string_view detailText;
    // "Added", "Deleted" or "Modified"; empty for the other forms.
    std::string_view verb;
    // Moved: the element's owner in the reference model; both empty when it
    // has none.
    std::string_view fromKind;
    std::string_view fromName;
    // The property of a change or an item, and the item.
    std::string_view property;
    std::string_view item;
    // The input model's value; not shown for a documentation.
    bool valueShown = false;
    std::string_view value;
};

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void line(const ReportLine& line) = 0;
    // Hands on what the sink holds back, before its stream is read or written
    // by others.
    virtual void flush() {}
};

}  // namespace kelvane
