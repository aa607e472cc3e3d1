#pragma once

#include <QString>
#include <QStringList>

namespace pcp::db {

// When the WHERE marker is added in front of a new ORDER BY block: list
// screens add it whenever the statement has none, record editors only when
// the statement had no ORDER BY marker either.
enum class WhereMarkerRule { AddWhenWhereMarkerMissing, AddWhenOrderByMarkerMissing };

enum class SortDirection { Unspecified, Ascending, Descending };

// The statement ordered by the clicked column's field: everything from the
// last ORDER BY marker on is replaced by the marker and
// `ORDER BY "field"` (followed by ASC or DESC when a direction is given).
QStringList orderByTitle(const QStringList& lines, const QString& fieldName, WhereMarkerRule rule,
                         SortDirection direction = SortDirection::Unspecified);

} // namespace pcp::db
