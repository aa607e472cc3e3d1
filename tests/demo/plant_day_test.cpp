// A newcomer's day on the demo plant, as the default login plays it through
// the screens: an order of each kind of line from its creation to its
// reopening, the stored state checked after every step and the documents the
// demo's web service received at the close and the reopen.
#include "demo_web_service.h"
#include "schema_loader.h"

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "consumption/TF_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "editors/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "editors/TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"

#include "framework/DBEdit.h"
#include "framework/DBLookupComboBox.h"
#include "framework/DBNumericEdit.h"
#include "framework/DBPlanner2.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/data_grid.h"
#include "framework/dataset_grid_model.h"
#include "framework/grid_tree_view.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/wall_clock.h"

#include "support/order_screens.h"
#include "support/scripted_message_service.h"
#include "support/screenshot.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QFile>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using Answer = pcp::module::MessageService::Answer;
using Detail = pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;
using List = pcp::schedule::TF_ProgramacaoOrdemProducao;
using pcp::test::CheckConnection;

// The demo plant as the launcher opens it: plant 1, the demo planner, the
// demo's own web service.
class PlantDay : public ::testing::Test {
protected:
    void SetUp() override
    {
        pcp::test::ensureApplication();
        pcp::dbload::loadComponent(db.connection(),
                                   pcp::dbload::findComponentFiles(QStringLiteral(PCP_DB_ROOT), QStringLiteral("demo")));
        // Started after the component is loaded and before the screens bind their session. It is
        // given the handle of check, while the screens get db.connection().
        service.start(check.handle());
        for (const char* sql : {"set session authorization planejador", "select pkg_valto.set_empresa(1)"})
            PQclear(PQexec(db.connection(), sql));
        dataModule.bindHostSession(db.connection());
        pcp::module::setUnhandledExceptionHandler(
            [this](const std::exception& error) { errors << QString::fromUtf8(error.what()); });
        // Registers the address of a fixture member, so TearDown must clear it before that member
        // is destroyed.
        pcp::framework::registerF_PesquisaGlobal5(&lookup);
    }

    void TearDown() override
    {
        pcp::framework::registerF_PesquisaGlobal5(nullptr);
        // The handler captures this fixture and would be left dangling if it stayed installed for
        // the next test.
        pcp::module::setUnhandledExceptionHandler(nullptr);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }

    // Asks the database and not the screens' datasets, so a value that merely shows in a window
    // does not satisfy a check.
    QString stored(const QString& sql) const { return check.scalar(sql); }
    QString ofOrder(const char* columns) const
    {
        // concat_ws leaves nulls out together with their separator: situacao A with a null
        // usuario_fechamento gives "A", not "A|". Expected values rely on this to show that a
        // column is empty. The column text is pasted in as SQL, so expressions work too, but it
        // must hold no % marker, as the second arg would replace that.
        return stored(QStringLiteral("select concat_ws('|', %1) from valto_pcp.tabela_pcp where id_tabela_pcp = %2")
                          .arg(QString::fromLatin1(columns))
                          .arg(order));
    }

    // Every box shown since the last call, for a failure's message.
    std::string boxesSinceLastLook()
    {
        QStringList texts;
        // seen is the index of the first box not yet reported. With three boxes shown and seen at
        // 1, this gives the second and third and moves seen to 3. GoogleTest evaluates a streamed
        // message just when its assertion fails, so passing checks do not advance it.
        for (qsizetype at = seen; at < messages.shown().size(); ++at)
            texts << messages.shown().at(at).text;
        seen = messages.shown().size();
        // errors is added in full at each call, unlike the boxes, since TearDown still needs it.
        return (texts + errors).join(QStringLiteral(" / ")).toStdString();
    }

    // Types `text` into `edit` and leaves it, as the user does with Tab.
    template <typename Edit>
    static void type(Edit& edit, const QString& text)
    {
        edit.setFocus();
        // Without the selection the keys would be added to the text already in the field instead
        // of replacing it.
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        // Runs the exit handler directly, so the effect of leaving the field does not depend on
        // where the focus goes next.
        edit.runExitHandler();
    }

    // The permission dialog answered by the demo's approver.
    void approveAsLiberador()
    {
        // Must be queued before the click that opens the dialog. The cast to a reference throws if
        // another window turns up, so a wrong dialog cannot be answered by mistake.
        messages.queueModal([](QWidget& window) {
            auto& dialog = dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao&>(window);
            dialog.Edit1->setText(QStringLiteral("liberador"));
            dialog.Edit2->setText(QStringLiteral("Liberar.2026"));
            dialog.SpeedButton2->click();
            // Hands back the result that the button click left in the dialog, so a refused
            // approval is not reported as an accepted one.
            return dialog.result();
        });
    }

    // Books 2 units of every input listed and closes the consumption.
    static void bookConsumption(pcp::consumption::TF_ConsumoInsumosOrdemProducaoDetalhe& consumption)
    {
        pcp::db::Dataset& inputs = *consumption.Q_Insumos;
        // Each row is posted before the dataset moves on, so no edit is pending when the
        // consumption is closed.
        for (inputs.first(); !inputs.eof(); inputs.next()) {
            inputs.edit();
            inputs.fieldByName(QStringLiteral("CONSUMO_REAL")).setValue(QStringLiteral("2"));
            inputs.post();
        }
        // Success shows in the button itself: callers expect its caption to have become
        // "&Reabrir".
        consumption.b_finalizar->click();
    }

    // Clicks the check-box cell `field` of the order's row in the list's industrialised grid.
    void clickCell(List& list, const char* field)
    {
        pcp::framework::DatasetGridModel& model = list.cxGrid2DBBandedTableView1->model();
        // Matches on TABELA_MAE 0 as well as the order number, the same kind of row that the
        // demo's lists hold for an order of their own. If it is not found, just this helper is
        // left and the test goes on.
        ASSERT_TRUE(list.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, order}));
        // recNo counts from 1 and model rows from 0, so record 5 is row 4.
        const QModelIndex cell = model.indexOfRow(list.MainTable->recNo() - 1, model.modelColumnOf(QLatin1String(field)));
        auto& view = list.cxGrid2DBBandedTableView1->view();
        // A cell scrolled out of sight has its rectangle outside the viewport, and the click would
        // miss it.
        view.scrollTo(cell);
        // An item view takes its mouse events on the viewport, in whose coordinates visualRect
        // answers.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
        // Lets work that the click posted to the event loop finish before the caller looks at the
        // result.
        QCoreApplication::processEvents();
    }

    // A new order on the list's line: its header, then what `fill` adds to
    // it, then its inputs computed from the technical sheets; returns its number.
    qint64 createOrder(List& list, const QString& family, const std::function<void(Detail&)>& fill)
    {
        // Stays 0 if an assertion inside the window's handler returns early, which is why callers
        // stop when the order is 0.
        qint64 created = 0;
        // Passes 0 where the other calls pass the number of an existing order; this is how a new
        // one is started.
        EXPECT_TRUE(pcp::test::runInOrderDetail(messages, list, 0, [&](Detail& detail) {
            type(*detail.DBEditDescricao, QStringLiteral("ORDEM DO DIA"));
            type(*detail.DBEditFamilia, family);
            fill(detail);
            // fill is a separate function whose failed assertions do not stop this one, so its
            // outcome is checked here before inputs are computed from it.
            ASSERT_GT(detail.Q_ItemTabelaPCP->recordCount(), 0) << boxesSinceLastLook();
            ASSERT_GT(detail.Q_MateriaPrima->recordCount(), 0) << boxesSinceLastLook();
            detail.PageControl1->setCurrentWidget(detail.tbInsumos);
            // Queued ahead of the click, because the question appears while the click is still
            // being handled.
            messages.queueAnswer(Answer::Yes);
            detail.b_AtualizaInsumos->click();
            // The inputs drawn from stock by requisition are the ones whose consumption is booked.
            pcp::framework::DatasetGridModel& inputs = detail.cxGridInsumos->model();
            for (int row = 0; row < detail.Q_Insumos->recordCount(); ++row) {
                const QModelIndex requisition = inputs.indexOfRow(row, inputs.modelColumnOf(QStringLiteral("REQUISICAO")));
                // Inputs whose requisition cell cannot be edited keep the value they have.
                if (inputs.isCellEditable(requisition))
                    inputs.setCellValue(requisition, 1);
            }
            // Read while the window is still open, since the number comes from the window's own
            // dataset.
            created = detail.MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value().toLongLong();
            pcp::test::saveScreenshot(detail, QStringLiteral("plant-day/01-data-entry"));
            detail.B_Sair->click();
        }));
        return created;
    }

    // One item and one raw-material line typed in their editors, both at `process`.
    std::function<void(Detail&)> itemAndRawMaterial(const QString& product, const QString& rawMaterial,
                                                    const QString& process)
    {
        // Copies the codes, because the returned function runs inside createOrder, after this
        // function's parameters are gone. The handlers inside may capture by reference: they run
        // during the clicks below, while the copies exist.
        return [=, this](Detail& detail) {
            messages.queueModal([&](QWidget& window) {
                auto& editor = dynamic_cast<pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem&>(window);
                // The fields need a shown window to take focus, and the visibility test on DBEdit6
                // further down would be false without it.
                editor.show();
                type(*editor.DBEdit4, product);
                type(*editor.DBEdit12, QStringLiteral("100"));
                type(*editor.DBEdit1, QStringLiteral("001"));
                type(*editor.edtProcesso, process);
                editor.B_Grava->click();
                editor.B_Sair->click();
                return 0;
            });
            // A click on a disabled button does nothing and would leave the queued handler waiting
            // for some later window.
            ASSERT_TRUE(detail.b_addItem->isEnabled()) << boxesSinceLastLook();
            detail.b_addItem->click();
            ASSERT_EQ(detail.Q_ItemTabelaPCP->recordCount(), 1) << boxesSinceLastLook();
            detail.PageControl1->setCurrentWidget(detail.TabMateriaPrima);
            messages.queueModal([&](QWidget& window) {
                auto& editor = dynamic_cast<pcp::editors::TF_ProgramacaoOrdemProducaoDetalheMateria&>(window);
                editor.show();
                type(*editor.edtProduto, rawMaterial);
                type(*editor.DBEdit1, QStringLiteral("200"));
                type(*editor.edtLote, QStringLiteral("001"));
                type(*editor.DBEdit2, QStringLiteral("1"));
                // Typed just when the editor shows the field, so one function serves lines whose
                // editors differ in this.
                if (editor.DBEdit6->isVisible())
                    type(*editor.DBEdit6, QStringLiteral("2"));
                type(*editor.edtProcesso, process);
                editor.B_Grava->click();
                editor.B_Sair->click();
                return 0;
            });
            // The result is not checked here; createOrder does that when it requires at least one
            // raw-material row.
            detail.b_addMateria->click();
        };
    }

    // A mix of cuts of the line, 1000 kg of carcasses slaughtered yesterday:
    // its items and raw material follow from it.
    std::function<void(Detail&)> mixOfCuts(int mix)
    {
        // Yesterday by the database's calendar, so a test machine with another date or time zone
        // makes no difference. It is read now and copied into the returned function.
        const QVariant slaughtered =
            pcp::db::wallClock(QDate::fromString(stored(QStringLiteral("select current_date - 1")), Qt::ISODate));
        return [=, this](Detail& detail) {
            messages.queueModal([&](QWidget& window) {
                auto& dialog = dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte&>(window);
                dialog.show();
                // The exit handlers are called directly and may throw, hence the guard. A failed
                // assertion inside leaves just this inner function, and the dialog's button is
                // still clicked.
                pcp::module::runGuarded([&] {
                    dialog.Q_MixCorte->fieldByName(QStringLiteral("NUMERO_LOTE")).setValue(QStringLiteral("001"));
                    // Setting the field from code causes no exit from the edit, so the handler
                    // that reacts to the lot is called by hand; the same goes for the origin
                    // below.
                    dialog.edtLoteExit();
                    dialog.Q_MixCorte->fieldByName(QStringLiteral("ID_PROCEDENCIA")).setValue(1);
                    dialog.DBEdit2Exit();
                    dialog.Q_MixCorte->fieldByName(QStringLiteral("DATA_ABATE"))
                        .setValue(slaughtered);
                    ASSERT_TRUE(dialog.Q_MixCorteItens->locate({QStringLiteral("ID_MIX_CORTE")}, {mix}));
                    dialog.Q_MixCorteItens->edit();
                    // The row is left in edit state with no post here; the quantity is pending
                    // when the dialog's button is clicked.
                    dialog.Q_MixCorteItens->fieldByName(QStringLiteral("QUANTIDADE_PROGRAMADA")).setValue(1000);
                });
                dialog.SpeedButton2->click();
                return dialog.result();
            });
            ASSERT_TRUE(detail.SpeedButton4->isEnabled()) << boxesSinceLastLook();
            detail.SpeedButton4->click();
        };
    }

    // First member, so the application exists before the members built after it, among them the
    // lookup window.
    const bool applicationReady = [] {
        pcp::test::ensureApplication();
        return true;
    }();
    pcp::test::TestDatabase db;
    // Built from db, so it must be declared after it; it is then also destroyed before it.
    CheckConnection check{db};
    // Declared before service, whose log path lies in this folder. The folder therefore exists
    // first and is removed after the service is gone.
    QTemporaryDir folder;
    DemoWebService service{folder.filePath(QStringLiteral("web-service.log"))};
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    pcp::framework::TF_PesquisaGlobal5 lookup;
    QStringList errors;
    qsizetype seen = 0;
    // 0 means no order yet. The tests set it from createOrder before they use ofOrder or
    // clickCell.
    qint64 order = 0;
};

TEST_F(PlantDay, ADeboningOrderFromDataEntryToItsReopening)
{
    std::unique_ptr<List> list = pcp::test::openScheduleList(1);
    // The planner opens on today's first order, selected: what "Imprime" prints.
    const QDate today = QDate::fromString(stored(QStringLiteral("select current_date")), Qt::ISODate);
    const auto current = [&] {
        return list->MainTable->fieldByName(QStringLiteral("DATA_PROGRAMACAO")).value().toDate();
    };
    EXPECT_GE(current(), today);
    ASSERT_EQ(list->DBPlanner2->selectedKeys().size(), 1);
    // Kept to prove later that creating an order moved the planner's selection away from this key.
    const QVariant firstToday = list->DBPlanner2->selectedKeys().first();
    order = createOrder(*list, QStringLiteral("BOI"), mixOfCuts(1));
    ASSERT_NE(order, 0) << boxesSinceLastLook();
    // A new order starts unreleased; the release further down turns the second value into 1.
    EXPECT_EQ(ofOrder("situacao, liberado"), QStringLiteral("A|0"));
    EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value().toLongLong(), order)
        << "the list stays on the order the user was on";
    EXPECT_EQ(list->DBPlanner2->selectedKeys().size(), 1);
    EXPECT_NE(list->DBPlanner2->selectedKeys().value(0), firstToday);
    // bool_and over no rows is null, so this passes just when there are input rows and none of
    // them has another requisition value.
    EXPECT_EQ(stored(QStringLiteral("select bool_and(requisicao = 1) from valto_pcp.item_tabela_pcp_insumo"
                                    " where id_tabela_pcp = %1")
                         .arg(order)),
              QStringLiteral("t"))
        << "the inputs drawn from stock by requisition";

    EXPECT_EQ(stored(QStringLiteral("select count(*) > 0 from valto_pcp.item_tabela_pcp_insumo where id_tabela_pcp = %1")
                         .arg(order)),
              QStringLiteral("t"))
        << "the inputs come from the item's technical sheet";

    // Release, approved by the demo's approver.
    EXPECT_TRUE(pcp::test::runInOrderDetail(messages, *list, order, [&](Detail& detail) {
        // The two queues serve different things: the answer goes to the question box and the
        // handler to the permission dialog that follows.
        messages.queueAnswer(Answer::Yes);
        approveAsLiberador();
        detail.B_LiberarProgramacao->click();
        // The caption names the action now possible, so "undo the release" shows that the release
        // took effect in the window.
        EXPECT_EQ(detail.B_LiberarProgramacao->text(), QStringLiteral("&Desfazer Liberação")) << boxesSinceLastLook();
        EXPECT_EQ(detail.StatusBar->currentMessage(), QStringLiteral("Liberada para a produção: OP %1.").arg(order));
        pcp::test::saveScreenshot(detail, QStringLiteral("plant-day/02-released"));
        detail.B_Sair->click();
    }));
    // The order records the session's user as the one who released it. The approver who signed in
    // the dialog appears in the release row checked next.
    EXPECT_EQ(ofOrder("liberado, usuario_liberado"), QStringLiteral("1|PLANEJADOR")) << boxesSinceLastLook();
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', usuario, usuario_aprovacao, liberado)"
                                    " from valto_pcp.tabela_pcp_liberacao where id_tabela_pcp = %1")
                         .arg(order)),
              QStringLiteral("PLANEJADOR|LIBERADOR|1"));

    // The hand-moved cut's production is typed on the closing tab; then the production ends.
    EXPECT_TRUE(pcp::test::runInOrderDetail(messages, *list, order, [&](Detail& detail) {
        detail.PageControl1->setCurrentWidget(detail.tbFechamento);
        pcp::framework::DatasetGridModel& manual = detail.cxGridFechamentoManual->model();
        // Fatal, because the row number below comes from the record found here, and values would
        // otherwise land on another product.
        ASSERT_TRUE(detail.Q_FechamentoManual->locate({QStringLiteral("SEQUENCIAL_PRODUTO")}, {2007}))
            << "the hand-moved cut is on the manual grid";
        const int row = detail.Q_FechamentoManual->recNo() - 1;
        manual.setCellValue(manual.indexOfRow(row, manual.modelColumnOf(QStringLiteral("QUANTIDADE_PRODUZIDA"))),
                            QStringLiteral("120"));
        manual.setCellValue(manual.indexOfRow(row, manual.modelColumnOf(QStringLiteral("ID_TURNO_PRODUCAO"))), 1);
        // Writes the quantity and the shift together. Both must be stored before the production is
        // ended.
        detail.Q_FechamentoManual->post();
        messages.queueAnswer(Answer::Yes);
        // The ending dialog is left at once through its exit button: here the production ends
        // without anything being entered in it.
        messages.queueModal([](QWidget& window) {
            auto& dialog = dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerramento&>(window);
            dialog.B_Sair->click();
            return 0;
        });
        detail.b_EncerrarFechamento->click();
        EXPECT_EQ(detail.b_EncerrarFechamento->text(), QStringLiteral("&Reativar Produção")) << boxesSinceLastLook();
        EXPECT_EQ(detail.lblSituacao->text(), QStringLiteral("Encerrada"));
        EXPECT_FALSE(detail.DBEditEncerramento->text().isEmpty());
        pcp::test::saveScreenshot(detail, QStringLiteral("plant-day/03-ended"));
        detail.B_Sair->click();
    }));
    // A boolean comes out of concat_ws as t or f, so "C|t" means situacao C with an ending date
    // present.
    EXPECT_EQ(ofOrder("situacao, data_encerramento is not null"), QStringLiteral("C|t")) << boxesSinceLastLook();

    // The inputs really consumed are booked and the consumption closed.
    EXPECT_TRUE(pcp::test::runInOrderDetail(messages, *list, order, [&](Detail& detail) {
        // Queued before SpeedButton2 is clicked, because that click opens the consumption window
        // and returns after it is closed.
        messages.queueModal([&](QWidget& window) {
            auto& consumption = dynamic_cast<pcp::consumption::TF_ConsumoInsumosOrdemProducaoDetalhe&>(window);
            consumption.show();
            EXPECT_GT(consumption.Q_Insumos->recordCount(), 0) << "the order's inputs are listed";
            bookConsumption(consumption);
            EXPECT_EQ(consumption.b_finalizar->text(), QStringLiteral("&Reabrir")) << boxesSinceLastLook();
            pcp::test::saveScreenshot(consumption, QStringLiteral("plant-day/04-consumption"));
            consumption.B_Sair->click();
            return 0;
        });
        detail.SpeedButton2->click();
        detail.B_Sair->click();
    }));
    EXPECT_EQ(ofOrder("data_finalizacao_consumo is not null, usuario_finalizacao_consumo"), QStringLiteral("t|PLANEJADOR"))
        << boxesSinceLastLook();

    // The close posts the order's document to the web service; the reopen withdraws it.
    for (const bool closing : {true, false}) {
        EXPECT_TRUE(pcp::test::runInOrderDetail(messages, *list, order, [&](Detail& detail) {
            EXPECT_EQ(detail.B_Fechar->text(), closing ? QStringLiteral("&Fechar") : QStringLiteral("&Reabrir"));
            messages.queueAnswer(Answer::Yes);
            detail.B_Fechar->click();
            EXPECT_EQ(detail.B_Fechar->text(), closing ? QStringLiteral("&Reabrir") : QStringLiteral("&Fechar"))
                << boxesSinceLastLook();
            // Compares two negatives: on closing the date must not be empty, so both sides are
            // false; on reopening both are true.
            EXPECT_EQ(detail.DBEditFechamento->text().isEmpty(), !closing) << "the header shows the close";
            EXPECT_EQ(detail.lblSituacao->text(), closing ? QStringLiteral("Fechada") : QStringLiteral("Encerrada"));
            if (closing)
                pcp::test::saveScreenshot(detail, QStringLiteral("plant-day/05-closed"));
            detail.B_Sair->click();
        }));
        // After the reopening the column is null, concat_ws gives an empty text, and that equals
        // an empty QString.
        EXPECT_EQ(ofOrder("usuario_fechamento"), closing ? QStringLiteral("PLANEJADOR") : QString()) << boxesSinceLastLook();
    }
    // Expects exactly two log rows for the order, one for the close and one for the reopening; a
    // third would lengthen the text and fail.
    EXPECT_EQ(stored(QStringLiteral("select string_agg(situacao, '|' order by 1) from valto_mat.integracao_log"
                                    " where chave = '%1'")
                         .arg(order)),
              QStringLiteral("Integração Concluida|Integração Concluida"));
    QFile log(service.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString received = QString::fromUtf8(log.readAll());
    // Matches the raw text, so the operation must stand directly before the order number in the
    // document sent.
    EXPECT_TRUE(received.contains(QStringLiteral("\"operacao\":\"insert\",\"id_integracao\":%1").arg(order)))
        << received.toStdString();
    EXPECT_TRUE(received.contains(QStringLiteral("\"operacao\":\"delete\",\"id_integracao\":%1").arg(order)))
        << received.toStdString();
}

TEST_F(PlantDay, AnIndustrialisedOrderEndedInStagesFromTheList)
{
    std::unique_ptr<List> list = pcp::test::openScheduleList(5);
    order = createOrder(*list, QStringLiteral("HAMB"), itemAndRawMaterial(QStringLiteral("5001"), QStringLiteral("1005"), QStringLiteral("8")));
    ASSERT_NE(order, 0) << boxesSinceLastLook();

    // Released from the list, approved by the demo's approver; the tick stays for the next click.
    clickCell(*list, "SELECIONADO");
    // Both must be waiting before the button is clicked. The list's button asks the same question
    // and opens the same dialog as the one in the detail window.
    messages.queueAnswer(Answer::Yes);
    approveAsLiberador();
    list->btnLiberarOP->click();
    EXPECT_EQ(ofOrder("liberado"), QStringLiteral("1")) << boxesSinceLastLook();
    EXPECT_EQ(list->StatusBar->currentMessage(), QStringLiteral("Liberada para a produção: OP %1.").arg(order));

    // Entry, then exit, started on the floor.
    clickCell(*list, "SELECIONADO");
    // Entry is started before exit. Each name serves both as the grid's field and as the table's
    // column, so the two must stay the same.
    for (const char* side : {"ATIVA_ENTRADA", "ATIVA_SAIDA"}) {
        clickCell(*list, side);
        EXPECT_EQ(ofOrder(side), QStringLiteral("1")) << side << ": " << boxesSinceLastLook();
    }
    // Uses ofOrder with a function call in place of a column; the function is evaluated on the
    // order's own row.
    EXPECT_EQ(ofOrder("pkg_historico_horas_tabela_pcp.situacao_historico(id_tabela_pcp)"), QStringLiteral("A"));
    pcp::test::saveScreenshot(*list, QStringLiteral("plant-day/06-industrialised-running"));

    // A month ended while production goes on: an ending in progress, then its cost close.
    const QDate monthEnd = QDate::fromString(stored(QStringLiteral("select (date_trunc('month', current_date) - interval"
                                                                   " '1 day')::date")),
                                             Qt::ISODate);
    EXPECT_TRUE(pcp::test::runInOrderDetail(messages, *list, order, [&](Detail& detail) {
        messages.queueModal([&](QWidget& window) {
            auto& dialog = dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerrar&>(window);
            dialog.show();
            dialog.rbEmElaboracao->setChecked(true);
            dialog.edtDataEncerramento->setDate(monthEnd);
            // Queued inside the dialog's handler, right before the click that asks, so that no
            // earlier question can use it up.
            messages.queueAnswer(Answer::Yes);
            dialog.btnEncerrar->click();
            EXPECT_EQ(dialog.Q_Encerramento->recordCount(), 1) << boxesSinceLastLook();
            pcp::test::saveScreenshot(dialog, QStringLiteral("plant-day/07-ending-in-progress"));
            dialog.B_Sair->click();
            return 0;
        });
        detail.PageControl1->setCurrentWidget(detail.tbFechamento);
        detail.b_EncerrarFechamento->click();
        // With an ending in progress the button offers a partial close. The list must show the
        // same caption once the order is ticked there.
        EXPECT_EQ(detail.B_Fechar->text(), QStringLiteral("&Fechar Parcial"));
        detail.B_Sair->click();
    }));
    clickCell(*list, "SELECIONADO");
    EXPECT_EQ(list->b_fechar->text(), QStringLiteral("&Fechar Parcial"));
    messages.queueAnswer(Answer::Yes);
    list->b_fechar->click();
    // One ending row gives "E|PLANEJADOR"; a second would follow after a space, so this also
    // proves that there is just one.
    EXPECT_EQ(stored(QStringLiteral("select string_agg(concat_ws('|', tipo_encerramento, usuario_fechamento), ' ')"
                                    " from valto_pcp.tabela_pcp_encerramento where id_tabela_pcp = %1")
                         .arg(order)),
              QStringLiteral("E|PLANEJADOR"))
        << boxesSinceLastLook();
    // A closing user on the order itself would make this "A|PLANEJADOR"; the partial close is
    // recorded on the ending row alone.
    EXPECT_EQ(ofOrder("situacao, usuario_fechamento"), QStringLiteral("A")) << "a partial close leaves the order open";

    // The final ending from the list records the order's final ending row.
    const auto endingRows = [&] {
        return stored(QStringLiteral("select string_agg(tipo_encerramento, ' ' order by id_tabela_pcp_encerramento)"
                                     " from valto_pcp.tabela_pcp_encerramento where id_tabela_pcp = %1")
                          .arg(order));
    };
    // Used twice, and both times it expects "E F". That holds the second time because the
    // reactivation in between removes the F row.
    const auto endFromTheList = [&] {
        clickCell(*list, "SELECIONADO");
        messages.queueAnswer(Answer::Yes);
        messages.queueModal([](QWidget& window) {
            dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerramento&>(window).B_Sair->click();
            return 0;
        });
        list->B_Encerrar->click();
        // Ending the order also stops its entry and exit, which were both started above.
        EXPECT_EQ(ofOrder("situacao, ativa_entrada, ativa_saida"), QStringLiteral("C|0|0")) << boxesSinceLastLook();
        EXPECT_EQ(endingRows(), QStringLiteral("E F"));
    };
    endFromTheList();

    // "Finalizado" on the ended order reactivates it and takes its final row along; it ends again from the list.
    EXPECT_TRUE(pcp::test::runInOrderDetail(messages, *list, order, [&](Detail& detail) {
        messages.queueModal([&](QWidget& window) {
            auto& dialog = dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerrar&>(window);
            dialog.show();
            dialog.rbFinalizado->setChecked(true);
            messages.queueAnswer(Answer::Yes); // "Deseja Excluir o Encerramento?"
            dialog.btnEncerrar->click();
            // Of the two rows E and F one is left; the check of the stored rows after the window
            // closes shows that it is E.
            EXPECT_EQ(dialog.Q_Encerramento->recordCount(), 1) << boxesSinceLastLook();
            dialog.B_Sair->click();
            return 0;
        });
        detail.b_EncerrarFechamento->click();
        EXPECT_EQ(detail.b_EncerrarFechamento->text(), QStringLiteral("&Encerrar Produção"));
        EXPECT_TRUE(detail.DBEditEncerramento->text().isEmpty()) << "the ending date went with the ending";
        detail.B_Sair->click();
    }));
    // The ending date is null again and drops out of the text, so "A" proves both the state and
    // the missing date.
    EXPECT_EQ(ofOrder("situacao, data_encerramento"), QStringLiteral("A")) << boxesSinceLastLook();
    EXPECT_EQ(endingRows(), QStringLiteral("E"));
    endFromTheList();

    // The final row's consumption, then its close closes the order; the reopen opens it again.
    messages.queueModal([&](QWidget& window) {
        auto& consumption = dynamic_cast<pcp::consumption::TF_ConsumoInsumosOrdemProducaoDetalhe&>(window);
        consumption.show();
        EXPECT_GT(consumption.Q_Insumos->recordCount(), 0) << "the final ending's inputs are listed";
        bookConsumption(consumption);
        EXPECT_EQ(consumption.b_finalizar->text(), QStringLiteral("&Reabrir")) << boxesSinceLastLook();
        consumption.B_Sair->click();
        return 0;
    });
    // Makes the order the current record before B_Insumos is clicked, as no check box is ticked
    // for this step.
    ASSERT_TRUE(list->MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, order}));
    list->B_Insumos->click();
    for (const bool closing : {true, false}) {
        // The row is clicked again on the second pass too, since the button's caption is then
        // checked for the order's new state.
        clickCell(*list, "SELECIONADO");
        EXPECT_EQ(list->b_fechar->text(), closing ? QStringLiteral("&Fechar") : QStringLiteral("&Reabrir"));
        messages.queueAnswer(Answer::Yes);
        list->b_fechar->click();
        EXPECT_EQ(ofOrder("usuario_fechamento"), closing ? QStringLiteral("PLANEJADOR") : QString()) << boxesSinceLastLook();
        // Finds the row again before reading it, because the action may have left the list on
        // another record.
        ASSERT_TRUE(list->MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, order}));
        EXPECT_EQ(list->MainTable->fieldByName(QStringLiteral("SITUACAO_TABELA_PCP")).value().toString(),
                  closing ? QStringLiteral("Fechada") : QStringLiteral("Encerrada"));
        if (closing)
            pcp::test::saveScreenshot(*list, QStringLiteral("plant-day/08-industrialised-closed"));
    }
}

TEST_F(PlantDay, AnExternalProcessingOrderFromDataEntryToItsReopening)
{
    std::unique_ptr<List> list = pcp::test::openScheduleList(6);
    order = createOrder(*list, QStringLiteral("BENEF"), itemAndRawMaterial(QStringLiteral("5003"), QStringLiteral("2005"), QStringLiteral("13")));
    ASSERT_NE(order, 0) << boxesSinceLastLook();
    // The release, the ending, the close and the reopening happen in one opening of the detail
    // window, so it must refresh itself between the steps.
    EXPECT_TRUE(pcp::test::runInOrderDetail(messages, *list, order, [&](Detail& detail) {
        messages.queueAnswer(Answer::Yes);
        approveAsLiberador();
        detail.B_LiberarProgramacao->click();
        // Queued after the release has used up the first answer, so the two questions cannot take
        // each other's reply.
        messages.queueAnswer(Answer::Yes);
        messages.queueModal([](QWidget& window) {
            dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerramento&>(window).B_Sair->click();
            return 0;
        });
        detail.b_EncerrarFechamento->click();
        EXPECT_EQ(detail.lblSituacao->text(), QStringLiteral("Encerrada")) << boxesSinceLastLook();
        for (const bool closing : {true, false}) {
            messages.queueAnswer(Answer::Yes);
            detail.B_Fechar->click();
            // The close leads to "Fechada" and the reopening back to "Encerrada", not to an open
            // order: the production stays ended.
            EXPECT_EQ(detail.lblSituacao->text(), closing ? QStringLiteral("Fechada") : QStringLiteral("Encerrada"))
                << boxesSinceLastLook();
        }
        pcp::test::saveScreenshot(detail, QStringLiteral("plant-day/09-external-processing-reopened"));
        detail.B_Sair->click();
    }));
    // Three columns are asked for and two come back, because the closing user is null after the
    // reopening.
    EXPECT_EQ(ofOrder("liberado, situacao, usuario_fechamento"), QStringLiteral("1|C")) << boxesSinceLastLook();
    // One row for the close and one for the reopening, as for the deboning order, but without
    // looking at their state or at the service's log.
    EXPECT_EQ(stored(QStringLiteral("select count(*) from valto_mat.integracao_log where chave = '%1'").arg(order)),
              QStringLiteral("2"));
}

} // namespace
