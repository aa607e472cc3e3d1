/*
 * Shows a product list built on the list template and works it with clicks, keys and direct calls,
 * checking the toolbar, the rights, sorting, printing, filtering and destruction. A test writes
 * products and rights to the database first and then shows the screen, because it is the show that
 * reads the rights and leaves the list open. Sorting and filtering act on the statement of
 * MainTable, so their effect is read back from its rows and, for sorting, its SQL lines. Preview
 * and filter dialogs are handled by callbacks queued before the click or key that opens them.
 */
#include "framework/TF_EntryGrid5.h"
#include "framework/TF_FiltroGlobal2.h"
#include "framework/TF_Preview.h"
#include "framework/banded_header_view.h"
#include "framework/data_grid.h"
#include "framework/grid_tree_view.h"

#include "module/TDataModule_Library.h"
#include "module/audit_log.h"
#include "module/screen_shown_last.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"

#include "support/report_pdf_text.h"
#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pcp::framework;

namespace {

// A list of products the way a screen builds one on the template.
class F_ListaProdutos : public TF_EntryGrid5 {
public:
    F_ListaProdutos()
    {
        // The rights are looked up under this name, and it is what screenShownLast() reports after
        // a show.
        setObjectName(QStringLiteral("F_ListaProdutos"));
        // The statement is kept as separate lines, with comment markers as anchors. A title click
        // replaces what follows the ORDER BY marker, here "order by codigo", and leaves the lines
        // above it as they are.
        MainTable->setSql({QStringLiteral("select codigo, descricao, peso from tpl_produto"),
                           QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                           QStringLiteral("order by codigo")});
        auto* layout = new QVBoxLayout(ClientArea);
        Edit1 = new QLineEdit(ClientArea);
        Edit2 = new QLineEdit(ClientArea);
        Grade = new DataGrid(ClientArea);
        // Queried but not visible, which lets the print test prove that hidden columns are left
        // out. It has to be hidden before setColumns, because the braces there copy the column.
        GridColumn weight{QStringLiteral("PESO"), QStringLiteral("Peso"), 80};
        weight.visible = false;
        Grade->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                           {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 200}, weight});
        Grade->setDataSource(DS_MainTable);
        layout->addWidget(Edit1);
        layout->addWidget(Edit2);
        layout->addWidget(Grade);
        // Tells the template which grid to print. A screen that skips this call prints nothing.
        setGrid(*Grade);
        resize(600, 400);
    }

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    DataGrid* Grade;
};

class EntryGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to precede the first run(), which uses the session bound here.
        dataModule.bindHostSession(db.connection());
        run("create table tpl_produto (codigo int primary key, descricao text not null, peso numeric)");
        fillProducts();
    }

    // Empties the table first, so it can be called for each case without running into the primary
    // key. By code the names are in neither ascending nor descending order, so each of the three
    // orders looks different in a result.
    void fillProducts()
    {
        run("delete from tpl_produto");
        run("insert into tpl_produto values (1, 'Picanha', 1.5), (2, 'Alcatra', 2), (3, 'Maminha', 3)");
    }

    void run(const char* sql) { dataModule.Database1().execute(QString::fromUtf8(sql)); }

    // A 1 denies the right. Only one screen's row exists at a time, so writing the rights of
    // another screen also removes this one's.
    void setRights(const QString& screen, int noInsert, int noUpdate, int noDelete)
    {
        run("delete from valto.direito_usuario_tela");
        dataModule.Database1().execute(QStringLiteral("insert into valto.direito_usuario_tela values (valto.usuario(), $1, $2, $3, $4)"),
                                       {screen, noInsert, noUpdate, noDelete});
    }

    // Waiting for the exposure matters to tests that read positions or click into the header,
    // since the layout is settled only then. A failed ASSERT leaves just this helper; the calling
    // test goes on.
    static void show(QWidget& window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Reads the rows held by the dataset, in their present order, without moving its current row.
    // The name may be in either case: "valor1" finds the field that the filter test sets as
    // "VALOR1".
    static QStringList column(pcp::db::Dataset& rows, const char* field)
    {
        QStringList values;
        for (int row = 0; row < rows.recordCount(); ++row)
            values << rows.valueAt(row, rows.fieldByName(QString::fromLatin1(field)).index()).toString();
        return values;
    }

    static void clickTitle(DataGrid& grid, int section)
    {
        BandedHeaderView& header = grid.header();
        // Aims at the middle of the section: one that starts at 80 and is 200 wide is hit at x =
        // 180. The y lies 6 pixels above the lower edge.
        const QPoint at(header.sectionViewportPosition(section) + header.sectionSize(section) / 2, header.height() - 6);
        // The click goes to the viewport, because that is the widget of a scrolling view which
        // receives mouse events.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
    }

    const bool applicationReady = [] { pcp::test::ensureApplication(); return true; }();
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
};

TEST_F(EntryGrid, ButtonsFollowTheRightsAndWhetherTheListHasRows)
{
    struct Case {
        const char* what;
        int noInsert, noUpdate, noDelete;
        bool rows;
        bool printHidden; // hidden and disabled before the show: keeps its state
        bool novo, altera, exclui, print;
    };
    // An empty list turns off Altera, Exclui and Print but leaves Novo on. Each missing right
    // turns off its own button only, and the update right none at all. The last row has rows to
    // print, so Print stays off just because it was hidden.
    const Case cases[] = {
        {"every right, rows", 0, 0, 0, true, false, true, true, true, true},
        {"every right, no rows", 0, 0, 0, false, false, true, false, false, false},
        {"no insert", 1, 0, 0, true, false, false, true, true, true},
        {"no update: the detail screen's to enforce", 0, 1, 0, true, false, true, true, true, true},
        {"no delete", 0, 0, 1, true, false, true, true, false, true},
        {"no delete, no rows", 0, 0, 1, false, false, true, false, false, false},
        {"hidden print keeps its state", 0, 0, 0, true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRights(QStringLiteral("F_ListaProdutos"), c.noInsert, c.noUpdate, c.noDelete);
        // Has to run again for each case, as the cases without rows leave the table empty. The
        // products and rights must be in place before the show.
        fillProducts();
        if (!c.rows)
            run("delete from tpl_produto");
        F_ListaProdutos screen;
        // Done before the show, which is where the other buttons get their state.
        if (c.printHidden) {
            screen.B_Print->setEnabled(false);
            screen.B_Print->hide();
        }
        show(screen);
        EXPECT_EQ(screen.NO_Insert, c.noInsert == 1);
        EXPECT_EQ(screen.NO_Update, c.noUpdate == 1);
        EXPECT_EQ(screen.NO_Delete, c.noDelete == 1);
        const struct {
            QToolButton* button;
            QAction* item;
            bool enabled;
        } expected[] = {{screen.B_Novo, screen.Novo1, c.novo},
                        {screen.B_Altera, screen.Altera1, c.altera},
                        {screen.B_Exclui, screen.Exclui1, c.exclui},
                        {screen.B_Print, screen.Imprime1, c.print}};
        // Each button is checked together with its menu item, since either of them alone would
        // still let the user start the action.
        for (const auto& [button, item, enabled] : expected) {
            EXPECT_EQ(button->isEnabled(), enabled) << button->objectName().toStdString();
            EXPECT_EQ(item->isEnabled(), enabled) << item->objectName().toStdString();
        }
    }
}

TEST_F(EntryGrid, RightsAreReadOnEveryShowForThisScreenAndDeletingStaysOffWhateverOpensFollow)
{
    // Cleared first so that the next check proves something: creating the screen sets the flag,
    // before it is ever shown.
    pcp::module::setAuditFlag(false);
    F_ListaProdutos screen;
    EXPECT_TRUE(pcp::module::auditFlag());
    show(screen);
    EXPECT_EQ(pcp::module::screenShownLast(), QStringLiteral("F_ListaProdutos"));
    EXPECT_TRUE(screen.B_Exclui->isEnabled());

    // Closing only hides the screen. The same object is shown again below, which is how changed
    // rights can be tested on it.
    screen.close();
    EXPECT_TRUE(screen.isHidden());
    setRights(QStringLiteral("F_ListaProdutos"), 0, 0, 1);
    show(screen);
    EXPECT_FALSE(screen.B_Exclui->isEnabled());

    pcp::db::Dataset& rows = *screen.MainTable;
    // Runs through the dataset changes after which a screen refreshes its buttons. None of them
    // may turn Exclui back on, although the list has rows the whole time.
    rows.close();
    rows.open();
    rows.append();
    rows.fieldByName(QStringLiteral("codigo")).setValue(4);
    rows.fieldByName(QStringLiteral("descricao")).setValue(QStringLiteral("Fraldinha"));
    rows.post();
    // Deletes the row just added. The missing right governs the button and the menu item, not the
    // dataset, so this call still works.
    rows.deleteRecord();
    EXPECT_FALSE(screen.B_Exclui->isEnabled());
    EXPECT_FALSE(screen.Exclui1->isEnabled());
    // Shows that the list is not empty and the buttons were not all switched off, so Exclui is off
    // because of the right alone.
    EXPECT_TRUE(screen.B_Altera->isEnabled());

    // Another screen's rights row does not touch this one.
    setRights(QStringLiteral("F_OutraTela"), 1, 1, 1);
    // Rights are read on a show, so the screen has to be hidden and shown for the new row to
    // matter. No row for this screen is left, and that means every right.
    screen.hide();
    show(screen);
    EXPECT_TRUE(screen.B_Novo->isEnabled());
    EXPECT_TRUE(screen.B_Exclui->isEnabled());
}

TEST_F(EntryGrid, ToolBarCaptionsHintsShortcutsAndOrder)
{
    F_ListaProdutos screen;
    show(screen);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("EntryGrid5"));
    const struct {
        QToolButton* button;
        const char* caption;
        const char* hint;
    } buttons[] = {{screen.B_Novo, "&Novo", "Cria um novo registro"},
                   {screen.B_Altera, "&Altera", "Altera o registro corrente"},
                   {screen.B_Exclui, "&Exclui", "Exclui o registro corrente"},
                   {screen.B_Localiza, "&Localiza", "Localiza um registro"},
                   {screen.B_Filtro, "&Filtro", "Filtra os dados"},
                   {screen.B_Print, "&Imprime", "Imprime relatório de conferência"},
                   {screen.B_Sair, "&Sair", "Fechar a janela"}};
    // Starts below zero so that a first button at x = 0 passes. After that each button has to
    // begin at or beyond the right edge of the one before it.
    int lastRight = -1;
    for (const auto& [button, caption, hint] : buttons) {
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
        EXPECT_GE(button->x(), lastRight) << caption;
        lastRight = button->x() + button->width();
    }
    EXPECT_TRUE(screen.B_Pesquisa_Principal->isHidden());
    // The first separator lies between Exclui and Localiza, the second between Print and Sair.
    EXPECT_GE(screen.Panel_Separator_1->x(), screen.B_Exclui->x() + screen.B_Exclui->width());
    EXPECT_LE(screen.Panel_Separator_1->x() + screen.Panel_Separator_1->width(), screen.B_Localiza->x());
    EXPECT_GE(screen.Panel_Separator_2->x(), screen.B_Print->x() + screen.B_Print->width());
    EXPECT_LE(screen.Panel_Separator_2->x() + screen.Panel_Separator_2->width(), screen.B_Sair->x());

    EXPECT_EQ(screen.Novo1->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(screen.Altera1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    EXPECT_EQ(screen.Exclui1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_EQ(screen.Filtro1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(screen.Imprime1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(screen.Sair1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));

    // The key is sent straight to the widget, not through the window manager, so it is the
    // shortcut of Sair1 that closes the screen.
    QTest::keyClick(&screen, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(screen.isHidden());
}

TEST_F(EntryGrid, ATitleClickedTwiceOrdersTheListOnceEachTimeAndTheHourglassGoesAway)
{
    F_ListaProdutos screen;
    show(screen);
    pcp::db::Dataset& rows = *screen.MainTable;
    const int description = screen.Grade->model().modelColumnOf(QStringLiteral("DESCRICAO"));

    // Ascending after one click. If a single click were handled twice, the second pass would turn
    // the order round and Picanha would come first.
    clickTitle(*screen.Grade, description);
    EXPECT_EQ(column(rows, "descricao"), QStringList({"Alcatra", "Maminha", "Picanha"}));
    clickTitle(*screen.Grade, description);
    EXPECT_EQ(column(rows, "descricao"), QStringList({"Picanha", "Maminha", "Alcatra"}));
    // The old order line is replaced, not added to. The field is quoted, and quoted names are
    // case-sensitive in the database, so it has to be the query's "descricao" and not the grid's
    // DESCRICAO.
    EXPECT_EQ(rows.sql(), QStringList({"select codigo, descricao, peso from tpl_produto", "/* Clausula WHERE */",
                                       "/* Clausula ORDER BY */", "ORDER BY \"descricao\" DESC"}));
    EXPECT_EQ(screen.Grade->header().sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The form without a direction, and a statement without the WHERE marker.
    rows.setSql({QStringLiteral("select codigo, descricao, peso from tpl_produto where codigo > 1")});
    rows.open();
    // Called twice: the first call adds both missing markers and the order line, the second must
    // leave the same four lines, with no second marker and no DESC.
    screen.CliqueTitulo(*screen.Grade, QStringLiteral("DESCRICAO"));
    screen.CliqueTitulo(*screen.Grade, QStringLiteral("DESCRICAO"));
    EXPECT_EQ(rows.sql(), QStringList({"select codigo, descricao, peso from tpl_produto where codigo > 1",
                                       "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"descricao\""}));
    EXPECT_EQ(column(rows, "descricao"), QStringList({"Alcatra", "Maminha"}));

    // A failing statement still takes the hourglass away.
    EXPECT_ANY_THROW(screen.CliqueTitulo(*screen.Grade, QStringLiteral("NAO_EXISTE")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EntryGrid, PrintListsTheGridsVisibleColumnsUnderTheScreensCaption)
{
    F_ListaProdutos screen;
    screen.setWindowTitle(QStringLiteral("Produtos"));
    show(screen);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("listagem.pdf"));
    // Printing takes two steps: the preview opens first, and its own print button then asks for a
    // printer, which the next callback turns into a PDF file. Both have to be queued before
    // Ctrl+P.
    messages.queueModal([](QWidget& window) {
        static_cast<TF_Preview&>(window).B_Imprime->click();
        return 0;
    });
    messages.queuePrint([&path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // Stands for the user accepting the print dialog.
        return true;
    });

    QTest::keyClick(&screen, Qt::Key_P, Qt::ControlModifier);

    const QStringList pages = pcp::test::pdfPages(path);
    // Stops the test when there is no page, since pages[0] is read next.
    ASSERT_EQ(pages.size(), 1);
    pcp::test::expectInOrder(pages[0], {"Listagem Produtos", "Código", "Descrição", "1", "Picanha", "2", "Alcatra"});
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Peso")));

    // Without a grid there is nothing to list.
    const qsizetype shown = messages.shown().size();
    TF_EntryGrid5 bare;
    // A click on a disabled button does nothing. Without this line the check below would pass
    // without the handler having run.
    bare.B_Print->setEnabled(true);
    bare.B_Print->click();
    EXPECT_EQ(messages.shown().size(), shown);
}

TEST_F(EntryGrid, FilterStartsFromTheSavedCriteriaAndSavesThemAgainOnlyWhenApplied)
{
    F_ListaProdutos screen;
    show(screen);
    pcp::db::Dataset& saved = *screen.Q_Criterio_Filtro2;
    // Acts in the dialog: the criteria it starts from, then the description
    // asked for in the first criterion; OK or Cancel.
    QStringList startedWith;
    // Queues one visit to the dialog. The two parameters are captured by value because they are
    // gone when the lambda runs; the other captures are locals of the test and still alive.
    const auto filterBy = [&](const char* description, int result) {
        messages.queueModal([&, description, result](QWidget& window) {
            auto& dialog = static_cast<TF_FiltroGlobal2&>(window);
            // The screen points to its dialog while that is open. The pointer is expected to be
            // null again after it closes.
            EXPECT_EQ(screen.F_FiltroGlobal2, &dialog);
            pcp::db::Dataset& criteria = *dialog.Q_Criterio;
            // Taken before the criterion is changed, so it shows what the dialog was given and not
            // what the callback wrote.
            startedWith = column(criteria, "valor1");
            criteria.first();
            // Changes the first criterion or adds it when there is none, so there is never more
            // than one, and a later filter replaces the earlier one.
            if (criteria.isEmpty())
                criteria.append();
            else
                criteria.edit();
            criteria.fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
            criteria.fieldByName(QStringLiteral("CAMPO")).setValue(QStringLiteral("descricao"));
            criteria.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("IGUAL"));
            criteria.fieldByName(QStringLiteral("VALOR1")).setValue(QString::fromUtf8(description));
            // Posted even when the dialog is then cancelled, so the cancelled visit shows that the
            // dialog works on its own copy of the criteria.
            criteria.post();
            return result;
        });
    };

    filterBy("Alcatra", QDialog::Accepted);
    screen.B_Filtro->click();
    EXPECT_TRUE(startedWith.isEmpty());
    EXPECT_EQ(column(*screen.MainTable, "descricao"), QStringList({"Alcatra"}));
    EXPECT_EQ(column(saved, "valor1"), QStringList({"Alcatra"}));
    EXPECT_EQ(column(saved, "campo"), QStringList({"descricao"}));
    EXPECT_EQ(screen.F_FiltroGlobal2, nullptr);

    // Picanha is written in the dialog and then cancelled. Neither the list nor the saved criteria
    // may change, and the next visit has to start from Alcatra again.
    filterBy("Picanha", QDialog::Rejected);
    QTest::keyClick(&screen, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(startedWith, QStringList({"Alcatra"}));
    EXPECT_EQ(column(*screen.MainTable, "descricao"), QStringList({"Alcatra"}));
    EXPECT_EQ(column(saved, "valor1"), QStringList({"Alcatra"}));

    filterBy("Picanha", QDialog::Accepted);
    screen.B_Filtro->click();
    EXPECT_EQ(startedWith, QStringList({"Alcatra"}));
    EXPECT_EQ(column(*screen.MainTable, "descricao"), QStringList({"Picanha"}));
    EXPECT_EQ(column(saved, "valor1"), QStringList({"Picanha"}));
    EXPECT_EQ(screen.F_FiltroGlobal2, nullptr);

    // Closing forgets the criteria; the list keeps its filter.
    screen.close();
    show(screen);
    // The criteria are emptied, but the dataset stays open for the next use of the filter.
    EXPECT_TRUE(saved.isActive());
    EXPECT_EQ(saved.recordCount(), 0);
    EXPECT_EQ(column(*screen.MainTable, "descricao"), QStringList({"Picanha"}));
}

TEST_F(EntryGrid, EnterMovesToTheNextControlAndToTheNextColumnInTheGrid)
{
    F_ListaProdutos screen;
    show(screen);
    // Keyboard focus can be checked only in an active window.
    screen.activateWindow();
    screen.Edit1->setFocus();
    QTest::keyClick(screen.Edit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen.Edit2);

    GridTreeView& view = screen.Grade->view();
    view.setFocus();
    view.setCurrentIndex(screen.Grade->model().indexOfRow(0, 0));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &view);
    EXPECT_EQ(view.currentIndex().column(), 1);
    QTest::keyClick(&view, Qt::Key_Return);
    // Back to the first column after the second, because the third one, the weight, is not visible
    // and is passed over.
    EXPECT_EQ(view.currentIndex().column(), 0);
}

TEST_F(EntryGrid, DestroyingTheScreenDropsARowStillBeingEditedWithoutRunningTheScreensHandlers)
{
    // A list whose rule refuses every post, as a screen's validation does.
    struct F_ListaRecusando : F_ListaProdutos {
        // The handlers belong to MainTable, which is part of the base class and so outlives this
        // derived part. They capture only the counter, which the test declares before the screen,
        // so it can still be read when the screen is gone.
        explicit F_ListaRecusando(int& handlerRuns)
        {
            MainTable->beforePost = [&handlerRuns](pcp::db::Dataset&) {
                ++handlerRuns;
                throw pcp::EAbort();
            };
            MainTable->beforeCancel = [&handlerRuns](pcp::db::Dataset&) { ++handlerRuns; };
            connect(MainTable, &pcp::db::Dataset::stateChanged, this, [&handlerRuns] { ++handlerRuns; });
        }
    };
    for (const bool inserting : {false, true}) {
        SCOPED_TRACE(inserting ? "new row" : "changed row");
        int handlerRuns = 0;
        // The braces limit the screen's life: it is destroyed at the closing one, with its row
        // still being edited because the post was refused. The counter is set to 0 as the last
        // step, since editing and posting run handlers too.
        EXPECT_NO_FATAL_FAILURE({
            F_ListaRecusando screen(handlerRuns);
            show(screen);
            pcp::db::Dataset& rows = *screen.MainTable;
            if (inserting) {
                rows.append();
                // A code that fillProducts does not use, so the row is refused by the handler
                // alone.
                rows.fieldByName(QStringLiteral("codigo")).setValue(9);
            } else {
                rows.edit();
            }
            rows.fieldByName(QStringLiteral("descricao")).setValue(QStringLiteral("Mudou"));
            EXPECT_THROW(rows.post(), pcp::EAbort);
            handlerRuns = 0;
        });
        EXPECT_EQ(handlerRuns, 0) << "the screen's handlers ran after it was destroyed";
        // Read through a new connection. A saved edit would show as "Mudou" in place of a name, a
        // saved new row as a fourth name at the end.
        EXPECT_EQ(pcp::test::CheckConnection(db).scalar(QStringLiteral("select string_agg(descricao, ',' order by codigo)"
                                                                       " from tpl_produto")),
                  QStringLiteral("Picanha,Alcatra,Maminha"));
    }
}

} // namespace
