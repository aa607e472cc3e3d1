/*
 * Turns a list of values into the parallel arrays libpq takes. The constructor converts a value to
 * bytes, keeps them in storage_, and adds a pointer, a length and a format at the same index in
 * the other arrays. The pointers lead into storage_, so the object must live until libpq has read
 * them.
 */
#include "parameter_binding.h"

#include "decimal.h"
#include "server_date_text.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <charconv>
#include <cmath>
#include <optional>

namespace pcp::db {

namespace {

QByteArray doubleText(double value)
{
    // Beyond ±2^63 a whole double no longer fits a bigint.
    constexpr double integerLimit = 9223372036854775808.0;
    // 3.0 becomes "3" and 0.1 stays "0.1". The limit itself is excluded because 2^63 overflows
    // qint64; the finite test keeps infinity and NaN out of the cast.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < integerLimit)
        return QByteArray::number(static_cast<qint64>(value));
    // The longest shortest-form double takes 24 characters, as in -1.7976931348623157e+308, so 32
    // are enough.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QByteArray(buffer, end - buffer);
}

// The text the server reads for `value`; nothing for NULL.
std::optional<QByteArray> textFor(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QByteArray(value.toBool() ? "1" : "0");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return QByteArray::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return QByteArray::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return doubleText(value.toDouble());
    // An invalid date is no date at all.
    case QMetaType::QDateTime:
        if (!value.toDateTime().isValid())
            return std::nullopt;
        return serverTextOf(value.toDateTime());
    case QMetaType::QDate:
        if (!value.toDate().isValid())
            return std::nullopt;
        return serverTextOf(value.toDate());
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss")).toLatin1();
    default: {
        // Decimal's type id is known only at run time, so it cannot be a case label.
        if (value.metaType() == QMetaType::fromType<Decimal>())
            return value.value<Decimal>().text().toLatin1();
        // The text is not trimmed: a string of spaces is sent as it is.
        const QString text = value.toString();
        if (text.isEmpty())
            return std::nullopt;
        return text.toUtf8();
    }
    }
}

} // namespace

ParameterBinding::ParameterBinding(const QVariantList& values)
{
    const auto count = static_cast<size_t>(values.size());
    storage_.reserve(count);
    values_.reserve(count);
    lengths_.reserve(count);
    formats_.reserve(count);
    for (const QVariant& value : values) {
        std::optional<QByteArray> bytes;
        int format = 0;
        if (value.typeId() == QMetaType::QByteArray) {
            // A null array is NULL, but an empty one that is not null is sent as a bytea of length
            // zero.
            if (!value.toByteArray().isNull())
                bytes = value.toByteArray();
            format = 1;
        } else {
            bytes = textFor(value);
        }
        // NULL stores an empty array too, which keeps the indexes of the four vectors in step.
        storage_.push_back(bytes.value_or(QByteArray()));
        // The vector was reserved, so these pointers stay valid.
        values_.push_back(bytes ? storage_.back().constData() : nullptr);
        // libpq uses the length for binary values; a text value ends at its NUL.
        lengths_.push_back(static_cast<int>(storage_.back().size()));
        formats_.push_back(format);
    }
}

} // namespace pcp::db
