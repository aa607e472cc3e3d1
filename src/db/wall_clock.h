#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace pcp::db {

// Timestamps without a time zone are wall-clock values: the digits on the
// plant's clock, not instants. They travel as QDateTime in Qt::UTC, which has
// no daylight-saving gaps or repeats, so no value is ever moved by the
// workstation's zone; compare them only with other wall-clock values.
QDateTime wallClock(const QDate& date, const QTime& time = QTime(0, 0));
// The same digits as `value` shows, whatever its time spec.
QDateTime wallClockOf(const QDateTime& value);
// The workstation's clock now, as a wall-clock value.
QDateTime workstationWallClock();
// ISO text ("yyyy-MM-dd", optionally followed by 'T' or a blank and
// "hh:mm[:ss[.zzz]]") read field by field, so that a midnight the
// workstation's zone skips stays midnight; invalid for any other text.
QDateTime wallClockFromText(const QString& text);

} // namespace pcp::db
