/*
 * Checks what the grid builds on top of the dataset rows: the tree of group rows, the footers, the
 * exported sheet and the column widths. The model is read as a tree in which a group holds its
 * subgroups or data rows and, last, its footer row. Dataset rows keep their numbers whatever the
 * grouping, so rowsInDisplayOrder() shows how regrouping rearranges them. Changes are made through
 * the grid or the dataset, and the model is then read again from the top.
 */
#include "grid_test_fixture.h"

#include "framework/banded_header_view.h"
#include "framework/grid_export.h"

#include "support/scripted_message_service.h"

#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

using pcp::framework::DatasetGridModel;

namespace {

// Every group row of the model, depth first, as "text" lines.
QStringList groupTexts(const DatasetGridModel& model, const QModelIndex& parent = {})
{
    // Data and footer rows are passed over. A group's text goes in before those of its subgroups,
    // so the list shows the nesting by its order alone.
    QStringList texts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (model.rowKind(index) != DatasetGridModel::RowKind::Group)
            continue;
        texts.append(index.data().toString());
        texts.append(groupTexts(model, index));
    }
    return texts;
}

bool everyGroupExpanded(const DatasetGridModel& model, const QTreeView& view, const QModelIndex& parent = {})
{
    // Stops at the first collapsed group on any level. A tree without groups gives true, so the
    // callers also compare groupTexts().
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (model.rowKind(index) == DatasetGridModel::RowKind::Group
            && (!view.isExpanded(index) || !everyGroupExpanded(model, view, index)))
            return false;
    }
    return true;
}

} // namespace

TEST_F(GridTest, GroupsByHiddenColumnsExpandedAndRegroupsAtRunTime)
{
    EXPECT_EQ(groupTexts(model()), QStringList({"LINHA: ABATE (2)", "PROCESSO: SANGRIA (2)",
                                                "LINHA: DESOSSA BOVINA (4)", "PROCESSO: CORTE (3)",
                                                "PROCESSO: EMBALAGEM (1)"}));
    EXPECT_TRUE(everyGroupExpanded(model(), view()));
    // Groups are sorted by their text, and rows inside a group keep dataset order: SANGRIA gives
    // 1, 4, CORTE gives 0, 2, 5 and EMBALAGEM gives 3.
    EXPECT_EQ(grid.rowsInDisplayOrder(), std::vector<int>({1, 4, 0, 2, 5, 3}));
    EXPECT_EQ(model().columnCount(), 4) << "hidden columns are not shown";

    // With LINHA gone the processes become the top level, so CORTE now comes first and SANGRIA
    // last.
    grid.setGroupColumns({QStringLiteral("PROCESSO")});
    EXPECT_EQ(groupTexts(model()),
              QStringList({"PROCESSO: CORTE (3)", "PROCESSO: EMBALAGEM (1)", "PROCESSO: SANGRIA (2)"}));
    EXPECT_TRUE(everyGroupExpanded(model(), view()));
    EXPECT_EQ(grid.rowsInDisplayOrder(), std::vector<int>({0, 2, 5, 3, 1, 4}));

    // An empty list removes the grouping, and the rows fall back to dataset order.
    grid.setGroupColumns({});
    EXPECT_TRUE(groupTexts(model()).isEmpty());
    EXPECT_EQ(grid.rowsInDisplayOrder(), std::vector<int>({0, 1, 2, 3, 4, 5}));
}

TEST_F(GridTest, ReloadKeepsTheGroupingExpandedAndTheGroupTextIsOverridable)
{
    // Replaces the whole group text, so neither the field's name nor the count in brackets
    // remains.
    grid.setGroupTextHook([](const DatasetGridModel::GroupHeader& header) {
        return QStringLiteral("%1 - %2 itens").arg(header.valueText).arg(header.rowCount);
    });
    // Everything is collapsed first, so groups found open afterwards were expanded by the reload.
    view().collapseAll();
    rows->close();
    rows->open();
    EXPECT_EQ(groupTexts(model()), QStringList({"ABATE - 2 itens", "SANGRIA - 2 itens", "DESOSSA BOVINA - 4 itens",
                                                "CORTE - 3 itens", "EMBALAGEM - 1 itens"}));
    EXPECT_TRUE(everyGroupExpanded(model(), view()));
}

TEST_F(GridTest, FooterAndGroupFootersSumWithTheirFormatsAndFollowPosts)
{
    const int quantity = column("QUANTIDADE");
    // The sum is 10.5 + 100 + 20.25 + 5 + 1000.125 = 1135.875; the null quantity of order 6 adds
    // nothing. The text has a dot for thousands and a comma for decimals.
    EXPECT_EQ(model().footerText(quantity), QStringLiteral("1.135,875"));
    EXPECT_EQ(model().footerText(column("DESCRICAO")), QStringLiteral("6")) << "count of the column's values";
    // ID has no summary set, which gives an empty text rather than a zero.
    EXPECT_EQ(model().footerText(column("ID")), QString());

    // Each group closes with a footer row: its own sum under the column.
    auto footerOf = [&](const QModelIndex& group) {
        // rowCount(group) also counts the footer, so the last child is the footer both for a group
        // of data rows and for one of subgroups.
        return model().index(model().rowCount(group) - 1, quantity, group).data().toString();
    };
    const QModelIndex abate = model().index(0, 0);
    const QModelIndex desossa = model().index(1, 0);
    const QModelIndex corte = model().index(0, 0, desossa);
    EXPECT_EQ(footerOf(abate), QStringLiteral("1.100,125"));
    // The outer group sums its subgroups' rows: CORTE 30.75 plus EMBALAGEM 5.
    EXPECT_EQ(footerOf(desossa), QStringLiteral("35,750"));
    EXPECT_EQ(footerOf(corte), QStringLiteral("30,750"));

    // Order 6 had no quantity, so posting 4.25 raises the grand total to 1140.125 and CORTE from
    // 30.75 to 35.
    rows->locate({QStringLiteral("ID")}, {6});
    rows->edit();
    rows->fieldByName(QStringLiteral("QUANTIDADE")).setValue(4.25);
    rows->post();
    EXPECT_EQ(model().footerText(quantity), QStringLiteral("1.140,125"));
    // The group is looked up again, because a QModelIndex taken before the post need not be valid
    // after the model changes.
    EXPECT_EQ(footerOf(model().index(0, 0, model().index(1, 0))), QStringLiteral("35,000"));
}

TEST_F(GridTest, ExportWalksTheRowsInDisplayOrderWithGroupRows)
{
    const pcp::spreadsheet::SpreadsheetSheet sheet = pcp::framework::gridSheet(grid);
    EXPECT_EQ(sheet.headers, QStringList({"", "O. P.", "Descrição", "Quantidade"}));
    QStringList firstCells;
    // A data row starts with its check box as a bool, so its description in cell 2 identifies it;
    // a group row has its text in cell 0.
    for (const QVariantList& row : sheet.rows)
        firstCells.append(row.value(0).typeId() == QMetaType::Bool ? row.value(2).toString() : row.value(0).toString());
    EXPECT_EQ(firstCells, QStringList({"LINHA: ABATE (2)", "PROCESSO: SANGRIA (2)", "Carcaça", "Meia carcaça",
                                       "LINHA: DESOSSA BOVINA (4)", "PROCESSO: CORTE (3)", "Picanha", "Alcatra",
                                       "Maminha", "PROCESSO: EMBALAGEM (1)", "Fraldinha"}));
    // The last sheet row is a data row, so group footers are not exported.
    const QVariantList fraldinha = sheet.rows.last();
    EXPECT_EQ(fraldinha.value(0), QVariant(true));
    EXPECT_EQ(fraldinha.value(1).toInt(), 4);
    EXPECT_DOUBLE_EQ(fraldinha.value(3).toDouble(), 5.0);
    EXPECT_EQ(sheet.rows.first().size(), 4) << "a group row spans the sheet's columns";
}

TEST_F(GridTest, TheContextMenuSavesTheGridAsASpreadsheetAndTitlesAreNeverNarrowerThanTheirText)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pedidos.xlsx"));
    ScriptedMessageService boxes;
    // Answers the save dialog in advance; the path must be queued before the item is triggered.
    boxes.queueSaveFileName(path);
    QMenu menu;
    grid.addExportItem(menu);
    QAction* item = menu.findChild<QAction*>(QStringLiteral("ExportarPlanilha"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    // QFileInfo reports size 0 for a missing file, so this also covers a file that was not
    // written.
    EXPECT_GT(QFileInfo(path).size(), 0);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().kind, ScriptedMessageService::BoxKind::Information) << "export finished";

    auto narrow = columns();
    // At 10 the widths are too small for the titles, so the header has to widen the sections
    // itself.
    for (pcp::framework::GridColumn& column : narrow)
        column.width = 10;
    grid.setColumns(narrow);
    for (int section = 0; section < model().columnCount(); ++section) {
        const QString title = model().columnAt(section).caption;
        EXPECT_GE(grid.header().sectionSize(section), grid.header().titleWidth(title)) << title.toStdString();
    }
}
