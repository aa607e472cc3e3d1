/*
 * Converts between field values and the text of an edit, in both directions, switching on the
 * field's type. Typed text goes through the db parsers first, and their normalized text is then
 * turned into the typed value.
 */
#include "typed_text.h"

#include "db/decimal.h"
#include "db/field_value.h"
#include "db/user_value_parsing.h"
#include "db/wall_clock.h"

#include <QDateTime>

namespace pcp::framework {

QString editText(const QVariant& value, db::FieldType type)
{
    if (value.isNull())
        return {};
    switch (type) {
    case db::FieldType::Integer:
        return QString::number(value.toLongLong());
    case db::FieldType::Numeric:
        return db::displayText(value, type, QString());
    case db::FieldType::Date:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case db::FieldType::DateTime: {
        const QDateTime moment = value.toDateTime();
        // Midnight is shown as the date alone: 5 March 2024 00:00:00 gives "05/03/2024", while
        // 14:30 gives "05/03/2024 14:30:00".
        return moment.time() == QTime(0, 0) ? moment.toString(QStringLiteral("dd/MM/yyyy"))
                                            : moment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case db::FieldType::Text:
    case db::FieldType::Bytes:
    case db::FieldType::Boolean:
        break;
    }
    return value.toString();
}

std::optional<QVariant> valueFromTypedText(const QString& text, db::FieldType type)
{
    if (type == db::FieldType::Text)
        return QVariant(text);
    // Must come after the Text case, where blanks are kept as typed; for the other types, spaces
    // alone are null.
    if (text.trimmed().isEmpty())
        return QVariant();
    switch (type) {
    case db::FieldType::Integer:
    case db::FieldType::Numeric: {
        const std::optional<QString> number = db::numberFromUserText(text);
        if (!number)
            return std::nullopt;
        if (type == db::FieldType::Numeric)
            return QVariant::fromValue(*db::Decimal::parse(*number));
        // Fails for a number with a fraction or beyond 64 bits, so such text is no Integer value.
        bool ok = false;
        const qlonglong whole = number->toLongLong(&ok);
        return ok ? std::optional<QVariant>(whole) : std::nullopt;
    }
    case db::FieldType::Date:
    case db::FieldType::DateTime: {
        const std::optional<QString> timestamp = db::timestampFromUserText(text);
        if (!timestamp)
            return std::nullopt;
        // In "2024-03-05 14:30:00" the first 10 characters are the date and the time starts at
        // index 11. A Date field drops the time.
        const QDate date = QDate::fromString(timestamp->left(10), QStringLiteral("yyyy-MM-dd"));
        if (type == db::FieldType::Date)
            return QVariant(date);
        return QVariant(db::wallClock(date, QTime::fromString(timestamp->mid(11), QStringLiteral("HH:mm:ss"))));
    }
    case db::FieldType::Text:
    case db::FieldType::Bytes:
    case db::FieldType::Boolean:
        break;
    }
    return QVariant(text);
}

} // namespace pcp::framework
