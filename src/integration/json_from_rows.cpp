/*
 * Converts query results to JSON, choosing each value's form by the column type the result
 * reports. rowArray builds on rowObject, applying it to every row with the same list of skipped
 * columns.
 */
#include "json_from_rows.h"

#include "db/decimal.h"
#include "db/result.h"

#include <QDate>
#include <QDateTime>

namespace pcp::integration {

JsonValue rowObject(const db::Result& rows, int row, const QStringList& skipped)
{
    JsonValue object = JsonValue::object();
    for (int column = 0; column < rows.columnCount(); ++column) {
        // Member names are lower case whatever case the query returns, so the document's keys do
        // not depend on it.
        const QString name = rows.columnName(column).toLower();
        if (skipped.contains(name, Qt::CaseInsensitive))
            continue;
        const QVariant value = rows.value(row, column);
        if (value.isNull()) {
            // A null column is kept as a JSON null, so a row's members do not vary with its data.
            object.insert(name, JsonValue());
            continue;
        }
        switch (rows.columnType(column)) {
        case db::FieldType::Integer:
            object.insert(name, value.toLongLong());
            break;
        case db::FieldType::Numeric:
            // Handed over as a Decimal, with no detour through double that could alter its digits.
            object.insert(name, JsonValue::number(value.value<db::Decimal>()));
            break;
        case db::FieldType::DateTime:
            // The text carries neither a time zone nor fractions of a second.
            object.insert(name, value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            break;
        case db::FieldType::Date:
            object.insert(name, value.toDate().toString(QStringLiteral("yyyy-MM-dd")));
            break;
        case db::FieldType::Boolean:
            object.insert(name, value.toBool());
            break;
        case db::FieldType::Text:
        case db::FieldType::Bytes:
            object.insert(name, value.toString());
            break;
        }
    }
    return object;
}

JsonValue rowArray(const db::Result& rows, const QStringList& skipped)
{
    JsonValue array = JsonValue::array();
    for (int row = 0; row < rows.rowCount(); ++row)
        array.append(rowObject(rows, row, skipped));
    // No rows give an empty array; callers that want the member left out check the row count
    // themselves.
    return array;
}

} // namespace pcp::integration
