// How an apply writes: only changed columns, guarded against other users'
// changes, all rows or none, deletes before modifies before inserts.

#include "db/database_error.h"
#include "db/dataset.h"
#include "db/session.h"
#include "db/update_statements.h"
#include "test_database.h"

#include <gtest/gtest.h>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to live in the
// namespace QString belongs to. These macros open that namespace when Qt is built inside one.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using pcp::db::DatabaseError;
using pcp::db::Dataset;
using pcp::db::Session;
using pcp::db::UpdateStatements;

namespace {

const QString conflict = QStringLiteral("O registro foi alterado ou excluído por outro usuário.");

// Items 1-3 with a unique code; a trigger logs every row the table receives.
class DatasetApplyTest : public ::testing::Test {
protected:
    DatasetApplyTest()
        : database(pcp::test::TestDatabase::Contents::Empty),
          session(Session::adopt(database.connection())),
          check(database),
          writes(UpdateStatements::forTable(
              QStringLiteral("item"), {QStringLiteral("id")},
              {{QStringLiteral("id"), {}, {}, {}, false}, {QStringLiteral("code")}, {QStringLiteral("name")},
               {QStringLiteral("situation")}, {QStringLiteral("weight")}}))
    {
        // The three rows go in before the trigger is created, so `written` starts empty and the
        // tests can compare its whole content. The log rows belong to the writing transaction, so
        // undoing an apply removes its log as well.
        for (const char* sql : {
                 "CREATE TABLE item (id bigint PRIMARY KEY, code text UNIQUE, name text CHECK (name <> 'bad'),"
                 " situation text, weight numeric)",
                 "CREATE TABLE written (n serial, what text)",
                 "CREATE FUNCTION log_write() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                 "  INSERT INTO written (what) VALUES (TG_OP || ' ' || CASE WHEN TG_OP = 'DELETE'"
                 "    THEN OLD.id ELSE NEW.id END);"
                 "  RETURN NULL; END $$",
                 "INSERT INTO item VALUES (1, 'A', 'Alcatra', 'A', 10), (2, 'B', 'Bisteca', 'A', 20),"
                 " (3, 'C', 'Costela', 'A', 30)",
                 "CREATE TRIGGER item_written AFTER INSERT OR UPDATE OR DELETE ON item"
                 "  FOR EACH ROW EXECUTE FUNCTION log_write()"}) {
            session->execute(QString::fromUtf8(sql));
        }
    }

    // Takes the session as an argument so that a test can open the same rows for two users. The
    // dataset is given the address of `writes`, which outlives the datasets held by a test body.
    std::unique_ptr<Dataset> openItems(Session& on)
    {
        auto items = std::make_unique<Dataset>(on);
        items->setSql({QStringLiteral("SELECT id, code, name, situation, weight FROM item ORDER BY id")});
        items->setUpdateStatements(&writes);
        items->open();
        return items;
    }

    // Leaves the change pending in the dataset; the server hears of it at applyUpdates. A failed
    // ASSERT_TRUE returns from this helper alone, and the calling test goes on.
    static void set(Dataset& items, int id, const char* field, const QVariant& value)
    {
        ASSERT_TRUE(items.locate({QStringLiteral("id")}, {id}));
        items.edit();
        items.fieldByName(QString::fromLatin1(field)).setValue(value);
        items.post();
    }

    // Reads through `check`, a connection apart from `session`, so uncommitted work does not show.
    // concat_ws leaves out nulls, so a row with an empty column has fewer parts.
    QString rows() const
    {
        return check.scalar(QStringLiteral(
            "SELECT string_agg(concat_ws(':', id, code, name, situation, weight), ',' ORDER BY id) FROM item"));
    }
    // string_agg over no rows gives NULL, which the tests compare as equal to an empty string.
    QString written() const
    {
        return check.scalar(QStringLiteral("SELECT string_agg(what, ',' ORDER BY n) FROM written"));
    }

    // Members are built in declaration order, and both `session` and `check` are made from
    // `database`, so it has to stay first. It is also destroyed last.
    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session;
    pcp::test::CheckConnection check;
    UpdateStatements writes;
};

TEST_F(DatasetApplyTest, TwoUsersChangingDifferentColumnsBothKeepTheirChangeAndTheSameColumnConflicts)
{
    auto otherSession = Session::open(database.conninfo());
    auto mine = openItems(*session);
    auto theirs = openItems(*otherSession);

    set(*mine, 1, "name", QStringLiteral("Acém"));
    set(*theirs, 1, "situation", QStringLiteral("C"));
    theirs->applyUpdates();
    theirs->commitUpdates();
    // This dataset still holds situation 'A' as read, while the server now has 'C'. The save
    // passes because only the changed name is compared and written, and row 1 ends with both
    // changes.
    mine->applyUpdates();
    mine->commitUpdates();
    EXPECT_EQ(rows(), "1:A:Acém:C:10,2:B:Bisteca:A:20,3:C:Costela:A:30");

    set(*theirs, 1, "weight", 11);
    theirs->applyUpdates();
    set(*mine, 1, "weight", 12);
    try {
        // The weight was read as 10 and the server now holds 11, so writing 12 would overwrite a
        // value this user never saw.
        mine->applyUpdates();
        FAIL() << "a newer change of the same column was overwritten";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(), conflict);
    }
    EXPECT_EQ(rows(), "1:A:Acém:C:11,2:B:Bisteca:A:20,3:C:Costela:A:30");
    EXPECT_TRUE(mine->updatesPending()) << "the user's change stays for another try";

    // The same change made by both is no conflict.
    mine->cancelUpdates();
    set(*mine, 1, "weight", 11);
    // After the cancel the old weight is 10 again, which no longer matches the server's 11. The
    // new value does match, so the apply has to pass without throwing.
    mine->applyUpdates();
}

TEST_F(DatasetApplyTest, AnUnchangedRowOrAnEqualNumberWritesNothing)
{
    auto items = openItems(*session);
    set(*items, 2, "weight", 20.0);
    set(*items, 3, "name", QStringLiteral("Costela"));
    // The trigger would log even an UPDATE that leaves the values alone, so an empty log shows
    // that no row was touched. 20.0 must compare equal to the numeric 20 as a number, not by type
    // or text.
    items->applyUpdates();
    EXPECT_EQ(written(), "");
}

TEST_F(DatasetApplyTest, AFailedApplyWritesNothingAndTheRetryWritesEveryRowOnce)
{
    // The first pass leaves row 10 and the name 'Picanha' committed. The second therefore inserts
    // 11 and sets 'Acém', or its insert would hit the primary key and its modify would change
    // nothing.
    for (bool callerTransaction : {false, true}) {
        SCOPED_TRACE(callerTransaction ? "inside the caller's transaction" : "on its own");
        session->execute(QStringLiteral("TRUNCATE written"));
        auto items = openItems(*session);
        ASSERT_TRUE(items->locate({QStringLiteral("id")}, {3}));
        items->deleteRecord();
        set(*items, 1, "name", callerTransaction ? QStringLiteral("Acém") : QStringLiteral("Picanha"));
        items->append();
        items->fieldByName(QStringLiteral("id")).setValue(callerTransaction ? 11 : 10);
        items->fieldByName(QStringLiteral("name")).setValue(QStringLiteral("bad"));
        items->post();

        if (callerTransaction)
            session->startTransaction();
        // The insert with the name 'bad' breaks the check constraint. It comes last in the write
        // order, so the delete of 3 and the update of 1 are ahead of it and have to be undone.
        EXPECT_THROW(items->applyUpdates(), DatabaseError);
        // Asked through `session` itself, so inside the caller's transaction it would see
        // leftovers not yet committed. It also shows that this transaction still accepts
        // statements after the failure.
        EXPECT_EQ(session->execute(QStringLiteral("SELECT count(*) FROM written")).value(0, 0), 0);
        EXPECT_EQ(session->inTransaction(), callerTransaction);

        // The current row is still the appended one, so no locate is needed before correcting it.
        items->edit();
        items->fieldByName(QStringLiteral("name")).setValue(QStringLiteral("Cupim"));
        items->post();
        items->applyUpdates();
        if (callerTransaction)
            session->commit();
        items->commitUpdates();
        EXPECT_EQ(written(), callerTransaction ? "DELETE 3,UPDATE 1,INSERT 11" : "DELETE 3,UPDATE 1,INSERT 10");
        // Puts row 3 back for the next pass to delete. The trigger logs this insert too, which is
        // why each pass begins by truncating `written`.
        session->execute(QStringLiteral("INSERT INTO item (id, code, name) VALUES (3, 'C', 'Costela')"));
    }
}

TEST_F(DatasetApplyTest, DeletesRunFirstSoARowMayTakeTheUniqueValueAnotherGivesUp)
{
    // Row 1 takes code 'B' before row 2 is deleted here. Sent in that order, the update would
    // break the UNIQUE constraint while row 2 still held 'B'.
    auto items = openItems(*session);
    set(*items, 1, "code", QStringLiteral("B"));
    ASSERT_TRUE(items->locate({QStringLiteral("id")}, {2}));
    items->deleteRecord();
    items->applyUpdates();
    EXPECT_EQ(rows(), "1:B:Alcatra:A:10,3:C:Costela:A:30");
}

TEST_F(DatasetApplyTest, AModifyTouchingSeveralRowsIsRefusedAndUndone)
{
    // All three rows have situation 'A', so this WHERE matches three rows for one pending modify.
    // The statement succeeds on the server; only the count of affected rows gives it away.
    const UpdateStatements byCode({}, {QStringLiteral("UPDATE item SET name = :NAME WHERE situation = :OLD_SITUATION")},
                                  {});
    auto items = openItems(*session);
    items->setUpdateStatements(&byCode);
    set(*items, 1, "name", QStringLiteral("Acém"));
    try {
        items->applyUpdates();
        FAIL() << "three rows changed by one row's save";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(), conflict);
    }
    EXPECT_EQ(written(), "");
}

// Inside a transaction the statements travel together; the first failure in
// their order is the one reported.
TEST_F(DatasetApplyTest, TheEarliestFailureOfAPipelineIsReported)
{
    auto items = openItems(*session);
    set(*items, 1, "name", QStringLiteral("Acém"));
    set(*items, 2, "code", QStringLiteral("C"));
    // Sets up two failures. The update of row 1 no longer finds the name it read, and the update
    // of row 2 takes code 'C', which row 3 holds. The second is an error raised by the server, yet
    // the first must be the one reported.
    check.exec(QStringLiteral("UPDATE item SET name = 'Maminha' WHERE id = 1"));
    session->startTransaction();
    try {
        items->applyUpdates();
        FAIL() << "applied over a newer change";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(), conflict) << error.sqlState().toStdString();
    }
    session->rollback();
}

} // namespace
