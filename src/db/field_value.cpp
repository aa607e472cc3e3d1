/*
 * Converts values on their way into a field and formats them on their way to the screen.
 * toFieldType brings whatever code or a control supplies to one representation per kind, or throws
 * an error naming the field, and sameFieldValue builds on that uniformity. displayText goes the
 * other way and writes numbers in pt-BR notation. Numbers are formatted through Decimal, so their
 * digits are not disturbed by binary rounding.
 */
#include "field_value.h"

#include "database_error.h"
#include "decimal.h"
#include "wall_clock.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace pcp::db {

namespace {

// `kind` is a Portuguese phrase that follows "valor", which is why some callers pass it with "de".
// Since this never returns, callers may use the checked value right after the call.
[[noreturn]] void invalidValue(const QVariant& value, const QString& kind, const QString& fieldName)
{
    // The arg() call with several texts fills the markers in one pass, so a value that itself
    // contains "%2" is shown as typed.
    throw DatabaseError(QStringLiteral("'%1' não é um valor %2 válido para o campo %3")
                            .arg(value.toString(), kind, fieldName));
}

bool isWholeNumberType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// The exact number a value states; nullopt when it states none.
std::optional<Decimal> decimalOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>();
    // An unsigned 64-bit value goes through text because its upper half does not fit the qint64
    // that fromInteger takes.
    if (isWholeNumberType(value))
        return value.typeId() == QMetaType::ULongLong ? Decimal::parse(QString::number(value.toULongLong()))
                                                      : Decimal::fromInteger(value.toLongLong());
    switch (value.typeId()) {
    case QMetaType::Bool:
        return Decimal::fromInteger(value.toBool() ? 1 : 0);
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(value.toDouble());
    case QMetaType::QString:
        // Text must use a decimal point and no grouping: "1234.5" is read, "1.234,50" is not.
        return Decimal::parse(value.toString().trimmed());
    default:
        return std::nullopt;
    }
}

// Digits grouped in thousands with dots, as the plant writes them.
QString groupedThousands(const QString& digits)
{
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A dot goes in wherever a multiple of three digits remains: "1234567" gets one before
        // index 1 and index 4, giving "1.234.567". Index 0 is left out so that "123" gets no
        // leading dot.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u'.';
        grouped += digits[i];
    }
    return grouped;
}

// "-1234.50" in pt-BR notation, grouped or not.
QString brazilianNotation(const QString& plain, bool grouped)
{
    // The sign comes off first, or it would be counted as a digit when grouping. "-1234.50"
    // grouped becomes "-1.234,50".
    const bool negative = plain.startsWith(u'-');
    const QString unsignedText = negative ? plain.mid(1) : plain;
    const qsizetype point = unsignedText.indexOf(u'.');
    const QString integer = point < 0 ? unsignedText : unsignedText.left(point);
    QString text = negative ? QStringLiteral("-") : QString();
    text += grouped ? groupedThousands(integer) : integer;
    if (point >= 0)
        text += u',' + unsignedText.mid(point + 1);
    return text;
}

// Drops up to `count` trailing fraction zeros, and the point when none is left.
QString withoutTrailingZeros(QString plain, qsizetype count)
{
    // Without a point the trailing zeros belong to the integer, and "100" must stay as it is.
    if (!plain.contains(u'.'))
        return plain;
    // The limit protects the fixed decimals: "2.000" with a count of 2 stops at "2.0".
    while (count-- > 0 && plain.endsWith(u'0'))
        plain.chop(1);
    if (plain.endsWith(u'.'))
        plain.chop(1);
    return plain;
}

QString plainNumberText(const Decimal& number, const QString& format)
{
    // Only what follows the point sets the decimals; zeros and "#" before it do not pad. For
    // ",0.0##" there is one fixed and two optional places, so 1.5 is rounded to "1.500" and shown
    // as "1,5".
    const qsizetype point = format.indexOf(u'.');
    const QString decimals = point < 0 ? QString() : format.mid(point + 1);
    const int fixed = int(decimals.count(u'0'));
    const int optional = int(decimals.count(u'#'));
    const QString rounded = withoutTrailingZeros(number.toFixed(fixed + optional), optional);
    return brazilianNotation(rounded, format.contains(u','));
}

// Text around the digits of a format ("Total:,0") prints as written; quotes
// around it are dropped.
QString literalText(QString text)
{
    text.remove(u'"');
    text.remove(u'\'');
    return text;
}

QString numberText(const Decimal& number, QString format)
{
    // Compiled once: this runs for every formatted cell a grid or report shows.
    static const QRegularExpression digitPart(QStringLiteral("[#0.,]"));
    const qsizetype first = format.indexOf(digitPart);
    const qsizetype last = format.lastIndexOf(digitPart);
    QString prefix;
    QString suffix;
    // For "Total:,0" the digit part spans indexes 6 to 7, so "Total:" becomes the prefix and ",0"
    // the format; 1234.5 then prints as "Total:1.235".
    if (first > 0 || (last >= 0 && last < format.size() - 1)) {
        prefix = literalText(format.left(first));
        suffix = literalText(format.mid(last + 1));
        format = format.mid(first, last - first + 1);
    }
    return prefix + plainNumberText(number, format) + suffix;
}

QVariant toInteger(const QVariant& value, const QString& fieldName)
{
    // Signed and narrower types always fit 64 bits. An unsigned 64-bit value takes the path below,
    // which refuses it when it is too large.
    if (isWholeNumberType(value) && value.typeId() != QMetaType::ULongLong)
        return value.toLongLong();
    const std::optional<Decimal> number = decimalOf(value);
    // "12.00" is accepted as 12, but "12.5" is refused instead of being rounded.
    const std::optional<qint64> whole = number ? number->toInteger() : std::nullopt;
    if (!whole)
        invalidValue(value, QStringLiteral("inteiro"), fieldName);
    return qlonglong(*whole);
}

QVariant toDateTime(const QVariant& value, const QString& fieldName)
{
    if (value.typeId() == QMetaType::QDate && value.toDate().isValid())
        return wallClock(value.toDate());
    // Qt reads text without a zone as the workstation's local time, which
    // moves a midnight that daylight saving skips.
    if (value.typeId() == QMetaType::QString) {
        const QDateTime typed = wallClockFromText(value.toString().trimmed());
        if (typed.isValid())
            return typed;
    }
    // convert() changes the variant in place, so it works on a copy and the error message can
    // still show the original. Text that wallClockFromText did not read gets its second chance
    // here.
    QVariant converted = value;
    if (!converted.convert(QMetaType::fromType<QDateTime>()) || !converted.toDateTime().isValid())
        invalidValue(value, QStringLiteral("de data e hora"), fieldName);
    return wallClockOf(converted.toDateTime());
}

} // namespace

QVariant toFieldType(const QVariant& value, FieldType type, const QString& fieldName)
{
    if (value.isNull())
        return {};
    // In Qt 6 a variant holding an empty or null QString is not null itself, so the test above
    // does not catch it.
    if (type != FieldType::Text && value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return {};
    QVariant converted = value;
    switch (type) {
    case FieldType::Text:
        return value.toString();
    case FieldType::Integer:
        return toInteger(value, fieldName);
    case FieldType::Numeric: {
        // What a field is given is a quantity: the server's NaN and infinities are none.
        const std::optional<Decimal> number = decimalOf(value);
        // Decimal::parse accepts "NaN" and the infinities, so a successful parse does not prove
        // the number finite.
        if (!number || !number->isFinite())
            invalidValue(value, QStringLiteral("numérico"), fieldName);
        return QVariant::fromValue(*number);
    }
    case FieldType::DateTime:
        return toDateTime(value, fieldName);
    case FieldType::Date:
        // QVariant reads text as a date only in ISO form (yyyy-MM-dd). A date-time is cut to its
        // date.
        if (!converted.convert(QMetaType::fromType<QDate>()) || !converted.toDate().isValid())
            invalidValue(value, QStringLiteral("de data"), fieldName);
        return converted;
    case FieldType::Bytes:
        return value.toByteArray();
    case FieldType::Boolean:
        // QVariant takes "0" and "false" as false and other non-empty text as true, so only types
        // with no conversion to bool are refused here. A Decimal uses the conversion it registers
        // with Qt.
        if (!converted.convert(QMetaType::fromType<bool>()))
            invalidValue(value, QStringLiteral("lógico"), fieldName);
        return converted;
    }
    return converted;
}

bool isNumberValue(const QVariant& value)
{
    return isWholeNumberType(value) || value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float
           || value.metaType() == QMetaType::fromType<Decimal>();
}

bool sameFieldValue(const QVariant& a, const QVariant& b)
{
    // Null and an empty text are different values here, so changing one into the other counts as a
    // change.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    // Two Decimals compare through their own numeric equality. A text and a Decimal are never
    // equal, so both sides should have passed through toFieldType.
    return a == b;
}

QString displayText(const QVariant& value, FieldType type, const QString& format)
{
    if (value.isNull())
        return {};
    switch (type) {
    case FieldType::Integer:
    case FieldType::Numeric: {
        const std::optional<Decimal> number = decimalOf(value);
        if (!number)
            return value.toString();
        // Without a format the number's own digits are shown ungrouped, less the trailing fraction
        // zeros: "1234.50" gives "1234,5". The text's length as count means no limit.
        if (format.isEmpty())
            return brazilianNotation(withoutTrailingZeros(number->text(), number->text().size()), false);
        return numberText(*number, format);
    }
    case FieldType::Date:
        return value.toDate().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : format);
    case FieldType::DateTime:
        return value.toDateTime().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm:ss")
                                                            : format);
    case FieldType::Text:
    case FieldType::Bytes:
    case FieldType::Boolean:
        break;
    }
    // These kinds ignore the format; a boolean shows as "true" or "false".
    return value.toString();
}

} // namespace pcp::db
