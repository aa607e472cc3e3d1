/*
 * Checks how a dataset keeps posted changes in memory, writes them with applyUpdates and settles
 * them with commitUpdates. The tests make pending changes through small helpers, send them through
 * a save that wraps post and apply in one transaction, and then read the table and a trigger's log
 * over a second connection. The order matters: the changes are settled only after the server has
 * committed, so a rolled back save leaves them pending for another try. The SQL is written by hand
 * here, with parameters named after fields, old values and a dataset parameter.
 */
#include "db/database_error.h"
#include "db/dataset.h"
#include "db/dataset_pending_update.h"
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using pcp::db::DatabaseError;
using pcp::db::Dataset;
using pcp::db::DatasetState;
using pcp::db::PendingUpdate;
using pcp::db::Session;
using pcp::db::UpdateKind;
using pcp::db::UpdateStatements;
using pcp::db::UpdateStatus;

namespace {

// Rows 1, 2, 3 of `item`; a trigger writes every statement that reaches the
// table to `written`, so tests see exactly what an apply sent.
class DatasetCachedUpdatesTest : public ::testing::Test {
public:
    // The members are public because the case tables call them through a DatasetCachedUpdatesTest
    // reference from inside a TEST_F class. C++ refuses protected access through a reference to
    // the base class.
    DatasetCachedUpdatesTest()
        : database(pcp::test::TestDatabase::Contents::Empty),
          session(Session::adopt(database.connection())),
          check(database),
          statements({QStringLiteral("INSERT INTO item (id, name, company)"),
                      QStringLiteral("VALUES (:ID, :NAME, :CODIGO_EMPRESA)")},
                     {QStringLiteral("UPDATE item SET id = :id, name = :name"),
                      QStringLiteral("WHERE id = :OLD_ID")},
                     {QStringLiteral("DELETE FROM item WHERE id = :old_id")}),
          dataset(*session)
    {
        // As the rows are inserted before the trigger exists, the log starts empty. The coalesce
        // keeps a null name from turning the whole log text into NULL.
        for (const char* sql : {
                 "CREATE TABLE item (id bigint PRIMARY KEY, name text CHECK (name <> 'bad'), company bigint)",
                 "CREATE TABLE written (n serial, what text)",
                 "CREATE FUNCTION log_write() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                 "  INSERT INTO written (what) VALUES (TG_OP || ' ' || CASE WHEN TG_OP = 'DELETE'"
                 "    THEN OLD.id ELSE NEW.id END || CASE WHEN TG_OP = 'DELETE' THEN ''"
                 "    ELSE ' ' || coalesce(NEW.name, '-') END);"
                 "  RETURN NULL; END $$",
                 "INSERT INTO item (id, name) VALUES (1, 'Alcatra'), (2, 'Bisteca'), (3, 'Costela')",
                 "CREATE TRIGGER item_written AFTER INSERT OR UPDATE OR DELETE ON item"
                 "  FOR EACH ROW EXECUTE FUNCTION log_write()"}) {
            session->execute(QString::fromUtf8(sql));
        }
        dataset.setSql({QStringLiteral("SELECT id, name, company FROM item ORDER BY id")});
        // The insert statement asks for :CODIGO_EMPRESA, which is no field of the query, so its
        // value comes from this parameter whatever the case of the name. Inserted rows therefore
        // get company 7, while updated ones keep their null.
        dataset.setParam(QStringLiteral("codigo_empresa"), 7);
        dataset.setUpdateStatements(&statements);
        dataset.open();
    }

    // What a record editor does on save: post, apply and commit in one
    // transaction; on failure roll back and leave the row for another try.
    void save()
    {
        // The post runs inside the transaction because an afterPost handler may write as well.
        // Several tests arrive here with all rows already posted, so post() must also be accepted
        // in Browse.
        session->startTransaction();
        try {
            dataset.post();
            dataset.applyUpdates();
            session->commit();
        } catch (...) {
            // Ends the failed transaction before the exception goes on, so the session can start a
            // new one at the next save. commitUpdates is not reached, and the changes stay
            // pending.
            session->rollback();
            throw;
        }
        // Settles the rows only once the server has committed. Done earlier, a failing commit
        // would leave rows marked as written that the server never kept.
        dataset.commitUpdates();
    }

    // Finds the row by its id as it stands in memory: after a pending change of key from 3 to 30,
    // the caller passes 30.
    void setName(int id, const QString& name)
    {
        ASSERT_TRUE(dataset.locate({QStringLiteral("id")}, {id}));
        dataset.edit();
        dataset.fieldByName(QStringLiteral("name")).setValue(name);
        dataset.post();
    }

    void append(int id, const QString& name)
    {
        dataset.append();
        dataset.fieldByName(QStringLiteral("id")).setValue(id);
        dataset.fieldByName(QStringLiteral("name")).setValue(name);
        dataset.post();
    }

    void remove(int id)
    {
        ASSERT_TRUE(dataset.locate({QStringLiteral("id")}, {id}));
        dataset.deleteRecord();
    }

    // A null company reads as '-'. A null name would make the whole text of its row NULL, and
    // string_agg would leave that row out.
    QString committedRows() const
    {
        return check.scalar(QStringLiteral(
            "SELECT string_agg(id || ':' || name || ':' || coalesce(company::text, '-'), ',' ORDER BY id) FROM item"));
    }
    QString written() const
    {
        return check.scalar(QStringLiteral("SELECT string_agg(what, ',' ORDER BY n) FROM written"));
    }

    // The order of declaration matters: `dataset` uses the session and holds the address of
    // `statements`, so it comes after both and is destroyed before them.
    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session;
    pcp::test::CheckConnection check;
    UpdateStatements statements;
    Dataset dataset;
};

TEST_F(DatasetCachedUpdatesTest, AFailedSaveRolledBackAndSavedAgainWritesEveryPendingRowOnce)
{
    setName(1, QStringLiteral("Acém"));
    remove(2);
    append(10, QStringLiteral("Cupim"));
    // The failing row is added last, so the other three changes stand before it in the write order
    // and must be undone with it.
    append(11, QStringLiteral("bad"));
    try {
        save();
        FAIL() << "the check constraint did not fire";
    } catch (const DatabaseError& error) {
        // 23514 is PostgreSQL's code for a check violation, so a failure for another reason does
        // not pass as the expected one.
        EXPECT_EQ(error.sqlState(), "23514");
    }
    EXPECT_EQ(written(), "");
    EXPECT_TRUE(dataset.updatesPending());
    EXPECT_EQ(dataset.fieldByName("name").asString(), "bad") << "the user's values stay";

    // Editing a row whose insert is still pending keeps it an insert, so the second save sends
    // INSERT 11 with the corrected name and no UPDATE.
    dataset.edit();
    dataset.fieldByName("name").setValue("Fraldinha");
    save();
    EXPECT_EQ(committedRows(), "1:Acém:-,3:Costela:-,10:Cupim:7,11:Fraldinha:7");
    // The update of row 1 was entered before the delete of row 2, yet the delete is sent first.
    // The rolled back attempt left no lines, so a row appearing twice would mean that the second
    // save repeated it.
    EXPECT_EQ(written(), "DELETE 2,UPDATE 1 Acém,INSERT 10 Cupim,INSERT 11 Fraldinha");
    EXPECT_FALSE(dataset.updatesPending());
    EXPECT_EQ(dataset.fieldByName("name").oldValue(), "Fraldinha") << "settled rows read as written";
}

TEST_F(DatasetCachedUpdatesTest, EachRowIsWrittenByItsLastStateAndItsKeyAsRead)
{
    struct Case {
        const char* name;
        std::function<void(DatasetCachedUpdatesTest&)> changes;
        QString written;
    };
    const Case cases[] = {
        {"insert then delete writes nothing",
         [](DatasetCachedUpdatesTest& t) { t.append(10, "Cupim"); t.remove(10); }, ""},
        {"modify then delete deletes by the old key",
         [](DatasetCachedUpdatesTest& t) {
             // In memory the key goes from 2 to 20 and the row is then removed under 20. The
             // server only knows 2, so the DELETE has to use the key as it was read.
             t.dataset.locate({"id"}, {2});
             t.dataset.edit();
             t.dataset.fieldByName("id").setValue(20);
             t.dataset.post();
             t.remove(20);
         },
         "DELETE 2"},
        {"modify of the key finds the row by its old key",
         [](DatasetCachedUpdatesTest& t) {
             // Two edits of one row become one UPDATE that looks for key 3 and writes 30. The
             // trigger logs the new id, hence the 30 in the expected text.
             t.dataset.locate({"id"}, {3});
             t.dataset.edit();
             t.dataset.fieldByName("id").setValue(30);
             t.dataset.post();
             t.setName(30, "Paleta");
         },
         "UPDATE 30 Paleta"},
        {"a deleted key inserted again is deleted first",
         [](DatasetCachedUpdatesTest& t) { t.remove(1); t.append(1, "Maminha"); }, "DELETE 1,INSERT 1 Maminha"},
        {"inserted then modified is one insert",
         [](DatasetCachedUpdatesTest& t) { t.append(10, "Cupim"); t.setName(10, "Lagarto"); },
         "INSERT 10 Lagarto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TRUNCATE needs an exclusive lock on the table. It goes through the other connection, so
        // it would wait if `session` still had a transaction open on `written`.
        check.exec(QStringLiteral("TRUNCATE written"));
        c.changes(*this);
        save();
        EXPECT_EQ(written(), c.written);
        EXPECT_FALSE(dataset.updatesPending());
        // The cases build on one another: the one that removes row 1 and adds it again counts on
        // the earlier ones leaving it, and the last can use key 10 because the first wrote
        // nothing.
        dataset.refresh(); // the rows as the server has them now, for the next case
    }
}

TEST_F(DatasetCachedUpdatesTest, AModifyOrDeleteThatFindsNoRowIsReported)
{
    struct Case {
        const char* name;
        std::function<void(DatasetCachedUpdatesTest&)> change;
    };
    const Case cases[] = {
        {"modify", [](DatasetCachedUpdatesTest& t) { t.setName(2, "Picanha"); }},
        {"delete", [](DatasetCachedUpdatesTest& t) { t.remove(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dataset.refresh();
        c.change(*this);
        // Removes the row behind the dataset's back. The statement then matches nothing, which is
        // no error to the server, so the apply has to look at the number of affected rows.
        check.exec(QStringLiteral("DELETE FROM item WHERE id = 2"));
        try {
            save();
            // ADD_FAILURE lets the loop go on, whereas FAIL would return at once and skip the
            // lines that restore row 2 for the next case.
            ADD_FAILURE() << "a write that touched no row passed as saved";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), "O registro foi alterado ou excluído por outro usuário.");
        }
        EXPECT_TRUE(dataset.updatesPending());
        check.exec(QStringLiteral("INSERT INTO item (id, name) VALUES (2, 'Bisteca')"));
        // Drops the pending change, so the next case starts with no change left over from this
        // one.
        dataset.cancelUpdates();
    }
}

TEST_F(DatasetCachedUpdatesTest, CancelUpdatesRestoresTheRowsAsReadInTheirOrder)
{
    setName(3, QStringLiteral("Paleta"));
    remove(2);
    // Moving to the first row makes insert() place the new row ahead of the others. The cancel
    // then has to remove a row from the top, bring back two deleted ones and keep the order as
    // read.
    dataset.first();
    dataset.insert();
    dataset.fieldByName("id").setValue(0);
    dataset.post();
    remove(1);
    append(9, QStringLiteral("Cupim"));
    dataset.cancelUpdates();
    QStringList rows;
    for (dataset.first(); !dataset.eof(); dataset.next()) {
        rows << dataset.fieldByName("id").asString() + ":" + dataset.fieldByName("name").asString();
        EXPECT_EQ(dataset.updateStatus(), UpdateStatus::Unmodified);
    }
    EXPECT_EQ(rows.join(','), "1:Alcatra,2:Bisteca,3:Costela");
    EXPECT_FALSE(dataset.updatesPending());
    // Nothing may be left to send, not even for the rows that were added and then dropped by the
    // cancel.
    dataset.applyUpdates();
    EXPECT_EQ(written(), "");
}

TEST_F(DatasetCachedUpdatesTest, SkippedRowsAndCommentOnlyStatementsWriteNothing)
{
    // Returning true leaves the row out of the apply. Row 10 is skipped this way, while row 11
    // goes to the server.
    dataset.skipUpdate = [](const PendingUpdate& row) {
        return row.kind() == UpdateKind::Insert && row.value("name").toString() == "Mãe";
    };
    append(10, QStringLiteral("Mãe"));
    append(11, QStringLiteral("Cupim"));
    // These statements hold nothing but SQL comments, which makes the dataset a list kept in
    // memory: applying it must succeed without touching a table.
    UpdateStatements memoryOnly({QStringLiteral("/* inserido para permitir inserir */")},
                                {QStringLiteral("/* inserido para permitir alterar */")},
                                {QStringLiteral("-- inserido para permitir excluir")});
    Dataset criteria(*session);
    // WHERE false gives the dataset its columns and no rows, so the single row counted at the end
    // is the appended one.
    criteria.setSql({QStringLiteral("SELECT 'E '::text AS conector, 'NOME'::text AS campo WHERE false")});
    criteria.setUpdateStatements(&memoryOnly);
    criteria.open();
    criteria.append();
    criteria.fieldByName("campo").setValue("ID");
    criteria.post();
    session->startTransaction();
    dataset.applyUpdates();
    criteria.applyUpdates();
    session->commit();
    EXPECT_EQ(written(), "INSERT 11 Cupim");
    EXPECT_EQ(criteria.recordCount(), 1);
    EXPECT_EQ(criteria.fieldByName("CAMPO").asString(), "ID");
}

TEST_F(DatasetCachedUpdatesTest, AnAfterPostHandlerWritesEachRowAsItIsPosted)
{
    dataset.afterPost = [this](Dataset& ds) {
        session->startTransaction();
        ds.applyUpdates();
        session->commit();
        // Without this the first row would still be pending when the second is posted, and the
        // handler would write it again. The expected log has one line for each posted row.
        ds.commitUpdates();
    };
    setName(1, QStringLiteral("Acém"));
    EXPECT_EQ(committedRows(), "1:Acém:-,2:Bisteca:-,3:Costela:-");
    append(4, QStringLiteral("Cupim"));
    EXPECT_EQ(committedRows(), "1:Acém:-,2:Bisteca:-,3:Costela:-,4:Cupim:7");
    EXPECT_EQ(written(), "UPDATE 1 Acém,INSERT 4 Cupim");
}

TEST_F(DatasetCachedUpdatesTest, ALostConnectionDuringApplyLeavesTheCacheAndTheDatabaseUntouched)
{
    setName(1, QStringLiteral("Acém"));
    setName(2, QStringLiteral("Picanha"));
    remove(3);
    const int backend = PQbackendPID(session->handle());
    // skipUpdate is called during the apply, which makes it a way in to end the server process
    // halfway, when the modify of row 2 comes up. The second argument of pg_terminate_backend
    // makes it wait up to ten seconds for the process to be gone. Returning false keeps the row in
    // the apply.
    dataset.skipUpdate = [&](const PendingUpdate& row) {
        if (row.kind() == UpdateKind::Modify && row.oldValue("id").toInt() == 2)
            check.exec(QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(backend));
        return false;
    };
    session->startTransaction();
    try {
        dataset.applyUpdates();
        FAIL() << "apply went on over a dead connection";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.connectionLost());
    }
    // Read over `check`, whose connection is still alive. The server discards the unfinished
    // transaction of the dead one, so the three rows are as they were.
    EXPECT_EQ(committedRows(), "1:Alcatra:-,2:Bisteca:-,3:Costela:-");
    EXPECT_EQ(written(), "");
    EXPECT_EQ(dataset.state(), DatasetState::Browse);
    // Two rows because the delete of row 3 is still pending in memory, just as the two changed
    // names are.
    EXPECT_EQ(dataset.recordCount(), 2);
    EXPECT_EQ(dataset.valueAt(0, 1).toString(), "Acém");
    EXPECT_EQ(dataset.valueAt(1, 1).toString(), "Picanha");
    EXPECT_EQ(dataset.updateStatusAt(0), UpdateStatus::Modified);
    EXPECT_EQ(dataset.updateStatusAt(1), UpdateStatus::Modified);
    EXPECT_TRUE(dataset.updatesPending());
}

} // namespace
