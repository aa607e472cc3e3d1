#pragma once

#include "framework/report_definition.h"

namespace pcp::entry {

// The printed list of the inconsistencies a failed accounting posting found:
// company and period in the header, one row per inconsistency with its full
// description.
class AccountingInconsistencyReport : public framework::ReportDefinition {
public:
    AccountingInconsistencyReport(db::Dataset& inconsistencies, const QString& company, const QString& period);
};

} // namespace pcp::entry
