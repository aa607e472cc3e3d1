#include "user_value_parsing.h"

#include <QDate>
#include <QTime>
#include <QRegularExpression>

namespace pcp::db {

namespace {

QString withoutLeadingZeros(const QString& digits)
{
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == u'0')
        ++first;
    return digits.mid(first);
}

} // namespace

std::optional<QString> numberFromUserText(const QString& text)
{
    // Integer part either plain or grouped by dots in thousands; the decimal
    // separator is the comma, or a dot when it is the only one.
    static const QRegularExpression withComma(
        QStringLiteral(R"(^([+-]?)([0-9]{1,3}(?:\.[0-9]{3})+|[0-9]+)(?:,([0-9]+))?$)"));
    static const QRegularExpression withDot(QStringLiteral(R"(^([+-]?)([0-9]+)(?:\.([0-9]+))?$)"));

    const QString trimmed = text.trimmed();
    QRegularExpressionMatch match = withDot.match(trimmed);
    if (!match.hasMatch())
        match = withComma.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;

    QString number = match.captured(1) == u'-' ? QStringLiteral("-") : QString();
    number += withoutLeadingZeros(match.captured(2).remove(u'.'));
    if (match.hasCaptured(3))
        number += u'.' + match.captured(3);
    return number;
}

std::optional<QString> timestampFromUserText(const QString& text)
{
    // Read field by field: a local-time parse would refuse midnights that a
    // daylight-saving change skips.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})(?:\s+([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace pcp::db
