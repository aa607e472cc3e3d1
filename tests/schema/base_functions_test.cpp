/*
 * Checks SQL functions of the valto schema for the clock, the login name, month arithmetic and
 * date reading. Each test has a database of its own with a session opened on it, and opens a
 * transaction by hand where the behaviour depends on one.
 */
#include "db/session.h"
#include "test_database.h"

#include <QDateTime>
#include <gtest/gtest.h>

using pcp::db::Session;

namespace {

class BaseFunctionsTest : public ::testing::Test {
protected:
    QVariant scalar(const QString& sql) { return session->execute(sql).value(0, 0); }

    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session = Session::open(database.conninfo());
};

TEST_F(BaseFunctionsTest, SysdateIsTheWallClockToTheSecondEvenInsideATransaction)
{
    session->startTransaction();
    const QDateTime before = scalar(QStringLiteral("SELECT valto.sysdate()")).toDateTime();
    // The readings carry whole seconds, so the pause is longer than one second to make them
    // differ. PostgreSQL's now() would stay the same within the transaction.
    session->execute(QStringLiteral("SELECT pg_sleep(1.1)"));
    const QDateTime after = scalar(QStringLiteral("SELECT valto.sysdate()")).toDateTime();
    session->rollback();

    EXPECT_GT(after, before);
    EXPECT_EQ(before.time().msec(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT pg_typeof(valto.sysdate())::text")).toString(),
              QStringLiteral("timestamp without time zone"));
}

TEST_F(BaseFunctionsTest, UsuarioIsTheUpperCaseLoginAlsoAfterSetRole)
{
    const QString login = scalar(QStringLiteral("SELECT session_user::text")).toString();
    // Roles are cluster-wide: the role lives only inside this transaction.
    session->startTransaction();
    session->execute(QStringLiteral("CREATE ROLE papel_da_aplicacao"));
    // A new role has no right to the schema, and the call below would fail without this grant.
    session->execute(QStringLiteral("GRANT USAGE ON SCHEMA valto TO papel_da_aplicacao"));
    session->execute(QStringLiteral("SET LOCAL ROLE papel_da_aplicacao"));

    EXPECT_EQ(scalar(QStringLiteral("SELECT valto.usuario()")).toString(), login.toUpper());
    // Confirms that the role did change, without which the check above would prove nothing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT current_user::text")).toString(), QStringLiteral("papel_da_aplicacao"));
    session->rollback();
}

TEST_F(BaseFunctionsTest, AddMonthsKeepsTheMonthEndRule)
{
    // The last day of a month goes to the last day of the target month, so 30 April gives 31 May.
    // Other days are kept or cut to the month's length: 30 March back one month gives 29 February
    // 2024.
    const struct {
        const char* date;
        int months;
        const char* expected;
    } cases[] = {
        {"2024-01-31 10:30:00", 1, "2024-02-29 10:30:00"},
        {"2023-01-31 00:00:00", 1, "2023-02-28 00:00:00"},
        {"2024-04-30 08:00:00", 1, "2024-05-31 08:00:00"},
        {"2024-02-29 00:00:00", -1, "2024-01-31 00:00:00"},
        {"2024-03-15 12:00:00", -1, "2024-02-15 12:00:00"},
        {"2024-12-10 00:00:00", 1, "2025-01-10 00:00:00"},
        {"2024-03-30 00:00:00", -1, "2024-02-29 00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + std::to_string(c.months));
        EXPECT_EQ(scalar(QStringLiteral("SELECT to_char(valto.add_months('%1', %2), 'YYYY-MM-DD HH24:MI:SS')")
                             .arg(QLatin1String(c.date)).arg(c.months)).toString(),
                  QLatin1String(c.expected));
    }
}

TEST_F(BaseFunctionsTest, SetNlsParametersReadsTypedDatesDayFirstForTheRestOfTheSession)
{
    // Month first is set beforehand, so '02/03/2024' would read as 3 February if the call had no
    // effect.
    session->execute(QStringLiteral("SET DateStyle = 'ISO, MDY'"));
    session->startTransaction();
    session->execute(QStringLiteral("SELECT valto.set_nls_parameters()"));
    // A setting made local to the transaction would end here, and a rollback would undo it.
    session->commit();

    EXPECT_EQ(scalar(QStringLiteral("SELECT '02/03/2024'::date::text")).toString(), QStringLiteral("2024-03-02"));
}

} // namespace
