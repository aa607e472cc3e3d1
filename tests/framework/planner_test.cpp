/*
 * Drives the planner widget as a screen would: rows of a test table pass through dataset, data
 * source and day source into cells, and mouse events sent to the viewport come back as selection
 * signals or calls of the itemMove hook. A move is written by the handler, which changes the row,
 * and the tests expect the item wherever the dataset then has it. The fixture's tests share three
 * rows and address cells by column and lane. One test stands apart from the fixture and checks
 * only the arithmetic between dates and columns.
 */
#include "framework/DBPlanner2.h"
#include "framework/planner_day_source.h"

#include "module/handler_guard.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"
#include "db/update_statements.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

// Readable failures.
void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << value.toString().toStdString() << " (" << value.typeName() << ")";
}
void PrintTo(const QDate& value, std::ostream* out)
{
    *out << value.toString(Qt::ISODate).toStdString();
}

using pcp::framework::DBPlanner2;
using pcp::framework::PlannerDaySource;
using pcp::framework::PlannerItemLook;

namespace {

// December 2025 begins on a Monday, so column n is 1 December plus n days.
const QDate firstOfDecember(2025, 12, 1);

// Rows 1 and 2 share 2 December (column 1, lanes 0 and 1) and row 3 stands on 5 December (column
// 4, lane 0); the cell numbers in the tests build on this.
class Planner : public ::testing::Test {
protected:
    // The planner is a member, so the application must come before the fixture.
    static void SetUpTestSuite() { pcp::test::ensureApplication(); }

    void SetUp() override
    {
        session->execute(QStringLiteral(
            "create table programacao (id integer primary key, data_programacao date, campo_resource integer,"
            " texto varchar(200), liberado integer)"));
        // Row 1 carries CRLF line ends and an empty line, and the item test expects them back as
        // plain newlines.
        session->execute(QStringLiteral(
            "insert into programacao values"
            " (1, '2025-12-02', 0, E'OP: 1\\r\\nProcesso: Desossa\\r\\n\\r\\nPaleta', 1),"
            " (2, '2025-12-02', 1, 'OP: 2', 0),"
            " (3, '2025-12-05', 0, 'OP: 3', 1)"));
        dataset.setSql({QStringLiteral("select id, data_programacao, campo_resource, texto, liberado"),
                        QStringLiteral("from programacao order by id")});
        dataset.setUpdateStatements(&statements);
        dataset.open();
        dataSource.setDataset(&dataset);
        source.setObjectName(QStringLiteral("DBWeekSource1"));
        source.setDataSource(&dataSource);
        source.setFields({QStringLiteral("ID"), QStringLiteral("DATA_PROGRAMACAO"), QStringLiteral("CAMPO_RESOURCE"),
                          QStringLiteral("TEXTO")});
        planner.setMonthAndYear(12, 2025);
        planner.setItemSource(&source);
        planner.resize(1000, 600);
        planner.show();
    }
    // The handler set by the refused-move test captures a local counter by reference, so it must
    // not stay installed once that test ends.
    void TearDown() override { pcp::module::setUnhandledExceptionHandler(nullptr); }

    QPoint centre(int column, int lane) const { return planner.cellRect(column, lane).center(); }

    void drag(QPoint from, QPoint to)
    {
        QWidget* viewport = planner.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        // The first step is 12 pixels, over Qt's default drag distance of 10, before the pointer
        // jumps to the target.
        QTest::mouseMove(viewport, from + QPoint(12, 0));
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }

    // What a screen does with an accepted move: the row gets the day, is
    // posted and written at once.
    void moveRow(const QVariant& key, const QDate& day)
    {
        // A fatal assertion returns from this helper only: no other row gets edited, but the
        // calling test runs on.
        ASSERT_TRUE(dataset.locate({QStringLiteral("ID")}, {key}));
        dataset.edit();
        dataset.fieldByName(QStringLiteral("DATA_PROGRAMACAO")).setValue(day);
        dataset.post();
        dataset.applyUpdates();
        dataset.commitUpdates();
    }

    // Members are destroyed in reverse order, so the planner and the sources go before the
    // dataset, and the dataset before the statements it was given by pointer and the session it
    // was built on.
    pcp::test::TestDatabase db;
    std::unique_ptr<pcp::db::Session> session = pcp::db::Session::adopt(db.connection());
    const pcp::db::UpdateStatements statements{
        {}, {QStringLiteral("update programacao set data_programacao = :DATA_PROGRAMACAO where id = :OLD_ID")}, {}};
    pcp::db::Dataset dataset{*session};
    pcp::db::DataSource dataSource;
    PlannerDaySource source;
    DBPlanner2 planner;
};

} // namespace

TEST(PlannerPositioning, TheColumnOfTheBaseDateFromTheMonthBeforeShowsTheBaseDate)
{
    pcp::test::ensureApplication();
    DBPlanner2 planner;
    planner.resize(1000, 600);
    // Every weekday the first of the month before can fall on, and base dates
    // early and late in their month.
    for (QDate base(2025, 1, 1); base < QDate(2026, 12, 31); base = base.addDays(11)) {
        SCOPED_TRACE(base.toString(Qt::ISODate).toStdString());
        // addMonths clamps to the end of a shorter month: 30 March 2025 becomes 28 February, and
        // going back 27 days gives 1 February.
        const QDate first = base.addMonths(-1).addDays(1 - base.addMonths(-1).day());
        const int weekday = first.dayOfWeek() % 7 + 1; // 1 Sunday .. 7 Saturday
        const int lastDay = first.daysInMonth();
        // The grid starts on the Monday on or before the first, so the column is the days from
        // that Monday to the first, plus the length of that month, plus the base day less one. For
        // 30 March 2025 the first is Saturday 1 February: 28 + 30 + 7 - 3 = 62, counted from
        // Monday 27 January. A Sunday lies six days after its Monday, hence its own case, which
        // adds 1 + 4 = 5.
        const int column = weekday == 1   ? lastDay + base.day() + weekday + 4
                           : weekday == 2 ? lastDay + base.day() - 1
                                          : lastDay + base.day() + weekday - 3;
        planner.setMonthAndYear(first.month(), first.year());
        planner.setFirstVisibleColumn(column);

        EXPECT_EQ(planner.firstDay().dayOfWeek(), Qt::Monday);
        // Twelve whole weeks. The largest column the formula can give is 6 + 31 + 31 - 1 = 67, so
        // each base date has a column.
        EXPECT_EQ(planner.dayCount(), 84);
        EXPECT_EQ(planner.firstVisibleColumn(), column);
        EXPECT_EQ(planner.dayOfColumn(column), base);
    }
}

TEST_F(Planner, ItemsFollowTheRowsWithTheLookTheHookGives)
{
    source.fieldsToItem = [](pcp::db::Dataset& rows, int row, PlannerItemLook& look) {
        look.pointSize = 7;
        look.bold = true;
        // Read by row number, not from the current record. LIBERADO is not among the source's
        // fields; the hook fetches it from the dataset itself.
        if (rows.valueAt(row, rows.fieldByName(QStringLiteral("LIBERADO")).index()).toInt() == 1)
            look.background = QColor(0xFF, 0xFF, 0x80);
        else
            look.fontColor = Qt::gray;
    };
    // SetUp has already filled the planner without the hook, so a reload is needed for the looks
    // to appear.
    planner.reload();

    EXPECT_EQ(planner.itemKeyAt(1, 0), QVariant(1));
    EXPECT_EQ(planner.itemKeyAt(1, 1), QVariant(2));
    EXPECT_EQ(planner.itemKeyAt(4, 0), QVariant(3));
    EXPECT_EQ(planner.item(1)->text, QStringLiteral("OP: 1\nProcesso: Desossa\n\nPaleta"));
    EXPECT_EQ(planner.item(1)->look.background, QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(planner.item(2)->look.background, PlannerItemLook().background);
    EXPECT_EQ(planner.item(2)->look.fontColor, QColor(Qt::gray));
    EXPECT_TRUE(planner.item(3)->look.bold);
    EXPECT_EQ(planner.item(3)->look.pointSize, 7);

    // A row changed by the screen, a reopened dataset and the source switched
    // off and on again.
    moveRow(3, firstOfDecember.addDays(9));
    EXPECT_EQ(planner.itemKeyAt(9, 0), QVariant(3));
    EXPECT_FALSE(planner.itemKeyAt(4, 0).isValid());
    // This insert goes past the dataset, which learns of row 4 through the refresh. Row 3 now
    // holds lane 0 of 10 December, and row 4 asks for lane 1.
    session->execute(QStringLiteral("insert into programacao values (4, '2025-12-10', 1, 'OP: 4', 0)"));
    dataset.refresh();
    EXPECT_EQ(planner.itemKeyAt(9, 1), QVariant(4));
    source.setActive(false);
    EXPECT_TRUE(planner.items().empty());
    source.setActive(true);
    EXPECT_EQ(planner.items().size(), 4u);
    dataset.close();
    EXPECT_TRUE(planner.items().empty());
}

TEST_F(Planner, ClickSelectsTheItemAfterMakingItsRowCurrentAndDoubleClickAnnouncesIt)
{
    QVariantList selected, currentWhenSelected, doubleClicked;
    QObject::connect(&planner, &DBPlanner2::itemSelected, [&](const QVariant& key) {
        selected << key;
        // Read inside the slot, to show that the dataset already stands on the clicked row when
        // the signal arrives.
        currentWhenSelected << dataset.fieldByName(QStringLiteral("ID")).value();
    });
    QObject::connect(&planner, &DBPlanner2::itemDoubleClicked, [&](const QVariant& key) { doubleClicked << key; });

    QTest::mouseClick(planner.viewport(), Qt::LeftButton, {}, centre(4, 0));
    QTest::mouseClick(planner.viewport(), Qt::LeftButton, Qt::ControlModifier, centre(1, 0));
    EXPECT_EQ(selected, (QVariantList{3, 1}));
    EXPECT_EQ(currentWhenSelected, (QVariantList{3, 1}));
    EXPECT_EQ(planner.selectedKeys(), (QList<QVariant>{3, 1}));

    // Ctrl toggles: the earlier Ctrl+click added key 1 to the selection, this one takes key 3 out
    // again.
    QTest::mouseClick(planner.viewport(), Qt::LeftButton, Qt::ControlModifier, centre(4, 0));
    EXPECT_EQ(planner.selectedKeys(), (QList<QVariant>{1}));
    QTest::mouseClick(planner.viewport(), Qt::LeftButton, {}, centre(2, 3));
    EXPECT_TRUE(planner.selectedKeys().isEmpty());

    QTest::mouseDClick(planner.viewport(), Qt::LeftButton, {}, centre(1, 1));
    EXPECT_EQ(doubleClicked, (QVariantList{2}));
    EXPECT_EQ(dataset.fieldByName(QStringLiteral("ID")).value(), QVariant(2));
}

TEST_F(Planner, DragHandsTheTargetDayAndTheItemFollowsTheDataset)
{
    QVariantList movedKeys;
    QList<QDate> targetDays;
    planner.itemMove = [&](const QVariant& key, const QDate& day) {
        movedKeys << key;
        targetDays << day;
        moveRow(key, day);
    };

    // Dropped in lane 2, yet the item ends in lane 0: the handler gets only key and day, and
    // campo_resource keeps its 0.
    drag(centre(1, 0), centre(3, 2));
    ASSERT_EQ(movedKeys, (QVariantList{1}));
    EXPECT_EQ(targetDays, (QList<QDate>{QDate(2025, 12, 4)}));
    EXPECT_EQ(planner.itemKeyAt(3, 0), QVariant(1));
    EXPECT_FALSE(planner.itemKeyAt(1, 0).isValid());
    pcp::test::CheckConnection check(db);
    EXPECT_EQ(check.scalar(QStringLiteral("select data_programacao from programacao where id = 1")),
              QStringLiteral("2025-12-04"));

    // Scrolled: the day under the pointer, not the column counted from the left.
    planner.setFirstVisibleColumn(2);
    drag(centre(3, 0), centre(8, 0));
    // Two columns are scrolled away, so counting from the left edge would give column 6, 7
    // December, instead of column 8.
    EXPECT_EQ(targetDays.last(), QDate(2025, 12, 9));
    EXPECT_EQ(planner.itemKeyAt(8, 0), QVariant(1));

    // Dropped on its own day: no move.
    drag(centre(4, 0), centre(4, 3));
    EXPECT_EQ(movedKeys.size(), 2);
}

TEST_F(Planner, RefusedMoveLeavesTheItemWhereItWas)
{
    struct Case {
        const char* name;
        std::function<void(const QVariant&, const QDate&)> handler;
    };
    const Case refusals[] = {
        {"silent abort", [](const QVariant&, const QDate&) { throw pcp::EAbort(); }},
        {"refused post",
         [this](const QVariant& key, const QDate& day) {
             dataset.beforePost = [](pcp::db::Dataset&) { throw pcp::EAbort(); };
             moveRow(key, day);
         }},
        {"failure", [](const QVariant&, const QDate&) { throw std::runtime_error("sem conexão"); }},
    };
    int failures = 0;
    // Only the runtime_error should arrive here; the two EAbort cases must end silently, hence the
    // single failure expected at the end.
    pcp::module::setUnhandledExceptionHandler([&failures](const std::exception&) { ++failures; });
    for (const Case& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        int calls = 0;
        planner.itemMove = [&](const QVariant& key, const QDate& day) {
            ++calls;
            refusal.handler(key, day);
        };
        drag(centre(4, 0), centre(6, 0));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(planner.itemKeyAt(4, 0), QVariant(3));
        EXPECT_FALSE(planner.itemKeyAt(6, 0).isValid());
        // A refused post can leave the row in edit state; it has to be cancelled, and the hook
        // removed, before the next case drags the same item.
        if (dataset.state() == pcp::db::DatasetState::Edit)
            dataset.cancel();
        dataset.beforePost = nullptr;
    }
    EXPECT_EQ(failures, 1);
}
