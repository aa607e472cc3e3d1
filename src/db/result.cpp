#include "result.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTimeZone>
#include <charconv>
#include <cstdlib>

namespace pcp::db {

namespace {

// Reads `count` digits at `text`, advancing it; -1 when a character is not a digit.
int readDigits(const char*& text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i, ++text) {
        if (*text < '0' || *text > '9')
            return -1;
        value = value * 10 + (*text - '0');
    }
    return value;
}

// The server's ISO output: yyyy-mm-dd.
QDate parseDate(const char*& text)
{
    const int year = readDigits(text, 4);
    if (*text++ != '-')
        return {};
    const int month = readDigits(text, 2);
    if (*text++ != '-')
        return {};
    const int day = readDigits(text, 2);
    return QDate(year, month, day);
}

// The workstation's zone, looked up once.
const QTimeZone& localZone()
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone;
}

// A wall-clock time of the workstation's zone. Asking the zone for every
// value (or building Qt::LocalTime values, which asks the C library) makes
// reading a large result several times slower, so the offset of each hour is
// looked up once; an hour holding a zone transition is resolved value by value.
QDateTime localDateTime(const QDate& date, const QTime& time)
{
    thread_local QHash<qint64, int> offsetByHour;
    const qint64 hourKey = date.toJulianDay() * 24 + time.hour();
    auto known = offsetByHour.constFind(hourKey);
    if (known == offsetByHour.constEnd()) {
        const int start = QDateTime(date, QTime(time.hour(), 0), localZone()).offsetFromUtc();
        const int end = QDateTime(date, QTime(time.hour(), 59, 59, 999), localZone()).offsetFromUtc();
        if (start != end)
            return localDateTime(date, time);
        if (offsetByHour.size() > 100000)
            offsetByHour.clear();
        known = offsetByHour.insert(hourKey, start);
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, known.value());
}

// yyyy-mm-dd hh:mm:ss[.ffffff][+hh[:mm]]. A time zone offset (timestamptz)
// is honoured and the value shown in local time; a timestamp without one is
// taken as the local wall clock as it stands.
QDateTime parseDateTime(const char* text)
{
    const QDate date = parseDate(text);
    if (!date.isValid() || *text++ != ' ')
        return {};
    const int hour = readDigits(text, 2);
    ++text;
    const int minute = readDigits(text, 2);
    ++text;
    const int second = readDigits(text, 2);
    int msec = 0;
    if (*text == '.') {
        ++text;
        int scale = 100;
        for (; *text >= '0' && *text <= '9'; ++text, scale /= 10)
            msec += (*text - '0') * scale;
    }
    const QTime time(hour, minute, second, msec);
    if (*text != '+' && *text != '-')
        return localDateTime(date, time);
    const int sign = *text++ == '-' ? -1 : 1;
    int offset = readDigits(text, 2) * 3600;
    if (*text == ':') {
        ++text;
        offset += readDigits(text, 2) * 60;
    }
    const QDateTime instant(date, time, Qt::OffsetFromUTC, sign * offset);
    const QDateTime local = instant.toTimeZone(localZone());
    return localDateTime(local.date(), local.time());
}

QByteArray parseBytea(const char* text, int length)
{
    if (length >= 2 && text[0] == '\\' && text[1] == 'x')
        return QByteArray::fromHex(QByteArray::fromRawData(text + 2, length - 2));
    // The older escape format, when the session asks for it.
    size_t size = 0;
    unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
    QByteArray value(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    PQfreemem(bytes);
    return value;
}

} // namespace

Result::Rows::Rows(PGresult* adopted)
    : result(adopted)
{
    const int columns = PQnfields(result);
    types.reserve(columns);
    names.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        types.push_back(fieldTypeForOid(PQftype(result, column)));
        names.push_back(QString::fromUtf8(PQfname(result, column)));
    }
}

Result::Rows::~Rows()
{
    PQclear(result);
}

Result::Result(PGresult* adopted)
    : rows_(std::make_shared<const Rows>(adopted))
{
}

int Result::rowCount() const
{
    return rows_ ? PQntuples(rows_->result) : 0;
}

int Result::columnCount() const
{
    return rows_ ? static_cast<int>(rows_->types.size()) : 0;
}

QString Result::columnName(int column) const
{
    return rows_->names[column];
}

int Result::columnIndex(const QString& name) const
{
    for (int column = 0; column < columnCount(); ++column) {
        if (rows_->names[column].compare(name, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

FieldType Result::columnType(int column) const
{
    return rows_->types[column];
}

Oid Result::columnOid(int column) const
{
    return PQftype(rows_->result, column);
}

bool Result::isNull(int row, int column) const
{
    return PQgetisnull(rows_->result, row, column);
}

QVariant Result::value(int row, int column) const
{
    PGresult* result = rows_->result;
    if (PQgetisnull(result, row, column))
        return {};
    const char* text = PQgetvalue(result, row, column);
    const int length = PQgetlength(result, row, column);
    switch (rows_->types[column]) {
    case FieldType::Integer: {
        qlonglong number = 0;
        std::from_chars(text, text + length, number);
        return number;
    }
    case FieldType::Numeric: {
        double number = 0;
        std::from_chars(text, text + length, number);
        return number;
    }
    case FieldType::DateTime:
        return parseDateTime(text);
    case FieldType::Date:
        return parseDate(text);
    case FieldType::Bytes:
        return parseBytea(text, length);
    case FieldType::Boolean:
        return *text == 't';
    case FieldType::Text:
        break;
    }
    return QString::fromUtf8(text, length);
}

const char* Result::rawValue(int row, int column) const
{
    return PQgetvalue(rows_->result, row, column);
}

int Result::rowsAffected() const
{
    return rows_ ? std::atoi(PQcmdTuples(rows_->result)) : 0;
}

} // namespace pcp::db
