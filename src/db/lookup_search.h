#pragma once

#include "comparison_condition.h"
#include "rewritten_statement.h"

#include <QString>
#include <QStringList>

namespace pcp::db {

// The search operators of the lookup dialogs, in the order their list shows
// them (callers preselect one by its 1-based position).
const QStringList& lookupOperatorNames();

// The dialog's working statement: the caller's statement as a subquery with
// empty WHERE and ORDER BY blocks, ordered by `orderField` when one is given.
QStringList lookupStatement(const QStringList& callerStatement, const QString& orderField);

// The lookup statement narrowed to the rows whose column matches the typed
// text: the block between the last WHERE marker and the last ORDER BY marker
// (a previous search) is replaced by the marker and one WHERE line, so any
// ordering survives. The text is trimmed; the case mode applies to text
// columns. Throws StatementRewriteError for a column not in `columns`, an
// operator not in the list, or a number or date that does not read.
RewrittenStatement searchLookup(const QStringList& lines, const QList<ColumnDescription>& columns,
                                const QString& columnName, const QString& operatorName,
                                CaseMode caseMode, const QString& typedText);

} // namespace pcp::db
