/*
 * Cuts a statement at its last ORDER BY marker and appends a fresh block, so ordering again
 * replaces the earlier clause instead of adding a second one.
 */
#include "title_ordering.h"

#include "sql_identifier.h"
#include "statement_markers.h"

namespace pcp::db {

QStringList orderByTitle(const QStringList& lines, const QString& fieldName, WhereMarkerRule rule,
                         SortDirection direction)
{
    const qsizetype orderBy = lastMarkerLine(lines, orderByMarker);
    // With neither marker present both rules add one; with only the ORDER BY marker, just the
    // first rule does.
    const bool addWhereMarker = rule == WhereMarkerRule::AddWhenWhereMarkerMissing
                                    ? lastMarkerLine(lines, whereMarker) < 0
                                    : orderBy < 0;

    QStringList ordered = orderBy < 0 ? lines : lines.first(orderBy);
    if (addWhereMarker)
        ordered << whereMarker;

    QString clause = QStringLiteral("ORDER BY ") + quoteIdentifier(fieldName);
    if (direction == SortDirection::Ascending)
        clause += QStringLiteral(" ASC");
    else if (direction == SortDirection::Descending)
        clause += QStringLiteral(" DESC");
    ordered << orderByMarker << clause;
    return ordered;
}

} // namespace pcp::db
