// A configured query can read but change nothing, whatever it calls, inside
// the caller's transaction or outside one.

#include "db/database_error.h"
#include "db/read_only_query.h"
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::DatabaseError;
using pcp::db::readOnlyQuery;
using pcp::db::Session;
using namespace std::chrono_literals;

namespace {

// Each test starts with two committed items and a sequence nobody has drawn from. The queries
// under test run on `session`, while `check` looks from a connection of its own and so sees only
// what `session` has committed.
class ReadOnlyQuery : public ::testing::Test {
protected:
    ReadOnlyQuery()
        : database(pcp::test::TestDatabase::Contents::Empty),
          session(Session::adopt(database.connection())),
          check(database)
    {
        check.exec(QStringLiteral("CREATE TABLE item (id integer PRIMARY KEY, name text);"
                                  "CREATE SEQUENCE item_seq;"
                                  "INSERT INTO item VALUES (1, 'PICANHA'), (2, 'ALCATRA')"));
    }

    // What the session holds and what was committed, to tell that nothing changed.
    QString traces() const
    {
        // Sequences and session-level advisory locks are included because a rollback does not undo
        // them, so the rows alone would not show that a query had touched them. An unused sequence
        // reads 1/false; a single nextval would turn it into 1/true.
        return check.scalar(QStringLiteral(
            "SELECT concat_ws(' | ', (SELECT string_agg(id || ':' || name, ',' ORDER BY id) FROM item),"
            "                 (SELECT last_value || '/' || is_called FROM item_seq),"
            "                 (SELECT count(*) || ' advisory' FROM pg_locks WHERE locktype = 'advisory'))"));
    }

    // Declared before `session` and `check`, which are built from it; members are destroyed in
    // reverse order, so both are gone before the database is.
    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session;
    pcp::test::CheckConnection check;
};

TEST_F(ReadOnlyQuery, ReadsWithItsParametersAndTheClockAndLeavesTheCallersTransactionAsItWas)
{
    // The name in the comment and the one in the literal have no values to bind and must be left
    // alone. The key `id` still has to reach :ID.
    const QString sql = QStringLiteral("SELECT name, clock_timestamp() IS NOT NULL AS now_known FROM item"
                                       " WHERE id = :ID /* :NOT_A_PARAMETER */ AND name <> ':ID'");
    const pcp::db::Result outside = readOnlyQuery(*session, sql, {{QStringLiteral("id"), 2}}, 5s);
    ASSERT_EQ(outside.rowCount(), 1);
    EXPECT_EQ(outside.value(0, 0).toString(), "ALCATRA");
    EXPECT_FALSE(session->inTransaction());

    session->startTransaction();
    session->execute(QStringLiteral("INSERT INTO item VALUES (3, 'MAMINHA')"));
    const pcp::db::Result inside = readOnlyQuery(*session, sql, {{QStringLiteral("ID"), 3}}, 5s);
    ASSERT_EQ(inside.rowCount(), 1);
    EXPECT_EQ(inside.value(0, 0).toString(), "MAMINHA") << "it sees the caller's own work";
    // A write after the query shows that the read-only state did not stick to the caller's
    // transaction; the commit then has to keep both this row and row 3.
    session->execute(QStringLiteral("INSERT INTO item VALUES (4, 'CUPIM')"));
    session->commit();
    EXPECT_EQ(traces(), "1:PICANHA,2:ALCATRA,3:MAMINHA,4:CUPIM | 1/false | 0 advisory");
}

TEST_F(ReadOnlyQuery, AQueryThatWouldChangeAnythingIsRefusedAndChangesNothing)
{
    // Another session's backend, which the query must not end.
    const QString victim = check.scalar(QStringLiteral("SELECT pg_backend_pid()"));
    // Each attempt takes another way round a check of the first keyword: a write inside WITH,
    // functions with side effects called from a plain SELECT, a setting that would lift the
    // read-only state, and row locks. ID 1 matches an existing row, so a function in the select
    // list would really be called.
    const QString attempts[] = {
        QStringLiteral("INSERT INTO item VALUES (9, 'X') RETURNING id"),
        QStringLiteral("WITH added AS (INSERT INTO item VALUES (9, 'X') RETURNING id) SELECT id FROM added"),
        QStringLiteral("SELECT nextval('item_seq') FROM item WHERE id = :ID"),
        QStringLiteral("SELECT pg_advisory_lock(42), name FROM item WHERE id = :ID"),
        QStringLiteral("SELECT name FROM item, pg_catalog.pg_try_advisory_lock(7) WHERE id = :ID"),
        QStringLiteral("SELECT pg_terminate_backend(%1)").arg(victim),
        QStringLiteral("SELECT set_config('transaction_read_only', 'off', true), name FROM item WHERE id = :ID"),
        QStringLiteral("SELECT name FROM item WHERE id = :ID FOR UPDATE"),
        QStringLiteral("UPDATE item SET name = 'X' WHERE id = :ID"),
    };
    const QString untouched = traces();
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside a transaction");
        if (inTransaction)
            session->startTransaction();
        for (const QString& sql : attempts) {
            SCOPED_TRACE(sql.toStdString());
            EXPECT_THROW(readOnlyQuery(*session, sql, {{QStringLiteral("ID"), 1}}, 5s), DatabaseError);
            // A refusal must neither leave a transaction open behind it nor end the one the caller
            // had started.
            EXPECT_EQ(session->inTransaction(), inTransaction);
            // Asked on the same session, so inside a transaction this statement would itself fail
            // if the refusal had left that transaction aborted.
            EXPECT_EQ(session->execute(QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory'"))
                          .value(0, 0)
                          .toString(),
                      "0");
        }
        // Committing first makes any change that slipped through visible to `check`; before that,
        // traces() could not see it.
        if (inTransaction)
            session->commit();
        EXPECT_EQ(traces(), untouched);
    }
    // The session still writes as before.
    session->execute(QStringLiteral("INSERT INTO item VALUES (5, 'FRALDINHA')"));
    EXPECT_EQ(check.scalar(QStringLiteral("SELECT name FROM item WHERE id = 5")), "FRALDINHA");
}

TEST_F(ReadOnlyQuery, AQueryThatRunsTooLongIsCancelled)
{
    // Counting ten billion rows takes far longer than the 100 ms allowed, so only the time limit
    // can end this query early with an error.
    EXPECT_THROW(readOnlyQuery(*session, QStringLiteral("SELECT count(*) FROM generate_series(1, 10000000000)"), {}, 100ms),
                 DatabaseError);
    EXPECT_FALSE(session->inTransaction());
}

} // namespace
