/*
 * Builds date-times that hold their digits in UTC, so the local zone never shifts them; the clock
 * reader and the text reader both end in the same two-argument builder.
 */
#include "wall_clock.h"

#include <QRegularExpression>

namespace pcp::db {

QDateTime wallClock(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC);
}

QDateTime wallClockOf(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    return wallClock(value.date(), value.time());
}

QDateTime workstationWallClock()
{
    return wallClockOf(QDateTime::currentDateTime());
}

QDateTime wallClockFromText(const QString& text)
{
    static const QRegularExpression iso(QStringLiteral(
        R"(^([0-9]{4,})-([0-9]{2})-([0-9]{2})(?:[T ]([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:\.([0-9]{1,3})[0-9]*)?)?)?$)"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return {};
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    // A fraction is padded to milliseconds, so .5 reads as 500; unmatched groups read as 0, giving
    // midnight for a date alone.
    const QTime time(number(4), number(5), number(6), match.captured(7).leftJustified(3, u'0').toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    return wallClock(date, time);
}

} // namespace pcp::db
