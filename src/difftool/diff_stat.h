// Counts of the report's lines per element kind and what happened to it
// (added, deleted, moved, changed), as a table or as JSON.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "difftool/json_writer.h"
#include "report/report_line.h"

namespace kelvane {

struct StatCounts {
    std::uint64_t added = 0;
    std::uint64_t deleted = 0;
    std::uint64_t moved = 0;
    std::uint64_t changed = 0;
};

class DiffStat : public ReportSink {
public:
    // The row of the property changes and property items, after the kinds.
    static constexpr std::string_view kPropertyRow = "Property";

    // Counts each line and hands it on to `next`, when given.
    explicit DiffStat(ReportSink* next = nullptr) : next_(next) {}

    void line(const ReportLine& line) override;
    void flush() override {
        if (next_ != nullptr) next_->flush();
    }

    // The element kinds in name order.
    const std::map<std::string, StatCounts, std::less<>>& kinds() const { return kinds_; }
    const StatCounts& properties() const { return properties_; }
    StatCounts total() const;

    void writeTable(std::ostream& out) const;
    void writeJson(JsonWriter& json) const;

private:
    StatCounts& row(std::string_view kind);

    ReportSink* next_;
    std::map<std::string, StatCounts, std::less<>> kinds_;
    StatCounts properties_;
};

}  // namespace kelvane
