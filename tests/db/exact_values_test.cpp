// Values read by a dataset and written back reach the server unchanged,
// whatever the workstation's zone.

#include "db/database_error.h"
#include "db/dataset.h"
#include "db/session.h"
#include "db/update_statements.h"
#include "test_database.h"
#include "workstation_zone.h"

#include <gtest/gtest.h>

using pcp::db::DatabaseError;
using pcp::db::Dataset;
using pcp::db::Session;
using pcp::db::UpdateStatements;
using pcp::test::WorkstationZone;

namespace {

class ExactValues : public ::testing::Test {
protected:
    ExactValues()
        : database(pcp::test::TestDatabase::Contents::Empty),
          session(Session::adopt(database.connection())),
          check(database),
          writes(UpdateStatements::forTable(QStringLiteral("sample"), {QStringLiteral("id")},
                                            {{QStringLiteral("copy")}}))
    {
    }

    // Reads `values` of `type` through a dataset, copies each into a second
    // column through the dataset, taking it as `source` (an expression over
    // the column `original`, for instance its text) shows it, and returns the
    // rows whose copy differs on the server.
    QString roundTrip(const char* type, const QStringList& values, const char* source = "original")
    {
        session->execute(QStringLiteral("DROP TABLE IF EXISTS sample"));
        session->execute(QStringLiteral("CREATE TABLE sample (id serial PRIMARY KEY, original %1, copy %1)")
                             .arg(QString::fromLatin1(type)));
        for (const QString& value : values)
            session->execute(QStringLiteral("INSERT INTO sample (original) VALUES ($1)"), {value});
        Dataset dataset(*session);
        dataset.setSql({QStringLiteral("SELECT id, %1 AS source, copy FROM sample ORDER BY id").arg(QLatin1String(source))});
        dataset.setUpdateStatements(&writes);
        dataset.open();
        for (dataset.first(); !dataset.eof(); dataset.next()) {
            dataset.edit();
            dataset.fieldByName(QStringLiteral("copy")).setValue(dataset.fieldByName(QStringLiteral("source")).value());
            dataset.post();
        }
        dataset.applyUpdates();
        return check.scalar(QStringLiteral("SELECT string_agg(original::text || ' became ' || coalesce(copy::text, 'null'),"
                                           " '; ') FROM sample WHERE copy IS DISTINCT FROM original"));
    }

    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session;
    pcp::test::CheckConnection check;
    UpdateStatements writes;
};

// Midnights that daylight saving skips (Santiago, São Paulo), a change that
// is not on the hour (Lord Howe, São Paulo's 1914 offset), five-digit years
// and years before Christ; also given as text, with a blank or a 'T' before
// the time, or as a day alone. The days ending an order take the same way
// (tests/order/production_ending_test.cpp).
TEST_F(ExactValues, TimestampsAndDatesReadAndWrittenBackStayTheSameInEveryZone)
{
    const QStringList timestamps{
        "2024-09-08 00:00:00", "2024-09-08 00:30:00", "2018-11-04 00:00:00", "2024-10-06 02:45:00",
        "2024-10-06 02:15:00", "1914-01-01 00:03:00", "2024-04-07 01:30:00", "12000-01-01 00:00:00",
        "2000-01-01 10:20:30 BC", "2024-03-05 06:07:08.25"};
    const QStringList typedTimestamps = timestamps.mid(0, 7) << timestamps.last();
    const QStringList dates{"2024-09-08", "2018-11-04", "1914-01-01", "12000-01-01", "0044-03-15 BC"};
    for (const char* zone : pcp::test::workstationZones) {
        SCOPED_TRACE(zone);
        WorkstationZone workstation(zone);
        session->execute(QStringLiteral("SELECT set_config('TimeZone', $1, false)"), {QString::fromLatin1(zone)});
        EXPECT_EQ(roundTrip("timestamp", timestamps), "");
        EXPECT_EQ(roundTrip("timestamp(0)", timestamps.mid(0, 9)), "");
        EXPECT_EQ(roundTrip("date", dates), "");
        EXPECT_EQ(roundTrip("timestamp", typedTimestamps, "original::text"), "");
        EXPECT_EQ(roundTrip("timestamp", typedTimestamps, "replace(original::text, ' ', 'T')"), "");
        EXPECT_EQ(roundTrip("timestamp", dates.mid(0, 3), "original::date::text"), "");
    }
}

TEST_F(ExactValues, NumbersReadAndWrittenBackKeepEveryDigit)
{
    EXPECT_EQ(roundTrip("numeric", {"12345678901234567.89", "0.33333333333333333333", "-0.000000000000000001",
                                    "99999999999999999999999999999999.9999", "1.50", "0"}),
              "");
    EXPECT_EQ(roundTrip("numeric(14,3)", {"12345678901.234", "-0.001"}), "");
    EXPECT_EQ(roundTrip("bigint", {"9223372036854775807", "-9223372036854775808"}), "");
    EXPECT_EQ(roundTrip("double precision", {"0.1", "1e+300", "-2.5e-300"}), "");
}

// The server's NaN is read as it is, but no field takes it as a value.
TEST_F(ExactValues, ANaNReadIsKeptButNotWrittenBack)
{
    EXPECT_EQ(roundTrip("numeric", {"1.5"}), "");
    session->execute(QStringLiteral("UPDATE sample SET original = 'NaN', copy = NULL"));
    Dataset dataset(*session);
    dataset.setSql({QStringLiteral("SELECT id, original, copy FROM sample")});
    dataset.open();
    const QVariant read = dataset.fieldByName(QStringLiteral("original")).value();
    EXPECT_EQ(read.toString(), "NaN");
    dataset.edit();
    EXPECT_THROW(dataset.fieldByName(QStringLiteral("copy")).setValue(read), DatabaseError);
    EXPECT_TRUE(dataset.fieldByName(QStringLiteral("copy")).value().isNull());
}

TEST_F(ExactValues, AValueTheWorkstationCannotHoldIsRefusedWhenRead)
{
    for (const char* value : {"'infinity'::timestamp", "'-infinity'::date"}) {
        SCOPED_TRACE(value);
        const auto result = session->execute(QStringLiteral("SELECT %1").arg(QString::fromLatin1(value)));
        try {
            result.value(0, 0);
            FAIL() << "read as a date";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("infinity"))) << error.message().toStdString();
        }
    }
}

} // namespace
