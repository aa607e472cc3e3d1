#pragma once

#include "report_layout.h"

#include <QDateTime>

namespace pcp::framework {

class ReportDefinition;

// Lays the bands of `report` on pages. Walks each dataset from its first row
// with its controls disabled, opening it when it is closed, and returns it to
// the row it was on. `printedAt` is the date and time the report shows as
// printed. Errors of the datasets and of the report's handlers propagate.
ReportLayout renderReport(ReportDefinition& report, const QDateTime& printedAt);

} // namespace pcp::framework
