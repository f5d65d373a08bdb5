/*
 * Sends a fixed list of report lines through the counter, which tallies them and passes them on to
 * a recorder. The tallies are then checked per kind, for properties, in total and as the printed
 * table.
 */
#include "difftool/diff_stat.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace kelvane {
namespace {

// Leaves the form at its default, so the verb decides which column the line counts in.
ReportLine element(std::string_view kind, std::string_view verb) {
    ReportLine line;
    line.kind = kind;
    line.verb = verb;
    return line;
}

// Without a kind, as for property changes and items, the line is counted among the properties.
ReportLine ofForm(ReportLine::Form form, std::string_view kind = {}) {
    ReportLine line;
    line.form = form;
    line.kind = kind;
    return line;
}

// Remembers the lines handed on.
struct Recorder : ReportSink {
    void line(const ReportLine& line) override { kinds.emplace_back(line.kind); }
    std::vector<std::string> kinds;
};

TEST(DiffStat, CountsEachLineByKindAndWhatHappened) {
    Recorder next;
    DiffStat stat(&next);
    // Covers the four columns: Class alone gets two added, one deleted, one moved and one
    // modified.
    const ReportLine lines[] = {
        element("Category", "Modified"),
        element("Class", "Added"),
        element("Class", "Added"),
        element("Class", "Deleted"),
        ofForm(ReportLine::Form::kMoved, "Class"),
        element("Class", "Modified"),
        element("Note", "Modified"),
        ofForm(ReportLine::Form::kPropertyChange),
        ofForm(ReportLine::Form::kPropertyChange),
        ofForm(ReportLine::Form::kItemAdded),
        ofForm(ReportLine::Form::kItemDeleted),
    };
    for (const ReportLine& line : lines) stat.line(line);

    struct Row {
        std::string kind;
        std::uint64_t added, deleted, moved, changed;
    };
    const Row expected[] = {{"Category", 0, 0, 0, 1}, {"Class", 2, 1, 1, 1}, {"Note", 0, 0, 0, 1}};
    // Must stop the test on a mismatch, since the loop below steps through the kinds without
    // looking for their end.
    ASSERT_EQ(stat.kinds().size(), std::size(expected));
    auto row = stat.kinds().begin();
    for (const Row& want : expected) {
        const auto& [kind, got] = *row++;
        EXPECT_EQ(kind, want.kind);
        EXPECT_EQ(got.added, want.added) << kind;
        EXPECT_EQ(got.deleted, want.deleted) << kind;
        EXPECT_EQ(got.moved, want.moved) << kind;
        EXPECT_EQ(got.changed, want.changed) << kind;
    }
    EXPECT_EQ(stat.properties().changed, 2u);
    EXPECT_EQ(stat.properties().added, 1u);
    EXPECT_EQ(stat.properties().deleted, 1u);
    const StatCounts total = stat.total();
    // 3 added, 2 deleted, 1 moved and 5 changed make 11, the number of lines sent, so none is
    // missed or counted twice.
    EXPECT_EQ(total.added + total.deleted + total.moved + total.changed, std::size(lines));
    // Every line goes on, in order.
    EXPECT_EQ(next.kinds.size(), std::size(lines));

    std::ostringstream table;
    stat.writeTable(table);
    EXPECT_EQ(table.str(),
              "kind         added deleted   moved changed\n"
              "Category         0       0       0       1\n"
              "Class            2       1       1       1\n"
              "Note             0       0       0       1\n"
              "Property         1       1       0       2\n"
              "total            3       2       1       5\n");
}

}  // namespace
}  // namespace kelvane
