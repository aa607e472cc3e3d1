#pragma once

#include "report_band.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <functional>
#include <vector>

namespace pcp::db {
class Dataset;
}

namespace pcp::framework {

// A banded report on A4 paper. Bands print in this order for each run:
// column header, then for each row of the dataset the headers of the groups
// that start, the detail and the footers of the groups that end, then the
// summary. The page header and footer frame every page; the column header
// repeats below the page header while the report (or a sub-report) runs.
// A sub-report uses only its column header, groups, detail and summary.
//
// Without a dataset the detail prints once.
class ReportDefinition {
public:
    ReportDefinition() = default;
    ReportDefinition(const ReportDefinition&) = delete;
    ReportDefinition& operator=(const ReportDefinition&) = delete;

    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};
    db::Dataset* dataset = nullptr; // not owned

    ReportBand pageHeader;
    ReportBand columnHeader;
    std::vector<ReportGroup> groups; // outermost first
    ReportBand detail;
    ReportBand summary;
    ReportBand pageFooter;

    // Runs before the first band of every run of the report.
    std::function<void()> beforePrint;

    QPageLayout pageLayout() const;
    // In report units.
    QSizeF pageSize() const;
    double bandWidth() const;
};

} // namespace pcp::framework
