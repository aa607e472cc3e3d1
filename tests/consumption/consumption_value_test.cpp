/*
 * Checks consumptionRefusal, which answers a typed consumption with a refusal message, or with an
 * empty string when the value is accepted.
 */
#include "consumption/consumption_value.h"

#include "db/decimal.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsumptionValue, OnlyANonNegativeNumberTheGridsCanShowIsAccepted)
{
    struct Case {
        QVariant typed;
        const char* refusal; // null: accepted
    };
    // The third value meets both limits exactly, with 13 whole digits and 5 decimals. Trailing
    // zeros do not count as decimals, so 60 with a long run of them passes, and "-0" is zero
    // rather than negative.
    const Case cases[] = {
        {QVariant(), nullptr},
        {QStringLiteral("0"), nullptr},
        {QStringLiteral("1234567890123.12345"), nullptr},
        {QVariant::fromValue(*pcp::db::Decimal::parse(QStringLiteral("0.00001"))), nullptr},
        {QStringLiteral("-0"), nullptr},
        {QStringLiteral("60.000000000000000000"), nullptr},
        {QStringLiteral("dez"), "O consumo deve ser um número."},
        {QStringLiteral("NaN"), "O consumo deve ser um número."},
        {QStringLiteral("-0.5"), "O consumo não pode ser negativo."},
        {QVariant::fromValue(*pcp::db::Decimal::parse(QStringLiteral("-3"))), "O consumo não pode ser negativo."},
        {QStringLiteral("0.123456"), "O consumo aceita no máximo 5 casas decimais e 13 inteiras."},
        {QStringLiteral("12345678901234"), "O consumo aceita no máximo 5 casas decimais e 13 inteiras."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pcp::consumption::consumptionRefusal(c.typed), c.refusal ? QString::fromUtf8(c.refusal) : QString())
            << c.typed.toString().toStdString();
    }
}

} // namespace
