#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>

namespace pcp::db {

// Dates and timestamps in the server's ISO notation, for every year the
// server and QDate share: five-digit years ("12000-01-01") and years before
// Christ ("0044-03-15 BC", QDate's year -44) read and write back unchanged.
// Readers throw DatabaseError for what has no QDate counterpart
// ("infinity", "-infinity") or does not read.
QDate dateFromServerText(const char* text);
// A timestamp without zone as a wall-clock value; with a zone (timestamptz),
// the instant as the workstation's wall clock shows it.
QDateTime dateTimeFromServerText(const char* text);

QByteArray serverTextOf(const QDate& date);
// The value's own digits (no zone conversion), to the millisecond when it has any.
QByteArray serverTextOf(const QDateTime& value);

} // namespace pcp::db
