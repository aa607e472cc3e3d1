/*
 * Drives the grid with clicks, keys and direct model calls, then checks that the dataset, the
 * model and the selection agree on the outcome. Edits go from a cell through the optional hooks to
 * the dataset, which posts them or returns to browsing with the old value. Rows passed to cell()
 * are 0-based dataset rows while recNo() counts from 1, so cell(5, ...) belongs to record 6. Each
 * test gets a fixture of its own, so hooks and event handlers set in one test do not reach the
 * next.
 */
#include "grid_test_fixture.h"

#include "framework/grid_selection.h"

#include "db/eabort.h"

#include <QDoubleSpinBox>

using pcp::db::DatasetState;
using pcp::framework::DatasetGridModel;

namespace {

// Takes the row as an argument, so reading a box leaves the current record where the grid put it.
int selecionado(pcp::db::Dataset& rows, int row)
{
    return rows.valueAt(row, rows.fieldByName(QStringLiteral("SELECIONADO")).index()).toInt();
}

} // namespace

TEST_F(GridTest, CheckBoxReportsTheChangeBeforePostingAndARefusalReverts)
{
    // A hook can turn a change down by returning false or by throwing EAbort; both must leave the
    // box at 0 and nothing pending.
    enum class Answer { Accept, Refuse, Abort };
    struct Case {
        const char* name;
        Answer answer;
        int expected;
        bool posted;
    };
    const Case cases[] = {
        {"accepted", Answer::Accept, 1, true},
        {"refused", Answer::Refuse, 0, false},
        {"aborted", Answer::Abort, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The accepted case leaves an update pending; undoing it puts SELECIONADO back to 0, which
        // the oldValue check of the next pass relies on.
        rows->cancelUpdates();
        QList<DatasetGridModel::CheckChange> reported;
        // Neither box value is -1, so a hook that did not run cannot look like one that saw 0 or
        // 1.
        int valueSeenByHook = -1;
        // Captures locals of this pass by reference, so it has to be installed again in each pass.
        grid.setCheckChangeHook([&](const DatasetGridModel::CheckChange& change) {
            reported.append(change);
            valueSeenByHook = rows->fieldByName(QStringLiteral("SELECIONADO")).value().toInt();
            if (test.answer == Answer::Abort)
                throw pcp::EAbort();
            return test.answer == Answer::Accept;
        });
        click(cell(2, "SELECIONADO"));

        ASSERT_EQ(reported.size(), 1);
        EXPECT_EQ(reported[0].row, 2);
        EXPECT_EQ(reported[0].fieldName, QStringLiteral("SELECIONADO"));
        EXPECT_EQ(reported[0].oldValue.toInt(), 0);
        EXPECT_EQ(reported[0].newValue.toInt(), 1);
        EXPECT_EQ(valueSeenByHook, 1) << "the field holds the new value while the hook runs";
        EXPECT_EQ(rows->state(), DatasetState::Browse);
        EXPECT_EQ(selecionado(*rows, 2), test.expected);
        EXPECT_EQ(rows->updatesPending(), test.posted);
        EXPECT_EQ(cell(2, "SELECIONADO").data(DatasetGridModel::CheckedRole).toBool(), test.expected == 1);
    }
}

TEST_F(GridTest, EditabilityIsDecidedPerRowByTheHook)
{
    int hookCalls = 0;
    // Allows editing only while LIBERADO is 0: row 0 holds 1 and is refused, row 2 holds 0 and is
    // allowed.
    grid.setEditableHook([&](int row, const pcp::framework::GridColumn&) {
        ++hookCalls;
        return rows->valueAt(row, rows->fieldByName(QStringLiteral("LIBERADO")).index()).toInt() == 0;
    });
    // Accepts whatever reaches it, so a box that stays at 0 was stopped by the editable hook and
    // not here.
    grid.setCheckChangeHook([](const DatasetGridModel::CheckChange&) { return true; });

    EXPECT_FALSE(model().flags(cell(0, "QUANTIDADE")) & Qt::ItemIsEditable) << "released order";
    EXPECT_TRUE(model().flags(cell(2, "QUANTIDADE")) & Qt::ItemIsEditable);
    // The hook would allow row 2, so the refusal comes from the column: its editor setting and the
    // hook must both permit the edit.
    EXPECT_FALSE(model().flags(cell(2, "ID")) & Qt::ItemIsEditable) << "a column without editor";
    EXPECT_GT(hookCalls, 0);

    click(cell(0, "SELECIONADO"));
    EXPECT_EQ(selecionado(*rows, 0), 0) << "a box on a row the hook refuses does not change";
    EXPECT_FALSE(rows->updatesPending());
    click(cell(2, "SELECIONADO"));
    EXPECT_EQ(selecionado(*rows, 2), 1);
}

TEST_F(GridTest, NumberEditorPostsAtOnceAndEnterMovesToTheNextColumn)
{
    // Row 5 is the order with a null quantity. It adds nothing to the footer at first, so the
    // total goes from 1135.875 to 1143.375 once 7.5 is posted.
    const QModelIndex quantity = cell(5, "QUANTIDADE");
    view().setCurrentIndex(quantity);
    EXPECT_EQ(rows->recNo(), 6) << "the focused row is the dataset's current row";
    view().edit(quantity);
    auto* editor = view().viewport()->findChild<QDoubleSpinBox*>();
    ASSERT_NE(editor, nullptr);
    editor->setValue(7.5);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate closes its editor through a queued call

    EXPECT_EQ(rows->state(), DatasetState::Browse);
    EXPECT_DOUBLE_EQ(rows->fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), 7.5);
    EXPECT_EQ(model().footerText(column("QUANTIDADE")), QStringLiteral("1.143,375"));
    EXPECT_EQ(view().currentIndex().column(), 0) << "from the last column back to the first";

    // The editor is closed by now, so the keys go to the viewport. Return and the keypad's Enter
    // are separate Qt keys and both must advance one column.
    QTest::keyClick(view().viewport(), Qt::Key_Return);
    EXPECT_EQ(view().currentIndex().column(), 1);
    QTest::keyClick(view().viewport(), Qt::Key_Enter);
    EXPECT_EQ(view().currentIndex().column(), 2);
    EXPECT_EQ(model().datasetRow(view().currentIndex()), 5) << "Enter stays on the row";
}

TEST_F(GridTest, CurrentRowFollowsTheDatasetBothWays)
{
    click(cell(2, "DESCRICAO"));
    EXPECT_EQ(rows->recNo(), 3);

    // Here the dataset moves first and the view follows: id 5 is dataset row 4.
    rows->locate({QStringLiteral("ID")}, {5});
    EXPECT_EQ(model().datasetRow(view().currentIndex()), 4);
    rows->first();
    EXPECT_EQ(model().datasetRow(view().currentIndex()), 0);
}

TEST_F(GridTest, SelectionKeepsTheOrderOfSelection)
{
    pcp::framework::GridSelection& selection = grid.selection();
    click(cell(5, "DESCRICAO"));
    click(cell(0, "DESCRICAO"), Qt::ControlModifier);
    click(cell(3, "DESCRICAO"), Qt::ControlModifier);
    EXPECT_EQ(selection.rows(), QList<int>({5, 0, 3}));

    // A second Ctrl+click takes row 0 out again and leaves the order of the others alone.
    click(cell(0, "DESCRICAO"), Qt::ControlModifier);
    EXPECT_EQ(selection.rows(), QList<int>({5, 3}));

    // Rows 5 and 3 keep their places in front. The display order is 1, 4, 0, 2, 5, 3, and without
    // those two it adds 1, 4, 0, 2.
    selection.selectAll();
    EXPECT_EQ(selection.rows(), QList<int>({5, 3, 1, 4, 0, 2})) << "the rest follow in display order";
    selection.invert();
    EXPECT_TRUE(selection.rows().isEmpty());
    // Inverting an empty selection takes plain display order; the earlier picks of 5 and 3 no
    // longer count.
    selection.invert();
    EXPECT_EQ(selection.rows(), QList<int>({1, 4, 0, 2, 5, 3}));
    selection.clear();
    EXPECT_TRUE(selection.rows().isEmpty());

    selection.selectAll();
    rows->close();
    rows->open();
    EXPECT_TRUE(selection.rows().isEmpty()) << "a reload empties the selection";
}

TEST_F(GridTest, APostRefusedFromTheGridCancelsTheRowsEditSoLaterMovesPostNothing)
{
    struct Case {
        const char* what;
        std::function<void()> edit;
        const char* field;
    };
    // The click keeps the abort to itself, while setCellValue() passes it on to its caller. The
    // cells are looked up when a case runs, after the reload that ended the previous one.
    const Case cases[] = {
        {"check box", [&] { click(cell(2, "SELECIONADO")); }, "SELECIONADO"},
        {"number posted at once",
         [&] { EXPECT_THROW(model().setCellValue(cell(2, "QUANTIDADE"), 3), pcp::EAbort); }, "QUANTIDADE"},
    };
    int refusals = 0;
    // Stands for a rule that refuses the post, and counts how often a post is attempted.
    rows->beforePost = [&](pcp::db::Dataset&) {
        ++refusals;
        throw pcp::EAbort();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        refusals = 0;
        const QVariant before = rows->valueAt(2, rows->fieldByName(QString::fromLatin1(c.field)).index());
        c.edit();
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(rows->state(), DatasetState::Browse);
        EXPECT_EQ(rows->valueAt(2, rows->fieldByName(QString::fromLatin1(c.field)).index()), before);
        EXPECT_FALSE(rows->updatesPending());
        // An edit left open would be posted by the move or the close and raise the count to 2.
        rows->first();
        rows->close();
        rows->open();
        EXPECT_EQ(refusals, 1) << "nothing was left for the move or the reload to post";
    }
}
