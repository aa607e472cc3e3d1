#include "field_value.h"

#include "database_error.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace pcp::db {

namespace {

const QLocale& brazilianLocale()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

// The same without thousands separators.
const QLocale& ungroupedLocale()
{
    static const QLocale locale = [] {
        QLocale ungrouped = brazilianLocale();
        ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
        return ungrouped;
    }();
    return locale;
}

[[noreturn]] void invalidValue(const QVariant& value, const QString& kind, const QString& fieldName)
{
    throw DatabaseError(QStringLiteral("'%1' não é um valor %2 válido para o campo %3")
                            .arg(value.toString(), kind, fieldName));
}

QString plainNumberText(double number, const QString& format)
{
    const QLocale& locale = brazilianLocale();
    const qsizetype point = format.indexOf(u'.');
    const QString decimals = point < 0 ? QString() : format.mid(point + 1);
    const int fixed = int(decimals.count(u'0'));
    const int optional = int(decimals.count(u'#'));
    const QLocale& formatting = format.contains(u',') ? locale : ungroupedLocale();
    QString text = formatting.toString(number, 'f', fixed + optional);
    if (optional > 0) {
        const QChar decimalPoint = locale.decimalPoint().front();
        qsizetype keep = text.size();
        for (int i = 0; i < optional && text[keep - 1] == u'0'; ++i)
            --keep;
        if (text[keep - 1] == decimalPoint)
            --keep;
        text.truncate(keep);
    }
    return text;
}

// Text around the digits of a format ("Total:,0") prints as written; quotes
// around it are dropped.
QString literalText(QString text)
{
    text.remove(u'"');
    text.remove(u'\'');
    return text;
}

QString numberText(double number, QString format)
{
    // Compiled once: this runs for every formatted cell a grid or report shows.
    static const QRegularExpression digitPart(QStringLiteral("[#0.,]"));
    const qsizetype first = format.indexOf(digitPart);
    const qsizetype last = format.lastIndexOf(digitPart);
    QString prefix;
    QString suffix;
    if (first > 0 || (last >= 0 && last < format.size() - 1)) {
        prefix = literalText(format.left(first));
        suffix = literalText(format.mid(last + 1));
        format = format.mid(first, last - first + 1);
    }
    return prefix + plainNumberText(number, format) + suffix;
}

} // namespace

QVariant toFieldType(const QVariant& value, FieldType type, const QString& fieldName)
{
    if (value.isNull())
        return {};
    if (type != FieldType::Text && value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return {};
    QVariant converted = value;
    switch (type) {
    case FieldType::Text:
        return value.toString();
    case FieldType::Integer:
        if (!converted.convert(QMetaType::fromType<qlonglong>()))
            invalidValue(value, QStringLiteral("inteiro"), fieldName);
        return converted;
    case FieldType::Numeric:
        if (!converted.convert(QMetaType::fromType<double>()))
            invalidValue(value, QStringLiteral("numérico"), fieldName);
        return converted;
    case FieldType::DateTime:
        if (value.typeId() == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        if (!converted.convert(QMetaType::fromType<QDateTime>()) || !converted.toDateTime().isValid())
            invalidValue(value, QStringLiteral("de data e hora"), fieldName);
        return converted;
    case FieldType::Date:
        if (!converted.convert(QMetaType::fromType<QDate>()) || !converted.toDate().isValid())
            invalidValue(value, QStringLiteral("de data"), fieldName);
        return converted;
    case FieldType::Bytes:
        return value.toByteArray();
    case FieldType::Boolean:
        if (!converted.convert(QMetaType::fromType<bool>()))
            invalidValue(value, QStringLiteral("lógico"), fieldName);
        return converted;
    }
    return converted;
}

QString displayText(const QVariant& value, FieldType type, const QString& format)
{
    if (value.isNull())
        return {};
    switch (type) {
    case FieldType::Integer:
        return format.isEmpty() ? QString::number(value.toLongLong())
                                : numberText(value.toDouble(), format);
    case FieldType::Numeric:
        if (format.isEmpty())
            return ungroupedLocale().toString(value.toDouble(), 'g', 15);
        return numberText(value.toDouble(), format);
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
    return value.toString();
}

} // namespace pcp::db
