/*
 * Checks when RegistroAlterado reports that a dataset's current row holds something to write. The
 * answer depends on the dataset's state: closed or browsing gives no, editing compares the fields
 * with the row as it was read, and inserting looks for any field that is filled. Every test goes
 * through the dataset's own open, edit, append and cancel calls, so the state is a real one.
 */
#include "module/record_changed.h"

#include "db/dataset.h"
#include "db/session.h"

#include "support/test_database.h"

#include <gtest/gtest.h>

using pcp::module::RegistroAlterado;

namespace {

// One row with a text, a number, bytes and a null date gives each comparison a column to work on.
class RecordChanged : public ::testing::Test {
protected:
    void SetUp() override
    {
        check.exec(QStringLiteral("create table valto.item_teste (id bigint, descricao text, peso numeric,"
                                  " foto bytea, validade timestamp(0))"));
        check.exec(QStringLiteral("insert into valto.item_teste values (1, 'Costela', 12.5, '\\x0102', null)"));
        dataset.setSql({QStringLiteral("select id, descricao, peso, foto, validade from valto.item_teste")});
    }

    pcp::test::TestDatabase db;
    pcp::test::CheckConnection check{db};
    // The session works on the connection of db, and the dataset refers to the session, so these
    // members have to stay in this order.
    std::unique_ptr<pcp::db::Session> session = pcp::db::Session::adopt(db.connection());
    pcp::db::Dataset dataset{*session};
};

} // namespace

TEST_F(RecordChanged, NothingToWriteWithoutARowBeingEdited)
{
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&dataset)) << "closed";
    dataset.open();
    EXPECT_FALSE(RegistroAlterado(&dataset)) << "browse";
    dataset.edit();
    EXPECT_FALSE(RegistroAlterado(&dataset)) << "edit without a change";
    dataset.cancel();
    // The query returns no rows, so the dataset is open but has no current record.
    dataset.setSql({QStringLiteral("select id, descricao from valto.item_teste where false")});
    dataset.open();
    EXPECT_FALSE(RegistroAlterado(&dataset)) << "empty";
}

TEST_F(RecordChanged, EditCountsFieldsDifferingFromTheRowAsRead)
{
    // Values are compared by meaning: the text "12.50" equals the stored 12.5, so it is no change,
    // while 12.75 is. Filling a null and clearing a text both count.
    const struct {
        const char* name;
        const char* field;
        QVariant value;
        bool changed;
    } cases[] = {
        {"text changed", "descricao", QStringLiteral("Cupim"), true},
        {"same text again", "descricao", QStringLiteral("Costela"), false},
        {"number changed", "peso", 12.75, true},
        {"number as the same text", "peso", 12.5, false},
        {"same number written otherwise", "peso", QStringLiteral("12.50"), false},
        {"null filled", "validade", QDateTime(QDate(2027, 1, 1), QTime()), true},
        {"text cleared", "descricao", QVariant(), true},
        {"bytes changed", "foto", QByteArray("\x01\x03", 2), true},
        {"bytes rewritten alike", "foto", QByteArray("\x01\x02", 2), false},
    };
    dataset.open();
    for (const auto& c : cases) {
        dataset.edit();
        dataset.fieldByName(QString::fromLatin1(c.field)).setValue(c.value);
        EXPECT_EQ(RegistroAlterado(&dataset), c.changed) << c.name;
        // Restores the row as read; otherwise the next case would start with this one's change.
        dataset.cancel();
    }
}

TEST_F(RecordChanged, InsertCountsAnyFilledField)
{
    dataset.open();
    dataset.append();
    EXPECT_FALSE(RegistroAlterado(&dataset)) << "all null";
    dataset.fieldByName(QStringLiteral("foto")).setValue(QByteArray("\x09", 1));
    EXPECT_TRUE(RegistroAlterado(&dataset)) << "bytes";
    dataset.cancel();

    dataset.append();
    // Only null counts as unfilled, so a number must not be tested for being zero.
    dataset.fieldByName(QStringLiteral("peso")).setValue(0);
    EXPECT_TRUE(RegistroAlterado(&dataset)) << "a zero is a value";
    dataset.cancel();

    dataset.setSql({QStringLiteral("select id, descricao from valto.item_teste where false")});
    dataset.open();
    // No row was read here that could serve for comparison, so the filled field alone has to
    // decide.
    dataset.append();
    dataset.fieldByName(QStringLiteral("descricao")).setValue(QStringLiteral("Picanha"));
    EXPECT_TRUE(RegistroAlterado(&dataset)) << "first row of an empty dataset";
}
