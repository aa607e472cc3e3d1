/*
 * Sets up a small table of orders in a test database and shows it in a real grid, for tests that
 * click, type and read the model. Data flows from the table through the dataset and the data
 * source to the grid, and edits take the same path back. The session must be bound before the
 * dataset opens. Helpers translate a dataset row and a field name into a model index, so tests
 * need not know where grouping puts a row.
 */
#pragma once

#include "framework/data_grid.h"
#include "framework/grid_tree_view.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "module/TDataModule_Library.h"

#include "support/test_application.h"
#include "support/test_database.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Six orders of two lines and three processes, in a grid grouped by the hidden
// line and process columns. Dataset rows (0-based) by id: 1->0 ... 6->5.
// Display order: ABATE/SANGRIA 2,5; DESOSSA BOVINA/CORTE 1,3,6; /EMBALAGEM 4.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataModule.bindHostSession(db.connection());
        pcp::test::CheckConnection check(db);
        check.exec("create table grid_pedido (id int primary key, linha text, processo text, descricao text,"
                   " quantidade numeric(12,3), selecionado int not null, liberado int not null)");
        // Expected values elsewhere depend on these rows. Only order 1 is released, only order 4
        // starts selected, and order 6 has no quantity, which lets sums be checked with a null.
        check.exec("insert into grid_pedido values"
                   " (1, 'DESOSSA BOVINA', 'CORTE', 'Picanha', 10.5, 0, 1),"
                   " (2, 'ABATE', 'SANGRIA', 'Carcaça', 100, 0, 0),"
                   " (3, 'DESOSSA BOVINA', 'CORTE', 'Alcatra', 20.25, 0, 0),"
                   " (4, 'DESOSSA BOVINA', 'EMBALAGEM', 'Fraldinha', 5, 1, 0),"
                   " (5, 'ABATE', 'SANGRIA', 'Meia carcaça', 1000.125, 0, 0),"
                   " (6, 'DESOSSA BOVINA', 'CORTE', 'Maminha', null, 0, 0)");
        // Created here and not as a plain member, because the data module's session is bound only
        // at the start of SetUp().
        rows = std::make_unique<pcp::db::Dataset>(dataModule.Database1());
        rows->setSql({QStringLiteral("select * from grid_pedido order by id")});
        rows->open();
        source.setDataset(rows.get());

        grid.setColumns(columns());
        grid.setGroupColumns({QStringLiteral("LINHA"), QStringLiteral("PROCESSO")});
        grid.setFooterVisible(true);
        grid.setGroupFootersVisible(true);
        grid.setDataSource(&source);
        grid.resize(700, 500);
        grid.show();
    }

    // Seven columns, of which four are visible, so model columns run from 0 for SELECIONADO to 3
    // for QUANTIDADE. Returned by value, so a test can alter its copy and set it again.
    static QList<pcp::framework::GridColumn> columns()
    {
        using namespace pcp::framework;
        GridColumn selected{QStringLiteral("SELECIONADO"), QString(), 24};
        selected.editor = GridEditorKind::CheckBox;
        GridColumn id{QStringLiteral("ID"), QStringLiteral("O. P."), 50};
        GridColumn line{QStringLiteral("LINHA"), QStringLiteral("Linha")};
        line.visible = false;
        GridColumn process{QStringLiteral("PROCESSO"), QStringLiteral("Processo")};
        process.visible = false;
        GridColumn released{QStringLiteral("LIBERADO"), QStringLiteral("Liberado")};
        released.visible = false;
        GridColumn description{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 200};
        description.footerSummary = GridSummaryKind::Count;
        GridColumn quantity{QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 100};
        // Groups thousands and keeps three decimals: 1100.125 is shown as 1.100,125.
        quantity.displayFormat = QStringLiteral(",0.000");
        quantity.editor = GridEditorKind::Number;
        // A number entered here is posted at once, without waiting for a move to another row.
        quantity.postOnEdit = true;
        quantity.footerSummary = GridSummaryKind::Sum;
        quantity.groupFooterSummary = GridSummaryKind::Sum;
        return {selected, id, line, process, released, description, quantity};
    }

    pcp::framework::DatasetGridModel& model() { return grid.model(); }
    pcp::framework::GridTreeView& view() { return grid.view(); }

    // Model column of a visible field.
    int column(const char* field) { return model().modelColumnOf(QLatin1String(field)); }
    // Look the index up again after a reload or regrouping, as the row may then sit elsewhere in
    // the tree.
    QModelIndex cell(int datasetRow, const char* field) { return model().indexOfRow(datasetRow, column(field)); }

    void click(const QModelIndex& index, Qt::KeyboardModifiers modifiers = {})
    {
        // The click goes to a point in the viewport, so the row must be scrolled into sight before
        // its rectangle is taken.
        view().scrollTo(index);
        QTest::mouseClick(view().viewport(), Qt::LeftButton, modifiers, view().visualRect(index).center());
    }

    // The grid is a member, so the application must exist before the fixture's members.
    struct Application {
        Application() { pcp::test::ensureApplication(); }
    } application;
    // Members are destroyed in reverse order: the grid goes before the source it points to, the
    // source before the dataset, and the database last. Keep this order when adding members.
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    std::unique_ptr<pcp::db::Dataset> rows;
    pcp::db::DataSource source;
    pcp::framework::DataGrid grid;
};
