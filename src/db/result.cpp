/*
 * Holds a libpq result and converts its cells on demand. Rows takes over the PGresult, works out
 * column types and names once, and is shared by all copies of a Result; value() picks the
 * conversion by the stored column type. A default Result holds nothing: the counts answer 0 and
 * columnIndex -1, but the other readers need a real result and indexes in range.
 */
#include "result.h"

#include "decimal.h"
#include "server_date_text.h"

#include <QByteArray>
#include <charconv>
#include <cstdlib>

namespace pcp::db {

namespace {

QByteArray parseBytea(const char* text, int length)
{
    // "\x4142" gives the two bytes "AB". The raw view copies nothing and is needed only while
    // fromHex decodes it.
    if (length >= 2 && text[0] == '\\' && text[1] == 'x')
        return QByteArray::fromHex(QByteArray::fromRawData(text + 2, length - 2));
    // The older escape format, when the session asks for it.
    size_t size = 0;
    unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
    // The bytes are copied before libpq's buffer is freed.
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
    // Runs when the last Result sharing these rows goes, so pointers from rawValue() and handle()
    // end here.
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
        // When two columns share a name, the first one is found.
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
    // Asked first because libpq gives an empty string for NULL, which would pass for an empty
    // text.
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
        // The exact reading comes first, since a binary double cannot hold a value such as 0.1
        // exactly.
        if (std::optional<Decimal> exact = Decimal::parse(QString::fromLatin1(text, length)))
            return QVariant::fromValue(*exact);
        // Floating-point columns may answer in exponent notation ("1e+20").
        double number = 0;
        std::from_chars(text, text + length, number);
        return QVariant::fromValue(Decimal::fromDouble(number).value_or(Decimal()));
    }
    case FieldType::DateTime:
        return dateTimeFromServerText(text);
    case FieldType::Date:
        return dateFromServerText(text);
    case FieldType::Bytes:
        return parseBytea(text, length);
    case FieldType::Boolean:
        // The server writes booleans as "t" or "f".
        return *text == 't';
    case FieldType::Text:
        break;
    }
    return QString::fromUtf8(text, length);
}

const char* Result::rawValue(int row, int column) const
{
    // Points into libpq's buffer without a copy; NULL reads as an empty string, so isNull() must
    // tell them apart.
    return PQgetvalue(rows_->result, row, column);
}

int Result::rowsAffected() const
{
    // libpq gives the count as text, empty for commands without one, which atoi reads as 0.
    return rows_ ? std::atoi(PQcmdTuples(rows_->result)) : 0;
}

} // namespace pcp::db
