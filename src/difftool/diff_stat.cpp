/*
 * Tallies report lines as they stream past and prints the tallies on request. Each line lands in
 * one counter, either in a row created when its kind first appears or in the separate property
 * row, and then goes on unchanged to the next sink. Totals are summed afresh from the rows on each
 * call, so no second tally has to be kept in step.
 */
#include "difftool/diff_stat.h"

#include <algorithm>
#include <iomanip>
#include <vector>

#include "foundation/visible_text.h"

namespace kelvane {
namespace {

void add(StatCounts& into, const StatCounts& counts) {
    into.added += counts.added;
    into.deleted += counts.deleted;
    into.moved += counts.moved;
    into.changed += counts.changed;
}

// `width` must be at least the length of `name`: the subtraction is unsigned and would wrap to a
// huge padding. setw holds for one value only, hence its repetition.
void writeRow(std::ostream& out, std::string_view name, std::size_t width, const StatCounts& c) {
    out << name << std::string(width - name.size(), ' ') << std::setw(8) << c.added << std::setw(8)
        << c.deleted << std::setw(8) << c.moved << std::setw(8) << c.changed << '\n';
}

void writeCounts(JsonWriter& json, const StatCounts& c) {
    json.member("added", c.added);
    json.member("deleted", c.deleted);
    json.member("moved", c.moved);
    json.member("changed", c.changed);
}

}  // namespace

StatCounts& DiffStat::row(std::string_view kind) {
    auto found = kinds_.find(kind);
    // A string key is built only for a kind not seen before; the lookup compares the view
    // directly.
    if (found == kinds_.end()) found = kinds_.emplace(std::string(kind), StatCounts{}).first;
    return found->second;
}

void DiffStat::line(const ReportLine& line) {
    switch (line.form) {
        case ReportLine::Form::kElement: {
            StatCounts& counts = row(line.kind);
            // A verb other than these two counts as a change.
            if (line.verb == "Added")
                ++counts.added;
            else if (line.verb == "Deleted")
                ++counts.deleted;
            else
                ++counts.changed;
            break;
        }
        case ReportLine::Form::kMoved: ++row(line.kind).moved; break;
        case ReportLine::Form::kPropertyChange: ++properties_.changed; break;
        case ReportLine::Form::kItemAdded: ++properties_.added; break;
        case ReportLine::Form::kItemDeleted: ++properties_.deleted; break;
    }
    if (next_ != nullptr) next_->line(line);
}

// Property lines count as well: 2 changed there and 1 changed in a kind give a changed total of 3.
StatCounts DiffStat::total() const {
    StatCounts sum = properties_;
    for (const auto& [kind, counts] : kinds_) add(sum, counts);
    return sum;
}

void DiffStat::writeTable(std::ostream& out) const {
    // The kinds are the program's own words; shown as any text from a model
    // would be all the same.
    std::vector<std::string> shown;
    std::size_t width = kPropertyRow.size();
    for (const auto& [kind, counts] : kinds_) {
        shown.push_back(visibleText(kind));
        width = std::max(width, shown.back().size());
    }
    // Two columns of gap: with "Property" (8 characters) as the longest name the width is 10, so
    // "kind" gets 6 spaces after it.
    width += 2;
    out << "kind" << std::string(width - 4, ' ') << "   added deleted   moved changed\n";
    // The names were collected in the map's order, so both walks stay in step.
    auto name = shown.begin();
    for (const auto& [kind, counts] : kinds_) writeRow(out, *name++, width, counts);
    // No line form counts a moved property, so these three counters decide whether the row
    // appears. The JSON form writes the zeros instead.
    if (properties_.added + properties_.deleted + properties_.changed > 0)
        writeRow(out, kPropertyRow, width, properties_);
    writeRow(out, "total", width, total());
}

void DiffStat::writeJson(JsonWriter& json) const {
    json.beginObject();
    json.key("kinds");
    json.beginArray();
    for (const auto& [kind, counts] : kinds_) {
        json.beginObject();
        json.member("kind", std::string_view(kind));
        writeCounts(json, counts);
        json.endObject();
    }
    json.endArray();
    json.key("properties");
    json.beginObject();
    writeCounts(json, properties_);
    json.endObject();
    json.key("total");
    json.beginObject();
    writeCounts(json, total());
    json.endObject();
    json.endObject();
}

}  // namespace kelvane
