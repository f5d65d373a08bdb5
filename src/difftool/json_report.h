// The report's lines as a JSON tree: one object per line, each line's deeper
// lines in its "children", in report order.
#pragma once

#include <vector>

#include "difftool/json_writer.h"
#include "report/report_line.h"

namespace kelvane {

class JsonReportSink : public ReportSink {
public:
    // Writes the objects as the elements of the array open in `json`.
    explicit JsonReportSink(JsonWriter& json) : json_(json) {}

    void line(const ReportLine& line) override;
    // Closes the objects still open.
    void finish();

private:
    void closeTo(int depth);

    JsonWriter& json_;
    // The depths of the objects whose children are still being written.
    std::vector<int> open_;
};

}  // namespace kelvane
