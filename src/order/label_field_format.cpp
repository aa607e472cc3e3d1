/*
 * Turns one value into the text printed for it on a label. labelFieldText picks the formatter by
 * column type, then pads or cuts the result to the field's width. Numbers are split at the decimal
 * mark: integerText lays the integer digits over the mask from the right, while the decimals are
 * fixed to the mask's places. Dates are read from left to right, token by token. A mask that
 * cannot be read ends in LabelFormatError through refuseMask, whichever formatter meets it.
 */
#include "label_field_format.h"

#include "db/wall_clock.h"

#include <QStringList>

#include <algorithm>

namespace pcp::order {
namespace {

bool isDigitElement(QChar element)
{
    return element == QLatin1Char('9') || element == QLatin1Char('0');
}

bool isGroupElement(QChar element)
{
    return element.toUpper() == QLatin1Char('G') || element == QLatin1Char(',');
}

bool isDecimalElement(QChar element)
{
    return element.toUpper() == QLatin1Char('D') || element == QLatin1Char('.');
}

QChar printedSeparator(QChar element)
{
    // The plant's convention: decimal comma and group point; a literal comma
    // or point in the mask prints as written.
    switch (element.toUpper().unicode()) {
    case 'D':
        return QLatin1Char(',');
    case 'G':
        return QLatin1Char('.');
    default:
        return element;
    }
}

[[noreturn]] void refuseMask(const QString& mask)
{
    throw LabelFormatError("unreadable format mask: " + mask.toStdString());
}

// The integer digits laid over the mask's integer elements, right to left.
QString integerText(const QString& digits, const QString& elements)
{
    // From the first '0' of the mask rightwards every digit place prints, with a zero where the
    // number has no digit left; -1 when the mask has no '0'.
    const qsizetype zeroFrom = elements.indexOf(QLatin1Char('0'));
    // A separator prints only if something will stand to its left: a digit still to place or a
    // zero the mask forces.
    const auto printsLeftOf = [&](qsizetype position, qsizetype digitsLeft) {
        return digitsLeft > 0 || (zeroFrom >= 0 && zeroFrom < position);
    };
    QString text;
    qsizetype digitsLeft = digits.size();
    // With "9G999G990", the digits 1234567 give "1.234.567", 45 gives "45" and no digits give "0".
    // With "0G000", the digit 7 gives "0.007".
    for (qsizetype position = elements.size() - 1; position >= 0; --position) {
        const QChar element = elements.at(position);
        if (isDigitElement(element)) {
            if (digitsLeft > 0)
                text.prepend(digits.at(--digitsLeft));
            else if (zeroFrom >= 0 && position >= zeroFrom)
                text.prepend(QLatin1Char('0'));
            else
                break;
        } else if (printsLeftOf(position, digitsLeft)) {
            text.prepend(printedSeparator(element));
        } else {
            break;
        }
    }
    return text;
}

} // namespace

QString formatLabelNumber(const db::Decimal& number, const QString& mask)
{
    QString elements = mask;
    const bool fillMode = elements.startsWith(QLatin1String("FM"), Qt::CaseInsensitive);
    if (fillMode)
        elements.remove(0, 2);
    // A mask of "FM" alone is empty by now and gives the plain number as well.
    if (elements.isEmpty())
        return number.toString().replace(QLatin1Char('.'), QLatin1Char(','));

    qsizetype decimalAt = -1;
    // One decimal mark is accepted, and after it digits only. "9,999.99" is readable, while
    // "9.999,99" is refused: its point is taken as the decimal mark and a comma may not follow it.
    for (qsizetype position = 0; position < elements.size(); ++position) {
        const QChar element = elements.at(position);
        if (isDecimalElement(element) && decimalAt < 0)
            decimalAt = position;
        else if (!isDigitElement(element) && !(isGroupElement(element) && decimalAt < 0))
            refuseMask(mask);
    }
    const QString integerElements = decimalAt < 0 ? elements : elements.left(decimalAt);
    const QString decimalElements = decimalAt < 0 ? QString() : elements.mid(decimalAt + 1);

    QString fixed = number.toFixed(int(decimalElements.size()));
    bool negative = fixed.startsWith(QLatin1Char('-'));
    if (negative)
        fixed.remove(0, 1);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString integerDigits = point < 0 ? fixed : fixed.left(point);
    QString decimalDigits = point < 0 ? QString() : fixed.mid(point + 1);
    // A lone zero counts as no digit, so it shows only where the mask has a '0': 0.5 is "0,50"
    // with "990D00" and ",50" with "999D00".
    if (integerDigits == QLatin1String("0"))
        integerDigits.clear();
    // The minus goes when every digit left is zero, so -0.004 at two decimals prints as zero
    // without a sign.
    negative = negative && (!integerDigits.isEmpty() || decimalDigits.count(QLatin1Char('0')) != decimalDigits.size());

    const qsizetype digitPositions = std::count_if(integerElements.begin(), integerElements.end(), isDigitElement);
    // Only digit places count here, not separators: 12345 does not fit the four places of "9G999"
    // and prints six '#', one more than the mask is long.
    if (integerDigits.size() > digitPositions)
        return QString(elements.size() + 1, QLatin1Char('#'));

    // Only zeros standing on a '9' go, from the right: 1.50 with "FM990D99" becomes "1,5", and
    // 1.00 with "FM990D09" keeps one zero as "1,0".
    if (fillMode)
        while (!decimalDigits.isEmpty() && decimalDigits.endsWith(QLatin1Char('0'))
               && decimalElements.at(decimalDigits.size() - 1) == QLatin1Char('9'))
            decimalDigits.chop(1);

    QString text = integerText(integerDigits, integerElements);
    // In fill mode the mark goes together with the last decimal, so 12 with "FM999D99" is "12" and
    // not "12,".
    if (decimalAt >= 0 && (!decimalDigits.isEmpty() || !fillMode))
        text += printedSeparator(elements.at(decimalAt)) + decimalDigits;
    // Zero under a mask of '9' places alone has produced nothing so far, for example with "999".
    if (text.isEmpty())
        text = QStringLiteral("0");
    return negative ? QLatin1Char('-') + text : text;
}

QString formatLabelDate(const QDateTime& wallClock, const QString& mask)
{
    const QDateTime moment = db::wallClockOf(wallClock);
    const QDate date = moment.date();
    const QTime time = moment.time();
    const auto padded = [](int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); };
    // Hours 0 and 12 both show as 12, and 15 shows as 3.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    // Longest first, so HH24 is not read as HH followed by 24.
    const struct {
        const char* token;
        QString text;
    } tokens[] = {{"YYYY", padded(date.year(), 4)},
                  {"HH24", padded(time.hour(), 2)},
                  {"HH12", padded(hour12, 2)},
                  {"YY", padded(date.year() % 100, 2)},
                  {"MM", padded(date.month(), 2)},
                  {"DD", padded(date.day(), 2)},
                  {"HH", padded(hour12, 2)},
                  {"MI", padded(time.minute(), 2)},
                  {"SS", padded(time.second(), 2)}};
    const QString punctuation = QStringLiteral("/-,.;: ");
    QString text;
    qsizetype position = 0;
    while (position < mask.size()) {
        const QChar next = mask.at(position);
        if (next == QLatin1Char('"')) {
            // Quoted text is copied as it stands, so HH24"h"MI at 14:07 gives "14h07". A quote
            // that is never closed is refused.
            const qsizetype closing = mask.indexOf(QLatin1Char('"'), position + 1);
            if (closing < 0)
                refuseMask(mask);
            text += mask.mid(position + 1, closing - position - 1);
            position = closing + 1;
            continue;
        }
        if (punctuation.contains(next)) {
            text += next;
            ++position;
            continue;
        }
        // The first entry that fits wins, which is why YYYY has to stand before YY in the table:
        // otherwise a four-letter year would print as two short ones.
        const auto* matched = std::find_if(std::begin(tokens), std::end(tokens), [&](const auto& token) {
            return mask.mid(position).startsWith(QLatin1String(token.token), Qt::CaseInsensitive);
        });
        if (matched == std::end(tokens))
            refuseMask(mask);
        text += matched->text;
        position += qsizetype(qstrlen(matched->token));
    }
    return text;
}

std::optional<QString> labelFieldText(const LabelField& field, const QVariant& value, db::FieldType type)
{
    const QString dateMask = field.format.isEmpty() ? QStringLiteral("DD/MM/YYYY") : field.format;
    QString text;
    if (!field.column) {
        text = field.content;
    } else if (!value.isNull()) {
        switch (type) {
        case db::FieldType::Integer:
            text = formatLabelNumber(db::Decimal::fromInteger(value.toLongLong()), field.format);
            break;
        case db::FieldType::Numeric:
            text = formatLabelNumber(value.value<db::Decimal>(), field.format);
            break;
        case db::FieldType::DateTime:
            text = formatLabelDate(value.toDateTime(), dateMask);
            break;
        case db::FieldType::Date:
            text = formatLabelDate(db::wallClock(value.toDate()), dateMask);
            break;
        case db::FieldType::Text:
            text = value.toString();
            break;
        case db::FieldType::Bytes:
        case db::FieldType::Boolean:
            return std::nullopt;
        }
    } else if (type == db::FieldType::Bytes || type == db::FieldType::Boolean) {
        return std::nullopt;
    }
    // Padding an empty value gives nothing, as the database's own padding does.
    if (text.isEmpty() || !field.width || *field.width <= 0)
        return QString();
    // At width 4, "AB" becomes "AB" and two blanks, and "ABCDE" becomes "ABCD". Numbers and dates
    // are cut from the right in the same way.
    return text.left(*field.width).leftJustified(*field.width, QLatin1Char(' '));
}

} // namespace pcp::order
