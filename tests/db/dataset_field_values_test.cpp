/*
 * Checks the two conversions a field value goes through, with no database involved: displayText
 * turns a value into the text shown to the user, and toFieldType turns whatever was assigned into
 * the type of the field or refuses it. Each test runs tables or single values through one of them
 * and compares the result or expects a DatabaseError.
 */
#include "db/database_error.h"
#include "db/decimal.h"
#include "db/field_value.h"
#include "db/wall_clock.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using pcp::db::DatabaseError;
using pcp::db::FieldType;

namespace {

TEST(DatasetFieldValues, DisplayTextUsesBrazilianSeparatorsAndDayFirstDates)
{
    struct Case {
        QVariant value;
        FieldType type;
        const char* format;
        QString expected;
    };
    // Formats are written with ',' for grouping and '.' for decimals, and the result swaps them:
    // -1234567.891 with "#,##0.00" gives "-1.234.567,89". '#' drops a digit that is not needed, so
    // "0.##" shows 2.5 as "2,5" and 2.0 as "2". Text in the format is copied, quoted or not.
    // Rounding can carry, 999.995 becoming "1.000,00", and -0.004 loses its sign once it rounds to
    // zero.
    const Case cases[] = {
        {qlonglong(1234567), FieldType::Integer, ",0", "1.234.567"},
        {qlonglong(1234567), FieldType::Integer, "", "1234567"},
        {1234.5, FieldType::Numeric, ",0.000", "1.234,500"},
        {-1234567.891, FieldType::Numeric, "#,##0.00", "-1.234.567,89"},
        {0.4, FieldType::Numeric, ",0", "0"},
        {2.5, FieldType::Numeric, "0.##", "2,5"},
        {2.0, FieldType::Numeric, "0.##", "2"},
        {qlonglong(1234), FieldType::Integer, "Total:,0", "Total:1.234"},
        {12.5, FieldType::Numeric, "'R$ ',0.00' kg'", "R$ 12,50 kg"},
        {1234.25, FieldType::Numeric, "", "1234,25"},
        {QDate(2024, 3, 5), FieldType::Date, "", "05/03/2024"},
        {pcp::db::wallClock(QDate(2024, 3, 5), QTime(14, 7, 9)), FieldType::DateTime, "", "05/03/2024 14:07:09"},
        {pcp::db::wallClock(QDate(2024, 3, 5), QTime(14, 7, 9)), FieldType::DateTime, "dd/MM/yyyy", "05/03/2024"},
        // Exact numbers format from their digits, rounding half away from zero.
        {QVariant::fromValue(*pcp::db::Decimal::parse(QStringLiteral("12345678901234567.895"))), FieldType::Numeric,
         ",0.00", "12.345.678.901.234.567,90"},
        {QVariant::fromValue(*pcp::db::Decimal::parse(QStringLiteral("-0.004"))), FieldType::Numeric, ",0.00", "0,00"},
        {QVariant::fromValue(*pcp::db::Decimal::parse(QStringLiteral("0.33333333333333333333"))), FieldType::Numeric,
         "", "0,33333333333333333333"},
        {QVariant::fromValue(*pcp::db::Decimal::parse(QStringLiteral("999.995"))), FieldType::Numeric, ",0.00",
         "1.000,00"},
        {QVariant(), FieldType::Numeric, ",0.000", ""},
        {QStringLiteral("Ação"), FieldType::Text, "", "Ação"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(pcp::db::displayText(c.value, c.type, QString::fromLatin1(c.format)), c.expected);
    }
}

TEST(DatasetFieldValues, ValuesTakeTheFieldsTypeAndEmptyTextIsNullOutsideTextFields)
{
    EXPECT_EQ(pcp::db::toFieldType(QStringLiteral("42"), FieldType::Integer, "ID"), QVariant(qlonglong(42)));
    EXPECT_EQ(pcp::db::toFieldType(7, FieldType::Numeric, "QTD"), QVariant::fromValue(pcp::db::Decimal::fromInteger(7)));
    // Nineteen digits are more than a double can hold, so the text comes back unchanged only if
    // the number is never passed through one.
    EXPECT_EQ(pcp::db::toFieldType(QStringLiteral("12345678901234567.89"), FieldType::Numeric, "QTD").toString(),
              "12345678901234567.89");
    EXPECT_EQ(pcp::db::toFieldType(QDate(2024, 1, 2), FieldType::DateTime, "DT"),
              QVariant(pcp::db::wallClock(QDate(2024, 1, 2))));
    // A fraction never becomes a whole number by rounding.
    for (const QVariant& fraction : {QVariant(12.7), QVariant(QStringLiteral("12.7")),
                                     QVariant::fromValue(*pcp::db::Decimal::parse(QStringLiteral("0.5")))}) {
        SCOPED_TRACE(fraction.toString().toStdString());
        EXPECT_THROW(pcp::db::toFieldType(fraction, FieldType::Integer, "ID"), DatabaseError);
    }
    // A double is accepted for an integer field as long as it has no fraction: 12.0 becomes 12,
    // where 12.7 above is refused.
    EXPECT_EQ(pcp::db::toFieldType(12.0, FieldType::Integer, "ID"), QVariant(qlonglong(12)));
    // Clearing a date in an editor gives empty text, which has to mean null there. In a text field
    // the empty string is a value of its own and stays.
    EXPECT_TRUE(pcp::db::toFieldType(QString(""), FieldType::Date, "DT").isNull());
    EXPECT_EQ(pcp::db::toFieldType(QString(""), FieldType::Text, "NOME"), QVariant(QString("")));
    EXPECT_THROW(pcp::db::toFieldType(QStringLiteral("12x"), FieldType::Integer, "ID"), DatabaseError);
    // Neither the day nor the month exists, so the date is refused instead of becoming null or
    // rolling over into the next year.
    EXPECT_THROW(pcp::db::toFieldType(QStringLiteral("32/13/2024"), FieldType::Date, "DT"), DatabaseError);
}

TEST(DatasetFieldValues, NumberFieldsRefuseNaNAndInfinitiesWhateverTheyComeAs)
{
    // The same values arrive as text, double, float and Decimal. Decimal itself can hold NaN and
    // infinities, so parsing does not stop them and the field conversion has to. The spaces around
    // -Infinity must not hide it.
    const QVariant notNumbers[] = {QStringLiteral("NaN"), QStringLiteral("Infinity"), QStringLiteral(" -Infinity "),
                                   std::nan(""), HUGE_VAL, -HUGE_VALF,
                                   QVariant::fromValue(*pcp::db::Decimal::parse(QStringLiteral("NaN"))),
                                   QVariant::fromValue(*pcp::db::Decimal::parse(QStringLiteral("-Infinity")))};
    for (const FieldType type : {FieldType::Numeric, FieldType::Integer})
        for (const QVariant& value : notNumbers) {
            SCOPED_TRACE(value.toString().toStdString());
            EXPECT_THROW(pcp::db::toFieldType(value, type, "QTD"), DatabaseError);
        }
}

} // namespace
