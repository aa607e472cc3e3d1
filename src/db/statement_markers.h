#pragma once

#include <QString>
#include <QStringList>

namespace pcp::db {

// Comment lines that mark where list and lookup statements may be rewritten
// at run time: the WHERE block and the ORDER BY block that follows it.
inline const QString whereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString orderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// Index of the last line containing `marker`, or -1 when no line does.
qsizetype lastMarkerLine(const QStringList& lines, const QString& marker);

} // namespace pcp::db
