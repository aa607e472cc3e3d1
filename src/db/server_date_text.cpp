/*
 * Converts dates and date-times between the server's ISO text and Qt's types. Reading moves one
 * pointer through the text, each helper leaving it after what it read, so the fields must be read
 * in order. A text that gives no valid date or time ends in unreadable(), which reports it whole.
 * Writing builds the same form from the value's own digits.
 */
#include "server_date_text.h"

#include "database_error.h"
#include "wall_clock.h"

#include <QTimeZone>
#include <cstring>

namespace pcp::db {

namespace {

// Reads at least `minimum` digits at `text`, advancing it; -1 when there are fewer.
qint64 readDigits(const char*& text, int minimum, int maximum)
{
    qint64 value = 0;
    int count = 0;
    for (; count < maximum && *text >= '0' && *text <= '9'; ++count, ++text)
        value = value * 10 + (*text - '0');
    // The -1 makes the QDate or QTime built from it invalid, so a short field is caught by the
    // isValid() check.
    return count < minimum ? -1 : value;
}

[[noreturn]] void unreadable(const char* text)
{
    throw DatabaseError(QStringLiteral("A data '%1' enviada pelo servidor não pode ser lida pelo sistema.")
                            .arg(QString::fromUtf8(text)));
}

bool endsWithEra(const char* text)
{
    const size_t length = std::strlen(text);
    // The era stands at the very end, after any time and offset, but is needed as soon as the year
    // is read.
    return length > 3 && std::strcmp(text + length - 3, " BC") == 0;
}

// yyyy-mm-dd with four or more year digits; `beforeChrist` turns year y into QDate's -y.
QDate readDate(const char*& text, bool beforeChrist)
{
    // Nine digits at most keep the year within an int. Text such as "infinity" has no digits and
    // fails here.
    const qint64 year = readDigits(text, 4, 9);
    if (year < 1 || *text++ != '-')
        return {};
    const qint64 month = readDigits(text, 2, 2);
    if (*text++ != '-')
        return {};
    const qint64 day = readDigits(text, 2, 2);
    // "0044-03-15 BC" becomes QDate(-44, 3, 15).
    return QDate(int(beforeChrist ? -year : year), int(month), int(day));
}

QByteArray yearMonthDay(const QDate& date)
{
    const int year = date.year();
    // Year -44 is written "0044"; the callers add the era, which must follow the time.
    const QByteArray text = QByteArray::number(year < 0 ? -year : year).rightJustified(4, '0') + '-'
                            + QByteArray::number(date.month()).rightJustified(2, '0') + '-'
                            + QByteArray::number(date.day()).rightJustified(2, '0');
    return text;
}

} // namespace

QDate dateFromServerText(const char* text)
{
    const char* start = text;
    const QDate date = readDate(text, endsWithEra(start));
    if (!date.isValid())
        unreadable(start);
    return date;
}

QDateTime dateTimeFromServerText(const char* text)
{
    const char* start = text;
    const bool beforeChrist = endsWithEra(start);
    const QDate date = readDate(text, beforeChrist);
    if (!date.isValid() || *text++ != ' ')
        unreadable(start);
    const qint64 hour = readDigits(text, 2, 2);
    const bool minuteSeparator = *text++ == ':';
    const qint64 minute = readDigits(text, 2, 2);
    const bool secondSeparator = *text++ == ':';
    const qint64 second = readDigits(text, 2, 2);
    int msec = 0;
    if (*text == '.') {
        ++text;
        int scale = 100;
        // The scale goes 100, 10, 1, 0: ".5" gives 500 and ".123456" gives 123, further digits
        // adding nothing.
        for (; *text >= '0' && *text <= '9'; ++text, scale /= 10)
            msec += (*text - '0') * scale;
    }
    // 24:00:00 is the server's end of day; QTime has no such time.
    const QTime time(int(hour), int(minute), int(second), msec);
    if (!minuteSeparator || !secondSeparator || !time.isValid())
        unreadable(start);
    // Without an offset the digits are kept as they stand, with no conversion.
    if (*text != '+' && *text != '-')
        return wallClock(date, time);
    const int sign = *text++ == '-' ? -1 : 1;
    qint64 offset = readDigits(text, 2, 2) * 3600;
    // Minutes and then seconds of the offset are optional: "+05:30:15" gives 18000 + 1800 + 15 =
    // 19815 seconds.
    for (int unit = 60; unit >= 1 && *text == ':'; unit /= 60) {
        ++text;
        offset += readDigits(text, 2, 2) * unit;
    }
    // The offset fixes the instant, which is then shown in this machine's local time; "-03" is
    // -10800 seconds.
    const QDateTime instant(date, time, Qt::OffsetFromUTC, int(sign * offset));
    return wallClockOf(instant.toLocalTime());
}

QByteArray serverTextOf(const QDate& date)
{
    QByteArray text = yearMonthDay(date);
    if (date.year() < 0)
        text += " BC";
    return text;
}

QByteArray serverTextOf(const QDateTime& value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    QByteArray text = yearMonthDay(date) + ' ' + time.toString(QStringLiteral("HH:mm:ss")).toLatin1();
    // Padded to three digits, so 5 ms is ".005" and not ".5"; whole seconds get no fraction.
    if (time.msec() != 0)
        text += '.' + QByteArray::number(time.msec()).rightJustified(3, '0');
    if (date.year() < 0)
        text += " BC";
    return text;
}

} // namespace pcp::db
