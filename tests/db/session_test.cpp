/*
 * Exercises a Session against a real PostgreSQL database: statements go in through the session,
 * and a second connection reads the table back, so what that one sees is what has been committed.
 * The fixture creates one small table in an empty database and lends its connection to the
 * session. Some tests also use the raw libpq handle, either to ask for the transaction status or
 * to run statements the session knows nothing of. Two further tests open sessions of their own, to
 * see how a dead or an impossible connection is reported.
 */
#include "db/database_error.h"
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::DatabaseError;
using pcp::db::Session;

namespace {

class SessionTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the database comes first because the session and the
    // check connection are both made from it, and it is destroyed last. The table is created with
    // no transaction open, so the check connection can see it at once.
    SessionTest()
        : database(pcp::test::TestDatabase::Contents::Empty),
          session(Session::adopt(database.connection())),
          check(database)
    {
        session->execute(QStringLiteral("CREATE TABLE item (id integer PRIMARY KEY, name text)"));
    }

    // The id is bound as $1 and name stays NULL. A repeated id breaks the primary key and raises
    // DatabaseError, which several tests use to provoke a failure.
    void insert(int id) { session->execute(QStringLiteral("INSERT INTO item (id) VALUES ($1)"), {id}); }
    QString committedIds() const
    {
        // Over no rows string_agg yields NULL, which the tests expect to read as an empty string.
        // The inner ORDER BY makes the text independent of insertion order.
        return check.scalar(QStringLiteral("SELECT string_agg(id::text, ',' ORDER BY id) FROM item"));
    }

    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session;
    pcp::test::CheckConnection check;
};

TEST_F(SessionTest, TransactionControlThroughExecuteIsRefused)
{
    session->startTransaction();
    insert(1);
    // The second text starts with a comment and is in lower case, so a plain comparison of the
    // first characters would let it through.
    for (const char* sql : {"COMMIT", " /* a tag */ commit", "SAVEPOINT x", "rollback", "BEGIN", "END",
                            "RELEASE SAVEPOINT x", "PREPARE TRANSACTION 'x'"}) {
        SCOPED_TRACE(sql);
        try {
            session->execute(QString::fromLatin1(sql));
            // FAIL returns from the test body, so a statement that ran ends the test here.
            FAIL() << "ran";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("Session::"))) << error.message().toStdString();
        }
    }
    EXPECT_THROW(session->executeBatch({{QStringLiteral("COMMIT"), {}}}, [](size_t, const pcp::db::Result&) {}),
                 DatabaseError);
    // Row 1 is still pending. Had a COMMIT reached the server, the check connection would already
    // see it here.
    EXPECT_EQ(committedIds(), "");
    session->rollback();
    EXPECT_EQ(committedIds(), "");
}

// Before the refusal a COPY left the client spinning on a copy it never read.
TEST_F(SessionTest, CopyIsRefusedAtOnceAndTheSessionGoesOn)
{
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside a transaction");
        if (inTransaction)
            session->startTransaction();
        for (const char* sql : {"COPY item TO STDOUT", "-- export\n copy (select 1) to stdout", "COPY item FROM STDIN"}) {
            SCOPED_TRACE(sql);
            try {
                session->execute(QString::fromLatin1(sql));
                FAIL() << "ran";
            } catch (const DatabaseError& error) {
                EXPECT_TRUE(error.message().contains(QStringLiteral("copy protocol"))) << error.message().toStdString();
            }
        }
        EXPECT_THROW(session->executeBatch({{QStringLiteral("COPY item TO STDOUT"), {}}},
                                           [](size_t, const pcp::db::Result&) {}),
                     DatabaseError);
        // Fails if a refusal left the connection busy or the open transaction aborted. The two
        // passes use different ids because the first pass has already committed row 1.
        insert(inTransaction ? 2 : 1);
        if (inTransaction)
            session->commit();
    }
    EXPECT_EQ(committedIds(), "1,2");
}

// A deferred unique constraint makes the block's commit fail.
TEST_F(SessionTest, ACommittingBlockWhoseCommitFailsLeavesTheCallerInANewTransaction)
{
    session->execute(QStringLiteral("CREATE TABLE deferred (id integer UNIQUE DEFERRABLE INITIALLY DEFERRED)"));
    session->startTransaction();
    // The insert itself succeeds, since the duplicate is looked at only on commit. The exception
    // therefore arises after the lambda has returned.
    EXPECT_THROW(session->runCommittingBlock([this] {
        session->execute(QStringLiteral("INSERT INTO deferred VALUES (1), (1)"));
    }),
                 DatabaseError);
    EXPECT_TRUE(session->inTransaction());
    // Row 1 goes into the transaction opened after the failure; that the rollback removes it shows
    // the insert did not commit by itself.
    insert(1);
    session->rollback();
    EXPECT_EQ(committedIds(), "");
}

TEST_F(SessionTest, AtomicWorkIsUndoneWholeOnItsOwnAndInsideTheCallersTransaction)
{
    // The second insert hits the primary key, so the first one has to be undone along with it.
    const auto failingWork = [this] {
        insert(5);
        insert(5);
    };
    // With no transaction open, the atomic work must close whatever it opened, on failure too.
    EXPECT_THROW(session->runAtomically(failingWork), DatabaseError);
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(committedIds(), "");

    session->startTransaction();
    insert(1);
    EXPECT_THROW(session->runAtomically(failingWork), DatabaseError);
    // Atomic work may be nested. Row 2 is kept while both rows 5 of the failed work are gone, and
    // row 1, inserted before the failure, survives it.
    session->runAtomically([this] { session->runAtomically([this] { insert(2); }); });
    session->commit();
    EXPECT_EQ(committedIds(), "1,2");
}

TEST_F(SessionTest, ALoginCheckSucceedsOnlyWhenTheServerCheckedThePassword)
{
    const QString login = database.createPasswordLogin(QStringLiteral("segredo"));
    // The answer of current_user proves that the separate session runs as the given login and not
    // as the user of the adopted connection.
    EXPECT_EQ(session->openSeparate(login, QStringLiteral("segredo"))
                  ->execute(QStringLiteral("SELECT current_user"))
                  .value(0, 0),
              login);

    // Neither the environment nor a trusted login stands in for the password.
    qputenv("PGPASSWORD", "segredo");
    // PGPASSWORD holds the right password for the new login, so the case with a null password
    // would get in if libpq were left to fall back on the environment.
    const struct {
        QString user;
        QString password;
    } refused[] = {{login, QStringLiteral("errada")}, {login, QString()}, {QStringLiteral("postgres"), QStringLiteral("qualquer")}};
    for (const auto& attempt : refused) {
        SCOPED_TRACE((attempt.user + u'/' + attempt.password).toStdString());
        EXPECT_THROW(session->openSeparate(attempt.user, attempt.password), DatabaseError);
    }
    // The environment belongs to the whole process; left set, the password would reach connections
    // opened by later tests.
    qunsetenv("PGPASSWORD");
}

TEST_F(SessionTest, StatementsOutsideATransactionCommitByThemselves)
{
    insert(1);
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(committedIds(), "1");
}

TEST_F(SessionTest, FailedStatementInsideATransactionIsUndoneAloneAndTheTransactionGoesOn)
{
    session->startTransaction();
    insert(1);
    try {
        insert(1);
        FAIL() << "duplicate key accepted";
    } catch (const DatabaseError& error) {
        // 23505 is PostgreSQL's unique_violation, and item_pkey the name the server gives the
        // primary key of item by default.
        EXPECT_EQ(error.sqlState(), "23505");
        EXPECT_EQ(error.constraintName(), "item_pkey");
        EXPECT_FALSE(error.connectionLost());
    }
    EXPECT_THROW(session->execute(QStringLiteral("SELECT 1/0")), DatabaseError);
    EXPECT_TRUE(session->inTransaction());
    // PQTRANS_INTRANS means open and usable; after an error that was not undone the status would
    // be PQTRANS_INERROR and the next insert would be refused.
    EXPECT_EQ(PQtransactionStatus(session->handle()), PQTRANS_INTRANS);
    insert(2);
    // The session sees its own two pending rows, while the check connection still sees none.
    EXPECT_EQ(session->execute(QStringLiteral("SELECT count(*) FROM item")).value(0, 0), 2);
    EXPECT_EQ(committedIds(), "");
    session->commit();
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(committedIds(), "1,2");
}

TEST_F(SessionTest, StatementThatLibpqRefusesLeavesTheTransactionUsable)
{
    session->startTransaction();
    insert(1);
    // This makes 70000 values of 1, above the 65535 parameters libpq accepts, so the call fails on
    // the client before the server sees the statement.
    const QVariantList tooManyValues(70000, 1);
    EXPECT_THROW(session->execute(QStringLiteral("SELECT 1"), tooManyValues), DatabaseError);
    insert(2);
    session->commit();
    EXPECT_EQ(committedIds(), "1,2");
}

// A batch of 600 inserts spans three pipelines; id 400 is a duplicate.
TEST_F(SessionTest, BatchStopsAtTheFirstFailureKeepingWhatRanBeforeIt)
{
    for (bool inTransaction : {true, false}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "autocommit");
        // Clears the 399 rows the previous pass committed, whose ids would otherwise collide with
        // this batch.
        session->execute(QStringLiteral("DELETE FROM item"));
        std::vector<Session::BatchStatement> statements;
        for (int id = 1; id <= 600; ++id)
            statements.push_back({QStringLiteral("INSERT INTO item (id) VALUES ($1)"), {id == 400 ? 1 : id}});
        if (inTransaction)
            session->startTransaction();
        size_t checked = 0;
        EXPECT_THROW(session->executeBatch(statements, [&](size_t, const pcp::db::Result&) { ++checked; }),
                     DatabaseError);
        // Every result before the failure reaches the check, in order.
        EXPECT_EQ(checked, 399u);
        if (inTransaction) {
            EXPECT_EQ(PQtransactionStatus(session->handle()), PQTRANS_INTRANS);
            session->commit();
        }
        // Count and highest id agree at 399, so ids 1 to 399 are there without a gap and nothing
        // after the failure ran, in either mode.
        EXPECT_EQ(check.scalar(QStringLiteral("SELECT count(*) || ':' || max(id) FROM item")), "399:399");
    }
}

TEST_F(SessionTest, BatchCheckStopsAutocommitBeforeTheNextStatement)
{
    std::vector<Session::BatchStatement> statements;
    for (int id = 1; id <= 5; ++id)
        statements.push_back({QStringLiteral("INSERT INTO item (id) VALUES ($1)"), {id}});
    EXPECT_THROW(session->executeBatch(statements,
                                       [](size_t index, const pcp::db::Result&) {
                                           // Indexes start at 0, so this throws on the result of
                                           // id 3. That insert has already committed by itself and
                                           // stays; ids 4 and 5 are not run.
                                           if (index == 2)
                                               throw DatabaseError(QStringLiteral("stop"));
                                       }),
                 DatabaseError);
    EXPECT_EQ(committedIds(), "1,2,3");
}

TEST_F(SessionTest, RollbackUndoesTheWholeTransaction)
{
    session->startTransaction();
    insert(1);
    session->rollback();
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(committedIds(), "");
}

TEST_F(SessionTest, InTransactionIsTheServersView)
{
    // BEGIN goes straight to libpq, so a flag kept by the session's own methods would miss it. An
    // aborted transaction still counts as open until ROLLBACK.
    PQclear(PQexec(session->handle(), "BEGIN"));
    EXPECT_TRUE(session->inTransaction());
    PQclear(PQexec(session->handle(), "SELECT 1/0"));
    EXPECT_TRUE(session->inTransaction());
    PQclear(PQexec(session->handle(), "ROLLBACK"));
    EXPECT_FALSE(session->inTransaction());
}

TEST_F(SessionTest, DeferredConstraintFailingAtCommitRaises)
{
    session->execute(QStringLiteral(
        "CREATE TABLE child (item_id integer REFERENCES item DEFERRABLE INITIALLY DEFERRED)"));
    session->startTransaction();
    insert(1);
    // No item 99 exists, but the deferred foreign key lets the insert pass until commit, which
    // then fails with 23503, foreign_key_violation, and takes row 1 with it.
    session->execute(QStringLiteral("INSERT INTO child VALUES (99)"));
    try {
        session->commit();
        FAIL() << "commit reported success";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.sqlState(), "23503");
    }
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(committedIds(), "");
}

TEST_F(SessionTest, CommitOfATransactionTheServerAbortedRaises)
{
    session->startTransaction();
    insert(1);
    // A statement of the host on the shared handle, outside our savepoints.
    PQclear(PQexec(session->handle(), "SELECT 1/0"));
    // The server answers COMMIT in an aborted transaction with a rollback and no error, so success
    // of the command alone does not prove that anything was committed.
    EXPECT_THROW(session->commit(), DatabaseError);
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(committedIds(), "");
}

TEST_F(SessionTest, CommittingBlockCommitsAndKeepsTheCallersTransactionOpen)
{
    session->startTransaction();
    insert(1);
    session->runCommittingBlock([&] { insert(2); });
    // The commit also covers row 1, inserted by the caller before the block. Only row 3, written
    // in the transaction opened afterwards, can still be rolled back.
    EXPECT_EQ(committedIds(), "1,2");
    EXPECT_TRUE(session->inTransaction());
    insert(3);
    session->rollback();
    EXPECT_EQ(committedIds(), "1,2");
}

TEST_F(SessionTest, CommittingBlockOutsideATransactionLeavesNoneOpen)
{
    session->runCommittingBlock([&] { insert(1); });
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(committedIds(), "1");
}

TEST_F(SessionTest, SeparateSessionCommitsApartFromTheSharedTransaction)
{
    session->startTransaction();
    insert(1);
    const auto separate = session->openSeparate();
    // Runs on its own connection with no transaction open, so row 2 is committed before the shared
    // transaction is rolled back.
    separate->execute(QStringLiteral("INSERT INTO item (id) VALUES (2)"));
    session->rollback();
    EXPECT_EQ(committedIds(), "2");
}

TEST_F(SessionTest, NamedParametersTakeTheirValuesByNameInAnyCase)
{
    // The double colon of a cast must not be taken for a parameter. Both spellings of name receive
    // "a" and other receives "b", giving "aab".
    const auto result = session->executeNamed(QStringLiteral("SELECT :Name::text || :NAME::text || :other::text"),
                                              {{QStringLiteral("name"), QStringLiteral("a")},
                                               {QStringLiteral("OTHER"), QStringLiteral("b")}});
    EXPECT_EQ(result.value(0, 0), "aab");
    EXPECT_THROW(session->executeNamed(QStringLiteral("SELECT :missing::text"), {}), DatabaseError);
}

TEST_F(SessionTest, AdoptedConnectionStaysOpenAfterTheSession)
{
    // The session only borrowed the connection, which the database object still owns and uses.
    session.reset();
    EXPECT_EQ(PQstatus(database.connection()), CONNECTION_OK);
}

TEST(SessionConnectionTest, LostConnectionEndsInAClearError)
{
    pcp::test::TestDatabase database(pcp::test::TestDatabase::Contents::Empty);
    pcp::test::CheckConnection killer(database);
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside a transaction");
        const auto session = Session::open(database.conninfo());
        if (inTransaction)
            session->startTransaction();
        // The second argument makes the server wait up to 10000 ms for the backend to end, so the
        // next statement meets a connection that is already dead.
        killer.scalar(QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(PQbackendPID(session->handle())));
        try {
            session->execute(QStringLiteral("SELECT 1"));
            FAIL() << "statement on a dead connection succeeded";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.connectionLost());
            EXPECT_FALSE(error.message().isEmpty());
        }
        // A second attempt must raise as well, in place of hanging or quietly reconnecting.
        EXPECT_THROW(session->execute(QStringLiteral("SELECT 1")), DatabaseError);
    }
}

TEST(SessionConnectionTest, OpeningWithBadParametersRaises)
{
    // A host that begins with a slash is a Unix socket directory to libpq, so this fails locally
    // without a name lookup.
    EXPECT_THROW(Session::open(QStringLiteral("host=/nonexistent-socket-dir dbname=none")), DatabaseError);
}

} // namespace
