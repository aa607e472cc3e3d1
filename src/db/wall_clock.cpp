#include "wall_clock.h"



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

} // namespace pcp::db
