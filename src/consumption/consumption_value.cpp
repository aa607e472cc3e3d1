/*
 * Decides whether a typed consumption may be stored by examining its decimal text, so no digit is
 * lost to binary rounding. The first broken rule determines the message, and a null value passes
 * as "nothing entered".
 */
#include "consumption_value.h"

#include "consumption_texts.h"

#include "db/decimal.h"

namespace pcp::consumption {
namespace {

const char* refusalOf(const QVariant& value)
{
    if (value.isNull())
        return nullptr;
    const QString typed = value.canConvert<db::Decimal>() && value.metaType() == QMetaType::fromType<db::Decimal>()
                              ? value.value<db::Decimal>().text()
                              : value.toString().trimmed();
    const std::optional<db::Decimal> number = db::Decimal::parse(typed);
    if (!number || typed.contains(QLatin1String("Infinity")) || typed == QLatin1String("NaN"))
        return ConsumoInvalido;
    // The sign alone is not enough to refuse: "-0" or "-0.00" equals zero and is accepted.
    if (typed.startsWith(u'-') && number->toDouble() != 0)
        return ConsumoNegativo;
    const qsizetype point = typed.indexOf(u'.');
    QString whole = point < 0 ? typed : typed.left(point);
    whole.remove(u'-').remove(u'+');
    qsizetype decimals = point < 0 ? 0 : typed.size() - point - 1;
    // Trailing zeros do not count: "1.500000" starts with 6 decimals and ends with 1.
    while (decimals > 0 && typed.at(point + decimals) == u'0')
        --decimals;
    qsizetype leadingZeros = 0;
    // Stopping before the last digit keeps "000" as one digit.
    while (leadingZeros < whole.size() - 1 && whole.at(leadingZeros) == u'0')
        ++leadingZeros;
    if (whole.size() - leadingZeros > 13 || decimals > 5)
        return ConsumoCasasDecimais;
    return nullptr;
}

} // namespace

QString consumptionRefusal(const QVariant& value)
{
    const char* refusal = refusalOf(value);
    return refusal ? text(refusal) : QString();
}

} // namespace pcp::consumption
