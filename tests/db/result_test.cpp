/*
 * Checks both directions of the conversion between QVariant and PostgreSQL: the type and value a
 * Result gives for each column type, and what reaches the server when values are bound to $n. It
 * also covers finding columns by name and counting affected rows. Expected values are exact, down
 * to the QVariant's own type, so a detour through double or text shows up as a failure.
 */
#include "db/decimal.h"
#include "db/session.h"
#include "db/wall_clock.h"
#include "test_database.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

using pcp::db::Decimal;
using pcp::db::FieldType;
using pcp::db::wallClock;
using pcp::db::wallClockOf;
using pcp::db::Session;

namespace {

class ResultTest : public ::testing::Test {
protected:
    ResultTest()
        : database(pcp::test::TestDatabase::Contents::Empty), session(Session::adopt(database.connection()))
    {
    }

    // Must stay above `session`, which is adopted from its connection during construction and has
    // to be destroyed first.
    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session;
};

struct TypedCase {
    const char* expression;
    FieldType type;
    QVariant expected;
};

// Each expression is selected next to a NULL of the same type, so one query covers both the value
// and its null.
TEST_F(ResultTest, ValuesAreTypedByTheColumnType)
{
    session->execute(QStringLiteral("SET TimeZone = 'UTC'"));
    const QDateTime utcInstant(QDate(2024, 3, 5), QTime(6, 7, 8), QTimeZone::utc());
    const auto decimal = [](const char* text) { return QVariant::fromValue(*Decimal::parse(QString::fromLatin1(text))); };
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, so reading it
    // through a double would give ...992. A timestamp keeps its digits, whereas a timestamptz is
    // expected as the workstation's local wall clock for that instant. The bytea literal is split
    // before "A" so that the hex escape does not swallow it, and its length is given because it
    // contains a zero byte. char(3) keeps its padding blanks.
    const TypedCase cases[] = {
        {"42::smallint", FieldType::Integer, qlonglong(42)},
        {"-7::integer", FieldType::Integer, qlonglong(-7)},
        {"9007199254740993::bigint", FieldType::Integer, qlonglong(9007199254740993LL)},
        {"1234.5678::numeric", FieldType::Numeric, decimal("1234.5678")},
        {"12345678901234567.89::numeric", FieldType::Numeric, decimal("12345678901234567.89")},
        {"0.25::real", FieldType::Numeric, decimal("0.25")},
        {"-1e300::double precision", FieldType::Numeric, QVariant::fromValue(*Decimal::fromDouble(-1e300))},
        {"'2024-03-05 06:07:08'::timestamp(0)", FieldType::DateTime, wallClock(QDate(2024, 3, 5), QTime(6, 7, 8))},
        {"'2024-03-05 06:07:08.25'::timestamp", FieldType::DateTime,
         wallClock(QDate(2024, 3, 5), QTime(6, 7, 8, 250))},
        {"'2024-03-05 06:07:08+00'::timestamptz", FieldType::DateTime, wallClockOf(utcInstant.toLocalTime())},
        {"'2024-02-29'::date", FieldType::Date, QDate(2024, 2, 29)},
        {"'\\x00ff41'::bytea", FieldType::Bytes, QByteArray("\x00\xff" "A", 3)},
        {"true::boolean", FieldType::Boolean, true},
        {"false::boolean", FieldType::Boolean, false},
        {"'Programação'::text", FieldType::Text, QStringLiteral("Programação")},
        {"'A'::char(3)", FieldType::Text, QStringLiteral("A  ")},
    };
    for (const TypedCase& typedCase : cases) {
        SCOPED_TRACE(typedCase.expression);
        // The type for the NULL is whatever follows the last "::" of the expression:
        // '2024-02-29'::date gives SELECT '2024-02-29'::date, NULL::date.
        const auto result = session->execute(QStringLiteral("SELECT %1, NULL::%2")
                                                 .arg(QString::fromUtf8(typedCase.expression))
                                                 .arg(QString::fromUtf8(typedCase.expression).section(u"::"_qs, -1)));
        EXPECT_EQ(result.columnType(0), typedCase.type);
        const QVariant value = result.value(0, 0);
        // Compared separately because QVariant equality converts between numeric types: an int 42
        // would equal the expected qlonglong 42.
        EXPECT_EQ(value.typeId(), typedCase.expected.typeId());
        EXPECT_EQ(value, typedCase.expected);
        EXPECT_FALSE(result.isNull(0, 0));
        EXPECT_TRUE(result.isNull(0, 1));
        // A null comes back as an invalid QVariant, not as a typed null.
        EXPECT_FALSE(result.value(0, 1).isValid());
    }
}

TEST_F(ResultTest, ColumnsAreFoundByNameInAnyCase)
{
    const auto result = session->execute(QStringLiteral(R"(SELECT 1 AS "Data", 2 AS id_linha)"));
    // The lookup ignores case even for the quoted "Data", and an unknown name gives -1 instead of
    // an error. columnName keeps the server's spelling.
    EXPECT_EQ(result.columnIndex(QStringLiteral("DATA")), 0);
    EXPECT_EQ(result.columnIndex(QStringLiteral("Id_Linha")), 1);
    EXPECT_EQ(result.columnIndex(QStringLiteral("absent")), -1);
    EXPECT_EQ(result.columnName(0), "Data");
}

TEST_F(ResultTest, RowsAffectedCountsTheRowsAStatementTouched)
{
    session->execute(QStringLiteral("CREATE TABLE item (id integer)"));
    EXPECT_EQ(session->execute(QStringLiteral("INSERT INTO item SELECT generate_series(1, 5)")).rowsAffected(), 5);
    // Rows 3, 4 and 5 count as touched although their values stay the same.
    EXPECT_EQ(session->execute(QStringLiteral("UPDATE item SET id = id WHERE id > 2")).rowsAffected(), 3);
    EXPECT_EQ(session->execute(QStringLiteral("DELETE FROM item WHERE id = 0")).rowsAffected(), 0);
}

TEST_F(ResultTest, BoundValuesReachTheColumnsTheyAreWrittenTo)
{
    session->execute(QStringLiteral("CREATE TABLE sample (id bigint, flag smallint, yes boolean, quantity numeric, "
                                    "moment timestamp(0), day date, picture bytea, name text)"));
    const QDateTime moment(QDate(2023, 12, 31), QTime(23, 59, 58));
    // The length is explicit because the first byte is zero and would otherwise end the array at
    // once.
    const QByteArray picture("\x00\x01\xfe\xff", 4);
    // The same `true` goes to a smallint and to a boolean, and has to read back as 1 and as true.
    session->execute(QStringLiteral("INSERT INTO sample VALUES ($1, $2, $3, $4, $5, $6, $7, $8)"),
                     {qlonglong(9007199254740993LL), true, true, 0.1, moment, QDate(2024, 1, 31), picture,
                      QStringLiteral("Açougue")});
    const auto row = session->execute(QStringLiteral("SELECT * FROM sample"));
    EXPECT_EQ(row.value(0, 0), qlonglong(9007199254740993LL));
    EXPECT_EQ(row.value(0, 1), qlonglong(1));
    EXPECT_EQ(row.value(0, 2), true);
    // The raw text shows that the double 0.1 arrived as 0.1 and not with the digits of its binary
    // approximation.
    EXPECT_STREQ(row.rawValue(0, 3), "0.1");
    EXPECT_EQ(row.value(0, 4), moment);
    EXPECT_EQ(row.value(0, 5), QDate(2024, 1, 31));
    EXPECT_EQ(row.value(0, 6), picture);
    EXPECT_EQ(row.value(0, 7), "Açougue");

    // A whole double meets an integer column as an integer.
    EXPECT_EQ(session->execute(QStringLiteral("SELECT count(*) FROM sample WHERE flag = $1 AND id = $2"),
                               {1.0, 9007199254740992.0})
                  .value(0, 0),
              0);
    // The flag alone finds the row, so the 0 above comes from the id: 9007199254740992 is one less
    // than the stored value and must not match it, as it would if both were compared as doubles.
    EXPECT_EQ(session->execute(QStringLiteral("SELECT count(*) FROM sample WHERE flag = $1"), {1.0}).value(0, 0), 1);
}

// An invalid QVariant, a null string, an empty string and a typed null all arrive as SQL NULL, so
// a bound empty string cannot be told from a missing value.
TEST_F(ResultTest, NullAndEmptyTextAreBoundAsNull)
{
    for (const QVariant& value : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("")),
                                  QVariant(QMetaType::fromType<int>())}) {
        // An invalid QVariant has no type name, and streaming a null pointer must be avoided.
        SCOPED_TRACE(value.typeName() ? value.typeName() : "invalid");
        EXPECT_TRUE(session->execute(QStringLiteral("SELECT $1::text IS NULL"), {value}).value(0, 0).toBool());
    }
    // A single blank is a value: text is not trimmed before the test for emptiness.
    EXPECT_FALSE(session->execute(QStringLiteral("SELECT $1::text IS NULL"), {QStringLiteral(" ")}).value(0, 0).toBool());
}

} // namespace
