/*
 * Checks that the database's work tables behave as private to a session: rows written in one are
 * neither read nor deleted by another, and do not outlive the session that wrote them. The
 * statements for each table sit in one list, and the parameterised tests run once per entry with
 * two sessions open on the same database. A last test uses such a table inside the subquery of a
 * larger statement.
 */
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::Session;

namespace {

// Each work table as statements see it: how a session writes one row with a
// given value, and how it reads its values back in order.
struct WorkTable {
    const char* name;
    const char* insert; // %1 = the value
    const char* values;
    const char* clear;
};

const WorkTable workTables[] = {
    {"valto.clausula_in", "INSERT INTO valto.clausula_in (chave, numero) VALUES (11, %1)",
     "SELECT string_agg(numero::text, ',' ORDER BY numero) FROM valto.clausula_in WHERE chave = 11",
     "DELETE FROM valto.clausula_in WHERE chave = 11"},
    {"valto.valto_session", "INSERT INTO valto.valto_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '%1', %1)",
     "SELECT string_agg(c_value, ',' ORDER BY n_value) FROM valto.valto_session WHERE name LIKE '*BDE*%'",
     "DELETE FROM valto.valto_session WHERE name LIKE '*BDE*%'"},
    {"valto_fis.inconsistencia_contabilizacao",
     "INSERT INTO valto_fis.inconsistencia_contabilizacao (codigo_empresa, chave) VALUES (1, '%1')",
     "SELECT string_agg(chave, ',' ORDER BY chave) FROM valto_fis.inconsistencia_contabilizacao",
     "DELETE FROM valto_fis.inconsistencia_contabilizacao"},
};

// googletest finds this by argument-dependent lookup and prints the table's name with a failing
// parameter instead of its raw bytes.
void PrintTo(const WorkTable& table, std::ostream* out)
{
    *out << table.name;
}

class SessionWorkTablesTest : public ::testing::TestWithParam<WorkTable> {
protected:
    static void write(Session& session, int value)
    {
        // arg() replaces every %1, so the statement that has it twice gets the value as text and
        // as number. The values and clear statements never pass through arg(), which keeps the
        // percent sign of their LIKE patterns out of its way.
        session.execute(QString::fromLatin1(GetParam().insert).arg(value));
    }
    // Over no rows string_agg gives null, which arrives here as an empty text; the tests compare
    // it with QString().
    static QString values(Session& session)
    {
        return session.execute(QLatin1String(GetParam().values)).value(0, 0).toString();
    }

    pcp::test::TestDatabase database;
    std::unique_ptr<Session> first = Session::open(database.conninfo());
    std::unique_ptr<Session> second = Session::open(database.conninfo());
};

TEST_P(SessionWorkTablesTest, EachSessionReadsAndDeletesOnlyItsOwnRows)
{
    write(*first, 1);
    write(*first, 2);
    write(*second, 3);

    EXPECT_EQ(values(*first), QStringLiteral("1,2"));
    EXPECT_EQ(values(*second), QStringLiteral("3"));

    // The statement has no condition on the session, so the first session's rows survive only if
    // the table itself keeps them apart.
    second->execute(QLatin1String(GetParam().clear));
    EXPECT_EQ(values(*second), QString());
    EXPECT_EQ(values(*first), QStringLiteral("1,2"));
}

TEST_P(SessionWorkTablesTest, RowsOfAClosedSessionNeverReachANewOne)
{
    write(*first, 1);
    first.reset();

    const auto later = Session::open(database.conninfo());
    EXPECT_EQ(values(*later), QString());
    // Writing after the empty read shows that the table works in the new session and that the old
    // 1 does not turn up beside the 2.
    write(*later, 2);
    EXPECT_EQ(values(*later), QStringLiteral("2"));
}

TEST_P(SessionWorkTablesTest, AFirstUseRolledBackLeavesTheSessionConsistent)
{
    // The first write is undone together with whatever the first use set up in that transaction,
    // so the next write has to succeed from scratch. A surviving 1 would read "1,2".
    first->startTransaction();
    write(*first, 1);
    first->rollback();
    write(*second, 5);

    write(*first, 2);
    EXPECT_EQ(values(*first), QStringLiteral("2"));
    EXPECT_EQ(values(*second), QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(WorkTables, SessionWorkTablesTest, ::testing::ValuesIn(workTables),
                         [](const auto& info) {
                             // Test names may not contain a dot, so valto.clausula_in becomes
                             // valto_clausula_in.
                             QString name = QLatin1String(info.param.name);
                             return name.replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
                         });

TEST(ScratchListTest, AStatementJoinsOnlyTheSessionsOwnList)
{
    pcp::test::TestDatabase database;
    const auto first = Session::open(database.conninfo());
    const auto second = Session::open(database.conninfo());
    first->execute(QStringLiteral("INSERT INTO valto.clausula_in (chave, numero) VALUES (11, 2)"));
    second->execute(QStringLiteral("INSERT INTO valto.clausula_in (chave, numero) VALUES (11, 3)"));

    // The series offers 1 to 4, so a list shared between the sessions would let both 2 and 3
    // through.
    const QString sql = QStringLiteral("SELECT string_agg(n::text, ',') FROM generate_series(1, 4) n"
                                       " WHERE n IN (SELECT numero FROM valto.clausula_in WHERE chave = 11)");
    EXPECT_EQ(first->execute(sql).value(0, 0).toString(), QStringLiteral("2"));
    EXPECT_EQ(second->execute(sql).value(0, 0).toString(), QStringLiteral("3"));
}

} // namespace
