#pragma once

#include "report_item.h"

#include <functional>
#include <vector>

namespace pcp::framework {

class ReportDefinition;

// A report printed inside a band each time the band prints, such as the
// items of the master's current row. `open` prepares its dataset for that row
// (sets the parameter, reopens) before its first band.
struct SubReport {
    ReportDefinition* report = nullptr; // not owned
    std::function<void()> open;
    // Asked for each master row; empty prints always.
    std::function<bool()> printWhen;
};

// A horizontal strip of a report. Field items read the current row of the
// dataset of the report the band belongs to.
struct ReportBand {
    double height = 0;
    std::vector<ReportItem> items;
    // Printed below the band's own items, in order.
    std::vector<SubReport> subReports;
    // Asked each time the band is due; empty prints always.
    std::function<bool()> printWhen;

    ReportItem& add(ReportItem item);
    // The item with that name; throws std::logic_error when there is none.
    ReportItem& item(const QString& name);
    bool isEmpty() const { return height <= 0 && items.empty() && subReports.empty(); }
};

// One level of grouping: a new group starts whenever the key field's value
// changes from one row to the next. Sums and counts in its footer cover the
// rows of the group.
struct ReportGroup {
    QString keyField;
    ReportBand header;
    ReportBand footer;
};

} // namespace pcp::framework
