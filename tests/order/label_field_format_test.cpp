/*
 * Checks how a label field becomes text, without a database or a screen. Numbers and dates are
 * formatted by masks, and labelFieldText then picks the constant or the column value, formats it
 * by its type and fits it to the field's width. The tests run tables of inputs and expected texts,
 * and masks that cannot be read must throw LabelFormatError.
 */
#include "order/label_field_format.h"

#include "db/wall_clock.h"

#include <gtest/gtest.h>

using pcp::order::LabelField;
using pcp::order::LabelFormatError;

namespace {

// Dereferences the parse result unchecked, so the text must be a valid decimal with a point.
pcp::db::Decimal number(const char* text)
{
    return *pcp::db::Decimal::parse(QString::fromLatin1(text));
}

} // namespace

TEST(LabelFieldFormat, NumbersFollowTheMaskWithADecimalCommaAndGroupPoints)
{
    // A 0 in the mask forces a digit and a 9 does not: 0.5 gives 0,50 under 999G990D00 but ,50
    // under 999D99. FM drops trailing zeros at a 9, and the comma with them when no decimals are
    // left. Halves round up, so 2.5 gives 3, and -0.001 rounded to zero loses its sign. A number
    // too large gives one # more than the mask has characters: 12345 under 999 gives four.
    const struct {
        const char* value;
        const char* mask;
        const char* expected;
    } cases[] = {
        {"1234567.891", "999G999G990D00", "1.234.567,89"},
        {"27.2", "FM999G990D000", "27,200"},
        {"27.2", "FM999G990D999", "27,2"},
        {"27", "FM999G990D999", "27"},
        {"0.5", "999G990D00", "0,50"},
        {"0.5", "999D99", ",50"},
        {"-1234.5", "9G999D9", "-1.234,5"},
        {"-0.001", "990D00", "0,00"},
        {"7", "000", "007"},
        {"2.5", "99", "3"},
        {"0", "999", "0"},
        {"1234.5", "9,999.99", "1,234.50"},
        {"12345", "999", "####"},
        {"1234.5", "", "1234,5"},
        {"60", "FM9990", "60"},
        {"0.85", "0.000", "0.850"},
        {"27.2", "0.000", "######"},
    };
    for (const auto& [value, mask, expected] : cases)
        EXPECT_EQ(pcp::order::formatLabelNumber(number(value), QString::fromLatin1(mask)), QString::fromLatin1(expected))
            << value << " with " << mask;
    // An unknown letter and a second decimal mark are both refused.
    EXPECT_THROW(pcp::order::formatLabelNumber(number("1"), QStringLiteral("99X")), LabelFormatError);
    EXPECT_THROW(pcp::order::formatLabelNumber(number("1"), QStringLiteral("9D9D9")), LabelFormatError);
}

TEST(LabelFieldFormat, DatesFollowTheMaskWhateverItsCase)
{
    // Day, month, year, hour, minute and second all differ, so a mix-up of MM and MI shows.
    const QDateTime moment = pcp::db::wallClock(QDate(2026, 3, 7), QTime(14, 5, 9));
    const struct {
        const char* mask;
        const char* expected;
    } cases[] = {
        {"DD/MM/YYYY", "07/03/2026"},
        {"DD/MM/YYYY HH24:MI", "07/03/2026 14:05"},
        {"dd/mm/yy hh24:mi:ss", "07/03/26 14:05:09"},
        {"YYYYMMDD", "20260307"},
        {"HH12:MI", "02:05"},
        {"\"LOTE \"DD-MM", "LOTE 07-03"},
    };
    for (const auto& [mask, expected] : cases)
        EXPECT_EQ(pcp::order::formatLabelDate(moment, QString::fromLatin1(mask)), QString::fromLatin1(expected)) << mask;
    EXPECT_THROW(pcp::order::formatLabelDate(moment, QStringLiteral("DD MON")), LabelFormatError);
}

TEST(LabelFieldFormat, FieldsArePaddedOrCutToTheirWidthAndEmptyValuesPrintNothing)
{
    using pcp::db::FieldType;
    // The flag tells a column from a constant; for a column the content is only its name, and the
    // text comes from the value.
    const auto field = [](bool column, const char* content, std::optional<int> width, const char* format = "") {
        return LabelField{column, QString::fromUtf8(content), QString::fromLatin1(format), width};
    };
    const struct {
        LabelField field;
        QVariant value;
        FieldType type;
        // No value means that the type cannot be printed, as for a Boolean, which differs from an
        // empty text. A null value or a field without a width gives the empty text, not padding.
        // The cut comes after formatting: 1200 becomes 1.200 and then 1.20 at width 4.
        std::optional<QString> expected;
    } cases[] = {
        {field(false, "D'OESTE", 10), {}, FieldType::Text, QStringLiteral("D'OESTE   ")},
        {field(false, "ABCDE", 3), {}, FieldType::Text, QStringLiteral("ABC")},
        {field(false, "ABC", std::nullopt), {}, FieldType::Text, QString()},
        {field(true, "NOME", 6), QStringLiteral("Picanha"), FieldType::Text, QStringLiteral("Picanh")},
        {field(true, "NOME", 6), QVariant(), FieldType::Text, QString()},
        {field(true, "PESO", 8, "990D00"), QVariant::fromValue(number("1.5")), FieldType::Numeric,
         QStringLiteral("1,50    ")},
        {field(true, "CAIXAS", 4, "FM9G999"), QVariant(qlonglong(1200)), FieldType::Integer, QStringLiteral("1.20")},
        {field(true, "ABATE", 10), QVariant(QDate(2026, 1, 2)), FieldType::Date, QStringLiteral("02/01/2026")},
        {field(true, "ATIVO", 4), QVariant(true), FieldType::Boolean, std::nullopt},
    };
    for (const auto& [given, value, type, expected] : cases)
        EXPECT_EQ(pcp::order::labelFieldText(given, value, type), expected) << given.content.toStdString();
}
