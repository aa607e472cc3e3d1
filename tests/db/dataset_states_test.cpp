/*
 * Checks how a dataset moves between its states and rows: which events an operation fires, what is
 * left when a handler throws, and how position, bookmarks, search, refresh and fields behave. The
 * fixture reads three rows from a real server and records each handler call and state change in
 * one list, so the order across both can be compared. Changes stay in the dataset's memory, since
 * no update statements are set here. Moving, inserting or closing first ends an open edit, posting
 * it if a value changed and cancelling it otherwise, and many of the expected results rest on
 * that.
 */
#include "db/data_source.h"
#include "db/database_error.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

// Readable failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << list.join(u'|').toStdString(); }
QT_END_NAMESPACE

using pcp::EAbort;
using pcp::db::DatabaseError;
using pcp::db::DataSource;
using pcp::db::Dataset;
using pcp::db::DatasetState;
using pcp::db::FieldType;
using pcp::db::LocateOptions;
using pcp::db::Session;
using pcp::db::UpdateStatus;

namespace {

QString stateName(DatasetState state)
{
    switch (state) {
    case DatasetState::Inactive: return QStringLiteral("Inactive");
    case DatasetState::Browse: return QStringLiteral("Browse");
    case DatasetState::Edit: return QStringLiteral("Edit");
    case DatasetState::Insert: return QStringLiteral("Insert");
    }
    // The switch has no default, so a compiler can warn when a new state lacks a name. This line
    // is for a value outside the enumeration.
    return {};
}

// Three rows read from the server; every event is written to `events`.
class DatasetStatesTest : public ::testing::Test {
protected:
    DatasetStatesTest()
        : database(pcp::test::TestDatabase::Contents::Empty),
          session(Session::adopt(database.connection())),
          dataset(*session)
    {
        session->execute(QStringLiteral("CREATE TABLE item (id bigint PRIMARY KEY, name text, qty numeric, made date)"));
        session->execute(QStringLiteral(
            "INSERT INTO item VALUES (1, 'Alcatra', 10.5, '2024-03-05'), (2, 'Bisteca', 2, NULL),"
            " (3, 'Costela', 7, '2024-01-31')"));
        dataset.setObjectName(QStringLiteral("MainTable"));
        // The quoted alias keeps its capital letter on the server, which gives the name tests a
        // column whose case differs from the others.
        dataset.setSql({QStringLiteral("SELECT id, name AS \"Name\", qty, made"),
                        QStringLiteral("FROM item"),
                        QStringLiteral("ORDER BY id")});
        // Makes one handler per event. The lambda keeps only the pointer to the name, which is
        // enough because the names are string literals.
        auto record = [this](const char* event) {
            return [this, event](Dataset&) { events << QString::fromLatin1(event); };
        };
        dataset.beforeOpen = record("beforeOpen");
        dataset.afterOpen = record("afterOpen");
        dataset.beforeInsert = record("beforeInsert");
        dataset.onNewRecord = record("onNewRecord");
        dataset.afterInsert = record("afterInsert");
        dataset.beforeEdit = record("beforeEdit");
        dataset.afterEdit = record("afterEdit");
        dataset.beforePost = record("beforePost");
        dataset.afterPost = record("afterPost");
        dataset.beforeCancel = record("beforeCancel");
        dataset.afterCancel = record("afterCancel");
        dataset.beforeDelete = record("beforeDelete");
        dataset.afterDelete = record("afterDelete");
        dataset.beforeScroll = record("beforeScroll");
        dataset.afterScroll = record("afterScroll");
        QObject::connect(&dataset, &Dataset::stateChanged, [this](DatasetState state) {
            events << QStringLiteral("state:") + stateName(state);
        });
    }

    // Reads by row number, so looking at the rows neither moves the current one nor fires scroll
    // events.
    QStringList ids()
    {
        QStringList all;
        for (int row = 0; row < dataset.recordCount(); ++row)
            all << dataset.valueAt(row, 0).toString();
        return all;
    }

    pcp::test::TestDatabase database;
    std::unique_ptr<Session> session;
    Dataset dataset;
    QStringList events;
};

TEST_F(DatasetStatesTest, EveryOperationRunsItsEventsInOrder)
{
    struct Case {
        const char* name;
        std::function<void(Dataset&)> prepare;
        std::function<void(Dataset&)> operation;
        QStringList expected;
    };
    const auto none = [](Dataset&) {};
    const auto editName = [](Dataset& ds) {
        ds.edit();
        ds.fieldByName("name").setValue("Picanha");
    };
    // The state changes before the matching after-event, so an afterPost handler already finds
    // Browse, and onNewRecord runs in Insert, where it can set values. Deleting during an edit
    // drops the edit without post or cancel events. A refresh shows up as a close and an open,
    // followed by one more scroll pair for the return to the former row.
    const Case cases[] = {
        {"open", none, [](Dataset& ds) { ds.open(); },
         {"beforeOpen", "state:Browse", "afterOpen", "afterScroll"}},
        {"next", [](Dataset& ds) { ds.open(); }, [](Dataset& ds) { ds.next(); },
         {"beforeScroll", "afterScroll"}},
        {"insert", [](Dataset& ds) { ds.open(); }, [](Dataset& ds) { ds.insert(); },
         {"beforeInsert", "beforeScroll", "state:Insert", "onNewRecord", "afterInsert", "afterScroll"}},
        {"edit", [](Dataset& ds) { ds.open(); }, [](Dataset& ds) { ds.edit(); },
         {"beforeEdit", "state:Edit", "afterEdit"}},
        {"post", [&](Dataset& ds) { ds.open(); editName(ds); }, [](Dataset& ds) { ds.post(); },
         {"beforePost", "state:Browse", "afterPost"}},
        {"cancel", [&](Dataset& ds) { ds.open(); editName(ds); }, [](Dataset& ds) { ds.cancel(); },
         {"beforeCancel", "state:Browse", "afterCancel"}},
        {"delete", [](Dataset& ds) { ds.open(); }, [](Dataset& ds) { ds.deleteRecord(); },
         {"beforeDelete", "beforeScroll", "afterDelete", "afterScroll"}},
        {"delete while editing", [&](Dataset& ds) { ds.open(); editName(ds); },
         [](Dataset& ds) { ds.deleteRecord(); },
         {"beforeDelete", "beforeScroll", "state:Browse", "afterDelete", "afterScroll"}},
        {"scroll posts a changed row", [&](Dataset& ds) { ds.open(); editName(ds); },
         [](Dataset& ds) { ds.next(); },
         {"beforePost", "state:Browse", "afterPost", "beforeScroll", "afterScroll"}},
        {"scroll cancels an unchanged row", [](Dataset& ds) { ds.open(); ds.edit(); },
         [](Dataset& ds) { ds.next(); },
         {"beforeCancel", "state:Browse", "afterCancel", "beforeScroll", "afterScroll"}},
        {"close posts a changed row", [&](Dataset& ds) { ds.open(); editName(ds); },
         [](Dataset& ds) { ds.close(); }, {"beforePost", "state:Browse", "afterPost", "state:Inactive"}},
        {"refresh cancels an unchanged insert", [](Dataset& ds) { ds.open(); ds.append(); },
         [](Dataset& ds) { ds.refresh(); },
         {"beforeCancel", "state:Browse", "afterCancel", "state:Inactive", "beforeOpen", "state:Browse",
          "afterOpen", "afterScroll", "beforeScroll", "afterScroll"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dataset.close();
        c.prepare(dataset);
        // Closing the previous case and preparing this one fire events too; they are dropped here
        // so that only the operation under test is compared.
        events.clear();
        c.operation(dataset);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(DatasetStatesTest, AHandlerThatThrowsLeavesStateAndValuesAsTheyWere)
{
    struct Case {
        const char* name;
        // A pointer to member lets one loop install the throwing handler on whichever event the
        // case names.
        Dataset::Handler Dataset::*handler;
        std::function<void(Dataset&)> operation;
        DatasetState state;
        bool posted; // the operation posts the edit before the vetoed step
    };
    // Each case starts on row 2 in edit with a changed name.
    const Case cases[] = {
        {"before post", &Dataset::beforePost, [](Dataset& ds) { ds.post(); }, DatasetState::Edit, false},
        {"before post on scroll", &Dataset::beforePost, [](Dataset& ds) { ds.next(); },
         DatasetState::Edit, false},
        {"before cancel", &Dataset::beforeCancel, [](Dataset& ds) { ds.cancel(); },
         DatasetState::Edit, false},
        {"before delete", &Dataset::beforeDelete, [](Dataset& ds) { ds.deleteRecord(); },
         DatasetState::Edit, false},
        {"before scroll", &Dataset::beforeScroll, [](Dataset& ds) { ds.next(); },
         DatasetState::Browse, true},
        {"before insert", &Dataset::beforeInsert, [](Dataset& ds) { ds.insert(); },
         DatasetState::Browse, true},
        {"on new record", &Dataset::onNewRecord, [](Dataset& ds) { ds.append(); },
         DatasetState::Browse, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing posts the edit the previous case may have left, and opening reads the rows
        // again, so 'Bisteca' is back before the name is changed once more.
        dataset.close();
        dataset.open();
        dataset.next();
        dataset.edit();
        dataset.fieldByName("NAME").setValue("Picanha");
        dataset.*c.handler = [](Dataset&) { throw EAbort(); };
        EXPECT_THROW(c.operation(dataset), EAbort);
        // The handler must go before the next round: close() posts a changed row, and a beforePost
        // that still throws would stop it there.
        dataset.*c.handler = nullptr;
        // A veto in the edit's own step leaves it in Edit with nothing pending. Scrolling and
        // inserting post the edit first, so a veto after that finds Browse and a pending change.
        EXPECT_EQ(dataset.state(), c.state);
        // Matters most for onNewRecord, which runs when the new row already exists: throwing there
        // has to take the row out again and return to row 2.
        EXPECT_EQ(dataset.recordCount(), 3);
        EXPECT_EQ(dataset.recNo(), 2);
        EXPECT_EQ(dataset.updatesPending(), c.posted);
        EXPECT_EQ(dataset.fieldByName("name").asString(), "Picanha");
    }
}

TEST_F(DatasetStatesTest, ABeforePostHandlerCanChangeTheRowItPosts)
{
    // Runs while the row is still in Edit, so setting a field is allowed and the new value is part
    // of what gets posted.
    dataset.beforePost = [](Dataset& ds) {
        ds.fieldByName("qty").setValue(ds.fieldByName("qty").asFloat() * 2);
    };
    dataset.open();
    dataset.edit();
    dataset.fieldByName("qty").setValue("1.5");
    dataset.post();
    EXPECT_DOUBLE_EQ(dataset.fieldByName("qty").asFloat(), 3.0);
    // The text "1.5" becomes a number and is doubled to 3.0, but the old value stays 10.5 as read,
    // untouched by either step.
    EXPECT_DOUBLE_EQ(dataset.fieldByName("qty").oldValue().toDouble(), 10.5);
    EXPECT_EQ(dataset.updateStatus(), UpdateStatus::Modified);
}

TEST_F(DatasetStatesTest, InsertPlacesTheRowAtTheCurrentPositionAndAppendAtTheEnd)
{
    // recNo() already counts the new row at its own place, so the id shows where the row went:
    // inserting at row 2 gives 200, and appending behind four rows gives 500.
    dataset.onNewRecord = [](Dataset& ds) { ds.fieldByName("id").setValue(ds.recNo() * 100); };
    dataset.open();
    dataset.next();
    dataset.insert();
    EXPECT_EQ(dataset.updateStatus(), UpdateStatus::Inserted);
    EXPECT_FALSE(dataset.modified()) << "defaults of onNewRecord are no change";
    dataset.fieldByName("name").setValue("Cupim");
    dataset.append(); // posts the changed insert first
    EXPECT_EQ(ids(), QStringList({"1", "200", "2", "3", "500"}));
    EXPECT_EQ(dataset.recNo(), 5);
    // Cancelling the append leaves the cursor on the last row, id 3, and the step back from there
    // reaches id 2.
    dataset.prior(); // cancels the unchanged append, then moves back from the last row
    EXPECT_EQ(ids(), QStringList({"1", "200", "2", "3"}));
    EXPECT_EQ(dataset.fieldByName("id").asInteger(), 2);
}

TEST_F(DatasetStatesTest, SettingAFieldOutsideEditIsRefused)
{
    dataset.open();
    EXPECT_THROW(dataset.fieldByName("name").setValue("x"), DatabaseError);
    dataset.edit();
    // Text that is no number is refused even in edit, while "42" below is stored as an integer.
    EXPECT_THROW(dataset.fieldByName("id").setValue("abc"), DatabaseError);
    dataset.fieldByName("id").setValue("42");
    EXPECT_EQ(dataset.fieldByName("id").value(), QVariant(qlonglong(42)));
    EXPECT_TRUE(dataset.modified());
}

TEST_F(DatasetStatesTest, WalkingVisitsEveryRowAndSetsEofAndBof)
{
    dataset.open();
    EXPECT_TRUE(dataset.bof());
    QStringList seen;
    while (!dataset.eof()) {
        seen << dataset.fieldByName("NAME").asString();
        dataset.next();
    }
    EXPECT_EQ(seen, QStringList({"Alcatra", "Bisteca", "Costela"}));
    // Going past the end sets eof but keeps the cursor on the last row, so the record number stays
    // 3 and does not become 4.
    EXPECT_EQ(dataset.recNo(), 3);
    dataset.last();
    EXPECT_TRUE(dataset.eof());
    while (!dataset.bof())
        dataset.prior();
    EXPECT_EQ(dataset.recNo(), 1);

    // The dataset is still open with the old rows; the new SQL takes effect at the open() that
    // follows, with no close() between.
    dataset.setSql({QStringLiteral("SELECT id FROM item WHERE false")});
    dataset.open();
    // An empty result is at both ends at once and has record number 0. With no current row there
    // is nothing to delete, which is an error and not a silent no-op.
    EXPECT_TRUE(dataset.eof() && dataset.bof());
    EXPECT_EQ(dataset.recNo(), 0);
    EXPECT_THROW(dataset.deleteRecord(), DatabaseError);
}

TEST_F(DatasetStatesTest, BookmarksSurviveInsertsAndDeletesOfOtherRows)
{
    dataset.open();
    dataset.last();
    const auto third = dataset.bookmark();
    dataset.first();
    const auto first = dataset.bookmark();
    // The new row goes in front, making the order 9, 1, 2, 3, and removing 1 shifts the rows
    // again. A bookmark must therefore stand for the row itself and not for its number.
    dataset.insert();
    dataset.fieldByName("id").setValue(9);
    dataset.post();
    const auto inserted = dataset.bookmark();
    dataset.gotoBookmark(first);
    dataset.deleteRecord();
    EXPECT_FALSE(dataset.bookmarkValid(first));
    // Going to the bookmark of a deleted row throws, so code that cannot rule this out asks
    // bookmarkValid first.
    EXPECT_THROW(dataset.gotoBookmark(first), DatabaseError);
    dataset.gotoBookmark(third);
    EXPECT_EQ(dataset.fieldByName("id").asInteger(), 3);
    dataset.gotoBookmark(inserted);
    EXPECT_EQ(dataset.fieldByName("id").asInteger(), 9);
}

TEST_F(DatasetStatesTest, LocateMatchesByFieldTypeAndOptions)
{
    struct Case {
        QStringList fields;
        QVariantList values;
        LocateOptions options;
        int id; // 0: not found
    };
    // The first option ignores case and the second accepts a beginning: "cos" finds Costela with
    // both set, while "Cos" finds nothing with neither. Values are compared by the type of the
    // field, so the text "7" matches the number 7, and a null value finds the row whose date is
    // null. With several fields all of them must match, so id 3 with Alcatra fails.
    const Case cases[] = {
        {{"name"}, {"Bisteca"}, {}, 2},
        {{"name"}, {"bisteca"}, {}, 0},
        {{"name"}, {"bisteca"}, {true, false}, 2},
        {{"NAME"}, {"cos"}, {true, true}, 3},
        {{"name"}, {"Cos"}, {false, false}, 0},
        {{"qty"}, {"7"}, {}, 3},
        {{"qty"}, {10.5}, {}, 1},
        {{"made"}, {QVariant()}, {}, 2},
        {{"made"}, {QDate(2024, 1, 31)}, {}, 3},
        {{"id", "name"}, {3, "Alcatra"}, {}, 0},
        {{"id", "name"}, {"1", "Alcatra"}, {}, 1},
    };
    dataset.open();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.fields.join(',') + " " + c.values.value(0).toString()).toStdString());
        dataset.first();
        EXPECT_EQ(dataset.locate(c.fields, c.values, c.options), c.id != 0);
        // A search that finds nothing leaves the cursor where it was, here on row 1 after first().
        EXPECT_EQ(dataset.fieldByName("id").asInteger(), c.id ? c.id : 1);
    }
}

TEST_F(DatasetStatesTest, RefreshReturnsToTheSameRowByKeyOrElseByNumber)
{
    dataset.open();
    dataset.last();
    // The new id sorts before the others, making the order 0, 1, 2, 3, so row number 3 now holds
    // id 2.
    session->execute(QStringLiteral("INSERT INTO item (id, name) VALUES (0, 'Acém')"));
    dataset.refresh();
    EXPECT_EQ(dataset.recNo(), 3) << "no key fields: same row number";
    EXPECT_EQ(dataset.fieldByName("id").asInteger(), 2);

    dataset.setKeyFields({QStringLiteral("ID")});
    dataset.last();
    // With a key set, the row is found again although it moved: the order is now -1, 0, 1, 2, 3
    // and id 3 sits at number 5.
    session->execute(QStringLiteral("INSERT INTO item (id, name) VALUES (-1, 'Aba')"));
    dataset.refresh();
    EXPECT_EQ(dataset.fieldByName("id").asInteger(), 3);
    EXPECT_EQ(dataset.recNo(), 5);

    session->execute(QStringLiteral("DELETE FROM item WHERE id = 3"));
    // Neither the key nor number 5 exists any more, so the cursor settles on the last of the four
    // rows.
    dataset.refresh();
    EXPECT_EQ(dataset.recNo(), 4) << "row gone: nearest row number";
}

TEST_F(DatasetStatesTest, FieldsKeepTheServerNamesAndAnswerToAnyCase)
{
    dataset.open();
    QStringList names;
    for (int i = 0; i < dataset.fieldCount(); ++i)
        names << dataset.field(i).name();
    EXPECT_EQ(names, QStringList({"id", "Name", "qty", "made"}));
    // Compares addresses: both spellings must give the same Field object, not two equal ones.
    EXPECT_EQ(&dataset.fieldByName("name"), &dataset.fieldByName("NAME"));
    EXPECT_EQ(dataset.fieldByName("Made").type(), FieldType::Date);
    EXPECT_EQ(dataset.findField("nome"), nullptr);
    EXPECT_THROW(dataset.fieldByName("nome"), DatabaseError);

    // The reference is used again after the refresh. Callers may keep a Field and its display
    // format for as long as the columns stay the same.
    pcp::db::Field& qty = dataset.fieldByName("qty");
    qty.setDisplayFormat(",0.000");
    dataset.refresh();
    EXPECT_EQ(&dataset.fieldByName("qty"), &qty) << "same columns keep the Field objects";
    EXPECT_EQ(qty.displayText(), "10,500");
    EXPECT_EQ(dataset.fieldByName("made").displayText(), "05/03/2024");
}

TEST_F(DatasetStatesTest, CalculatedAndInMemoryFieldsAreKeptPerRowAndNeverPending)
{
    // Both extra fields are added before the open, so they are there when the rows are read and
    // the total is first worked out.
    dataset.addCalculatedField(QStringLiteral("TOTAL"), FieldType::Numeric);
    dataset.addInMemoryField(QStringLiteral("SELECIONADO"), FieldType::Integer);
    dataset.onCalcFields = [](Dataset& ds) {
        ds.fieldByName("total").setValue(ds.fieldByName("qty").asFloat() * ds.fieldByName("id").asInteger());
    };
    dataset.open();
    const int total = dataset.fieldByName("total").index();
    // The handler reads fields of "the current row", so the dataset has to present each row to it
    // in turn. Row 3 gives 7 * 3 = 21 although the cursor is on row 1.
    EXPECT_DOUBLE_EQ(dataset.valueAt(2, total).toDouble(), 21.0);
    EXPECT_DOUBLE_EQ(dataset.fieldByName("total").asFloat(), 10.5);
    EXPECT_THROW(dataset.fieldByName("total").setValue(1), DatabaseError);

    dataset.next();
    dataset.edit();
    dataset.fieldByName("qty").setValue(4);
    // Row 2 has id 2, so the new quantity 4 gives 8 at once, before any post.
    EXPECT_DOUBLE_EQ(dataset.fieldByName("total").asFloat(), 8.0) << "recalculated while editing";
    dataset.fieldByName("selecionado").setValue(1);
    dataset.post();
    EXPECT_EQ(dataset.updateStatus(), UpdateStatus::Modified);

    dataset.last();
    dataset.edit();
    dataset.fieldByName("selecionado").setValue(1);
    dataset.post();
    // Marking a row in memory must not make it pending, or an apply would try to write a row whose
    // stored columns did not change.
    EXPECT_EQ(dataset.updateStatus(), UpdateStatus::Unmodified) << "only an in-memory field changed";
    const int selected = dataset.fieldByName("SELECIONADO").index();
    EXPECT_EQ(dataset.valueAt(0, selected), QVariant());
    EXPECT_EQ(dataset.valueAt(1, selected).toInt(), 1);
    EXPECT_EQ(dataset.valueAt(2, selected).toInt(), 1);
}

TEST_F(DatasetStatesTest, DataSourceRelaysChangesAndDisabledControlsHearOnceOnEnable)
{
    DataSource source(&dataset);
    QList<DatasetState> states;
    int data = 0;
    QList<int> fields;
    int rows = 0;
    QObject::connect(&source, &DataSource::stateChanged, [&](DatasetState state) { states << state; });
    bool activeWhenToldOfData = false;
    QObject::connect(&source, &DataSource::dataChanged, [&] {
        ++data;
        // Asks for the state inside the signal, since a check after open() returns would not
        // notice data announced too early.
        activeWhenToldOfData = dataset.isActive();
    });
    QObject::connect(&source, &DataSource::fieldChanged, [&](int index) { fields << index; });
    QObject::connect(&source, &DataSource::currentRowChanged, [&] { ++rows; });
    dataset.open();
    EXPECT_EQ(states.count(), 1);
    EXPECT_TRUE(activeWhenToldOfData) << "a control reading the new rows finds the dataset open";
    dataset.edit();
    dataset.fieldByName("qty").setValue(1);
    EXPECT_EQ(fields, QList<int>({dataset.fieldByName("qty").index()}));
    dataset.post();
    // Three changes so far: Browse from the open, Edit from the edit and Browse again from the
    // post.
    EXPECT_EQ(states.count(), 3);

    states.clear();
    data = 0;
    rows = 0;
    // The calls are counted, so code that disables the controls can call other code that does the
    // same, and only the last enable speaks.
    dataset.disableControls();
    dataset.disableControls();
    dataset.first();
    // Each next() posts the changed row, so the state goes to Edit and back three times. None of
    // it reaches the controls, which hear one data and one row signal at the end.
    while (!dataset.eof()) {
        dataset.edit();
        dataset.fieldByName("qty").setValue(0);
        dataset.next();
    }
    dataset.enableControls();
    EXPECT_EQ(data + rows + states.count(), 0) << "still disabled once";
    dataset.enableControls();
    EXPECT_EQ(data, 1);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(states.count(), 0) << "state is Browse as before";

    dataset.disableControls();
    // This time the state at the enable differs from the one at the disable, so it is announced
    // once.
    dataset.edit();
    dataset.enableControls();
    EXPECT_EQ(states, QList<DatasetState>({DatasetState::Edit}));
}

} // namespace
