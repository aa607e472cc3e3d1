/*
 * Parses, compares, rounds and converts decimal numbers held as text, working on the digits
 * themselves so that no precision is lost unless a double is asked for. Text from outside enters
 * through parse, and the other operations rely on the grammar it enforces. They test for the
 * special values first, because only finite text can be split by partsOf into sign, integer and
 * fraction. Both constructors also make sure that Qt knows the conversions out of a Decimal.
 */
#include "decimal.h"

#include <QByteArray>
#include <charconv>
#include <cmath>

namespace pcp::db {

namespace {

bool isSpecial(const QString& text)
{
    return text == QLatin1String("NaN") || text == QLatin1String("Infinity") || text == QLatin1String("-Infinity");
}

// A finite decimal split for comparison: sign, integer digits without leading
// zeros, fraction digits without trailing zeros; zero is never negative.
struct Parts {
    bool negative = false;
    QStringView integer;
    QStringView fraction;
};

// The views point into `text`, so the result must not outlive that string. "-007.50" gives
// negative, "7" and "5"; "-0.00" gives two empty views and no sign.
Parts partsOf(const QString& text)
{
    Parts parts;
    QStringView rest(text);
    if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
        parts.negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    const qsizetype point = rest.indexOf(u'.');
    parts.integer = point < 0 ? rest : rest.left(point);
    parts.fraction = point < 0 ? QStringView() : rest.mid(point + 1);
    while (!parts.integer.isEmpty() && parts.integer.front() == u'0')
        parts.integer = parts.integer.mid(1);
    while (!parts.fraction.isEmpty() && parts.fraction.back() == u'0')
        parts.fraction.chop(1);
    if (parts.integer.isEmpty() && parts.fraction.isEmpty())
        parts.negative = false;
    return parts;
}

// Relies on the zeros partsOf strips: a longer integer part is then the greater one, and equal
// lengths compare correctly as text. Fractions compare from the left, so "5" beats "45" just as
// 0.5 beats 0.45.
int compareMagnitude(const Parts& a, const Parts& b)
{
    if (a.integer.size() != b.integer.size())
        return a.integer.size() < b.integer.size() ? -1 : 1;
    if (const int integer = a.integer.compare(b.integer); integer != 0)
        return integer < 0 ? -1 : 1;
    const int fraction = a.fraction.compare(b.fraction);
    return fraction == 0 ? 0 : (fraction < 0 ? -1 : 1);
}

// NaN sorts after every number, as the server sorts it.
int specialRank(const QString& text)
{
    if (text == QLatin1String("-Infinity"))
        return -1;
    if (text == QLatin1String("Infinity"))
        return 1;
    if (text == QLatin1String("NaN"))
        return 2;
    return 0;
}

// Adds one unit in the last place of `digits` (all '0'-'9'), growing it when it carries out.
void incrementDigits(QString& digits)
{
    // "199" becomes "200" at the second digit from the right; "99" carries through to "00" and
    // leaves the loop to become "100".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return;
        }
        digits[i] = u'0';
    }
    digits.prepend(u'1');
}

// Decimal's conversions (to double, integers and text) known to Qt, so that
// QVariant::toDouble() and friends work on a Decimal whoever created it.
void registerConversions()
{
    // The static initialiser runs once, even with several threads, though every constructor call
    // comes through here. Qt warns when the same conversion is registered again.
    static const bool registered = [] {
        QMetaType::registerConverter<Decimal, double>(&Decimal::toDouble);
        QMetaType::registerConverter<Decimal, QString>(&Decimal::toString);
        // A value with a fraction has no exact integer, so it is rounded through double: "2.5"
        // gives 3.
        QMetaType::registerConverter<Decimal, qlonglong>([](const Decimal& value) {
            return value.toInteger().value_or(qRound64(value.toDouble()));
        });
        QMetaType::registerConverter<Decimal, int>([](const Decimal& value) {
            return int(value.toInteger().value_or(qRound64(value.toDouble())));
        });
        // Only zero is false. Fractions such as "0.5", numbers beyond 64 bits and the special
        // values have no integer and count as 1.
        QMetaType::registerConverter<Decimal, bool>([](const Decimal& value) { return value.toInteger().value_or(1) != 0; });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

Decimal::Decimal() : text_(QStringLiteral("0"))
{
    registerConversions();
}

Decimal::Decimal(QString text) : text_(std::move(text))
{
    registerConversions();
}

std::optional<Decimal> Decimal::parse(const QString& text)
{
    if (isSpecial(text))
        return Decimal(text);
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    // A digit on either side of the point is enough, so "5." and ".5" pass while "-" and "." fail
    // the count below. Exponents such as "1e5" are refused here.
    for (; i < text.size(); ++i) {
        if (text[i] >= u'0' && text[i] <= u'9')
            ++digits;
        else if (text[i] == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    return Decimal(text);
}

bool Decimal::isFinite() const
{
    return !isSpecial(text_);
}

Decimal Decimal::fromInteger(qint64 value)
{
    return Decimal(QString::number(value));
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Fixed notation keeps exponents out, which partsOf could not split. The longest such text of
    // a double stays below 350 characters, so the buffer holds it.
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    return Decimal(QString::fromLatin1(buffer, end - buffer));
}

double Decimal::toDouble() const
{
    if (isSpecial(text_))
        return text_ == QLatin1String("NaN") ? std::nan("") : (text_.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL);
    const QByteArray latin = text_.toLatin1();
    // std::from_chars accepts a leading minus but not a plus, which parse lets through.
    const char* begin = latin.constData() + (latin.startsWith('+') ? 1 : 0);
    double value = 0;
    std::from_chars(begin, latin.constData() + latin.size(), value);
    return value;
}

std::optional<qint64> Decimal::toInteger() const
{
    if (isSpecial(text_))
        return std::nullopt;
    const Parts parts = partsOf(text_);
    if (!parts.fraction.isEmpty())
        return std::nullopt;
    const QByteArray digits = (parts.negative ? QStringLiteral("-") : QString()).append(parts.integer).toLatin1();
    // Zero in any spelling has lost all its digits by now, and from_chars would report the empty
    // text as an error.
    if (parts.integer.isEmpty())
        return 0;
    qint64 value = 0;
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    // A number beyond 64 bits, such as "9223372036854775808", ends here.
    if (error != std::errc() || end != digits.constData() + digits.size())
        return std::nullopt;
    return value;
}

QString Decimal::toFixed(int decimals) const
{
    if (isSpecial(text_))
        return text_;
    const Parts parts = partsOf(text_);
    QString digits = parts.integer.isEmpty() ? QStringLiteral("0") : parts.integer.toString();
    QString fraction = parts.fraction.toString();
    // The first dropped digit decides alone, as a half already rounds up. The sign plays no part,
    // which makes the rounding go away from zero.
    const bool roundUp = fraction.size() > decimals && fraction[decimals] >= u'5';
    fraction = fraction.left(decimals).leftJustified(decimals, u'0');
    QString all = digits + fraction;
    if (roundUp)
        incrementDigits(all);
    // Splitting from the right leaves a carried digit in the integer part: "9.996" to two places
    // goes from "999" to "1000" and then "10.00".
    digits = all.left(all.size() - decimals);
    fraction = all.right(decimals);
    // A negative number rounded down to nothing loses its sign: "-0.004" to two places is "0.00".
    const bool zero = all.count(u'0') == all.size();
    QString result = (parts.negative && !zero) ? QStringLiteral("-") : QString();
    result += digits;
    if (decimals > 0)
        result += u'.' + fraction;
    return result;
}

int Decimal::compare(const Decimal& a, const Decimal& b)
{
    const int rankA = specialRank(a.text_);
    const int rankB = specialRank(b.text_);
    // Finite numbers rank 0, so the ranks settle the order as soon as one side is special. Two
    // NaNs count as equal.
    if (rankA != 0 || rankB != 0)
        return rankA == rankB ? 0 : (rankA < rankB ? -1 : 1);
    const Parts left = partsOf(a.text_);
    const Parts right = partsOf(b.text_);
    if (left.negative != right.negative)
        return left.negative ? -1 : 1;
    // Among negatives the greater magnitude is the smaller number, hence the flipped sign.
    const int magnitude = compareMagnitude(left, right);
    return left.negative ? -magnitude : magnitude;
}


} // namespace pcp::db
