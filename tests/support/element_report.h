// Compares two elements the way the walk compares a pair and writes what was
// found as report lines, so tests can state differences as the user sees them.
#pragma once

#include <sstream>
#include <string>

#include "element/difference.h"
#include "element/model_ordering.h"
#include "element/walk.h"
#include "model/design.h"
#include "report/report_writer.h"

namespace kelvane::testing {

// The lines of the pair's change record (the reference element's line first),
// or the empty text when the comparison found nothing.
// Both elements are put in order first, as a read would leave them.
inline std::string changes(ModelElement& reference, ModelElement& input,
                           ReportScope scope = ReportScope::All) {
    ModelOrdering ordering;
    ordering.order(reference);
    ordering.order(input);
    Design inputModel;
    Design referenceModel;
    ComparisonContext context(inputModel, referenceModel);
    ElementChanged record(reference);
    const bool unchanged = reference.compare(input, record, context);
    if (unchanged != (childCount(record) == 0)) return "compare answered wrongly\n";
    if (unchanged) return "";
    std::ostringstream out;
    ReportContext report(out, scope);
    writeRecord(report, record);
    return out.str();
}

// The lines of an element that only the input model has.
inline std::string added(ModelElement& element, ReportScope scope = ReportScope::Default) {
    ModelOrdering().order(element);
    ElementAdded record(element);
    std::ostringstream out;
    ReportContext report(out, scope);
    writeRecord(report, record);
    return out.str();
}

}  // namespace kelvane::testing
