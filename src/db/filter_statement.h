#pragma once

#include "comparison_condition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace pcp::db {

// One criterion of the filter dialog, as the user chose it.
struct FilterCriterion {
    QString connector; // "E" or "OU"; ignored on the first criterion
    QString field;     // a field of the filtered dataset
    QString op;        // one of filterOperatorNames()
    QString value1;    // the value, or the comma-separated list of "DENTRO"
    QString value2;    // the upper bound of "ENTRE"
};

// The operators the filter offers, sorted as its list shows them.
const QStringList& filterOperatorNames();
// The connectors between criteria.
const QStringList& filterConnectorNames();

struct FilteredStatement {
    QStringList lines;       // the statement to open, its ORDER BY block kept
    QStringList trialLines;  // the same WHERE block made to return no rows, to test it first
    QVariantMap parameters;  // values of the added parameters, for both statements
};

// The statement with its WHERE block replaced by one built from `criteria`
// (no criteria: no WHERE block at all). Marker lines on the very first line do
// not count. Throws StatementRewriteError for a field not in `fields`, an
// operator or connector not in its list, or a number or date that does not read.
FilteredStatement filterStatement(const QStringList& lines, const QList<FilterCriterion>& criteria,
                                  const QList<ColumnDescription>& fields);

} // namespace pcp::db
