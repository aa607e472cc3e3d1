/*
 * Drives the item grid of a production order and the item editor through their own windows, then
 * checks the message boxes shown and the rows left in the database. A fixture seeds the database,
 * inserts items and opens an order through the schedule list, and each test hands over a callback
 * that acts while the screen is open. Modal windows and questions are met by handlers and answers
 * queued in the scripted message service, so they must be queued before the click that needs them.
 * Stored results are read through a check connection, and exceptions that reach the application's
 * handler fail the test at its end.
 */
#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "editors/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "editors/TF_ProgramacaoOrdemProducaoDetalheTara.h"

#include "framework/DBCheckBox.h"
#include "framework/DBComboBox.h"
#include "framework/DBDateEdit.h"
#include "framework/DBEdit.h"
#include "framework/DBMemo.h"
#include "framework/DBNumericEdit.h"
#include "framework/DBRadioGroup.h"
#include "framework/DBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/data_grid.h"
#include "framework/grid_selection.h"
#include "framework/grid_tree_view.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "db/session.h"

#include "support/object_names.h"
#include "support/order_screens.h"
#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// gtest finds PrintTo through the namespace of the argument, and QString lives in the global one,
// so this has to stay outside the unnamed namespace below. Without it a failed comparison would
// not show the strings as readable text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using Detail = pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;
using Editor = pcp::editors::TF_ProgramacaoOrdemProducaoDetalheItem;
using BoxKind = ScriptedMessageService::BoxKind;

namespace {

// A plant of one company with a deboning line 10, its product P1 (and P2)
// labelled in Portuguese, a production lot, and orders 1 and 2 programmed for
// today. Item rows are made complete enough to pass every rule of a post;
// each test spoils what it checks.
class OrderItems : public ::testing::Test {
protected:
    // The session is bound first because run() works on the data module's database, and the seed
    // rows below go through it.
    void SetUp() override
    {
        dataModule.bindHostSession(db.connection());
        // Errors that end up in the application's handler would otherwise not reach gtest. They
        // are only collected here, and TearDown turns them into a failure.
        pcp::module::setUnhandledExceptionHandler(
            [this](const std::exception& error) { errors << QString::fromUtf8(error.what()); });
        // The fixture owns the lookup window; the registration gets a bare pointer, so TearDown
        // withdraws it before the unique_ptr is destroyed.
        lookup = std::make_unique<pcp::framework::TF_PesquisaGlobal5>();
        pcp::framework::registerF_PesquisaGlobal5(lookup.get());
        // Referenced rows come before the rows that name them: languages, sales line and materials
        // before products, the production line before the user's right to it. Several tests lean
        // on values set here: SIF 1234 and informar_qtde_pecas = 0 for the defaults of a new item,
        // language 1 as the label language of both products for the language rule. Changing one of
        // them changes expected results further down.
        for (const char* sql : {
                 "insert into valto_fis.empresa (codigo_empresa, razao_social, sif) values (1, 'Frigorífico', '1234')",
                 "insert into valto.usuario_empresa values (valto.usuario(), 1)",
                 "select pkg_valto.set_empresa(1)",
                 "insert into valto.config_valto (versao_controle_estoque, ativa_log_auditoria, utiliza_rendimento)"
                 " values (2, 0, 1)",
                 "insert into valto_pcp.parametros (codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica,"
                 " filtrar_ordem_venda_linha, exibir_fator_ficha, percentual_variacao_peso) values (1, 1, 0, 0, 1, 5)",
                 "insert into valto_ven.parametro_exportacao values (1, 0)",
                 "insert into valto_pcp.idioma values (1, 'Português'), (2, 'Inglês')",
                 "insert into valto_ven.linha (sequencial_linha, codigo_linha, descricao, produto_exportacao, origem)"
                 " values (1, 'RES', 'Resfriados', 0, 'P')",
                 "insert into valto_mat.material (codigo_material, nome, tipo_material) values (1, 'Picanha', 'P'),"
                 " (2, 'Alcatra', 'P')",
                 "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha,"
                 " codigo_material, id_idioma_etiqueta, peso_bruto) values (1, 'P1', 'Picanha', 1, 1, 1, 20),"
                 " (2, 'P2', 'Alcatra', 1, 2, 1, 20)",
                 "insert into valto_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, operacao)"
                 " values (1, '01', 'Lote de produção', 1, 'PR')",
                 "insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo,"
                 " pesagem, operacao_producao, informar_qtde_pecas) values (10, 1, 'Desossa', 'D', 1, 1, 0)",
                 "insert into valto_pcp.usuario_linha_producao values (10, valto.usuario())",
             })
            run(sql);
        for (const int order : {1, 2})
            run(QStringLiteral("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao,"
                               " data_programacao, descricao, prioridade, origem, operacao, situacao, liberado, quantidade)"
                               " values (%1, 1, 10, valto.sysdate()::date, 'Ordem %1', %1, 'P', 'P', 'A', 0, 10)")
                    .arg(order));
    }

    // Runs before the members are destroyed, which is why the lookup and the handler are withdrawn
    // here: the one points to a member, the other captures this.
    void TearDown() override
    {
        pcp::framework::registerF_PesquisaGlobal5(nullptr);
        pcp::module::setUnhandledExceptionHandler(nullptr);
        // A test whose own checks all pass still fails here if something was thrown into the
        // handler along the way.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }

    // Writes behind the back of an open screen: its dataset keeps the old values until the test
    // reloads it.
    void run(const QString& sql) { dataModule.Database1().execute(sql); }
    void run(const char* sql) { run(QString::fromUtf8(sql)); }
    // Goes through a CheckConnection made for this one query instead of the data module's database
    // that run() uses, so the answer does not come from the datasets of the screen.
    QString stored(const QString& sql) const { return pcp::test::CheckConnection(db).scalar(sql); }

    // A complete item of product `product`; `columns` (an update's assignments) spoils it.
    void addItem(int id, int order, int product = 1, const QString& columns = {})
    {
        // The id also serves as the priority, so items of the same product in one order do not
        // collide by default: item 3 gets priority 3. The other values are the ones the cases
        // start from, such as quantity 100, 1 to 10 pieces and 1 to 30 in weight.
        run(QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                           " sequencial_produto, id_parametro_lote, situacao, tipo_unidade_medida, quantidade_produzir,"
                           " prioridade_producao, id_idioma, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso,"
                           " limite_maximo_peso, imprime_etiqueta_pallet, enderecar_automaticamente,"
                           " gera_consumo_auto_op_destino)"
                           " values (%1, %2, 1, %3, 1, 'A', 'P', 100, %1, 1, 1, 10, 1, 30, 0, 0, 0)")
                .arg(id)
                .arg(order)
                .arg(product));
        // The assignments are pasted into the statement as they stand, so text values need their
        // SQL quotes. They must not contain a marker such as %1, because the second arg() would
        // put the id there.
        if (!columns.isEmpty())
            run(QStringLiteral("update valto_pcp.item_tabela_pcp set %1 where id_item_tabela_pcp = %2").arg(columns).arg(id));
    }

    // Opens order `id` in the detail screen through the schedule list and runs `act` while it is shown.
    void onDetail(int id, const std::function<void(Detail&)>& act)
    {
        // EXPECT lets the test go on to its checks of the stored rows even if the screen did not
        // open. An ASSERT that fails inside `act` leaves only that callback, not the test.
        EXPECT_TRUE(pcp::test::runInOrderDetail(messages, *pcp::test::openScheduleList(10), id, act))
            << "the detail screen was not opened";
    }

    // Puts item `id` in edit with `field` changed, as the grid or any code does.
    static void editItem(Detail& detail, int id, const char* field, const QVariant& value)
    {
        pcp::db::Dataset& items = *detail.Q_ItemTabelaPCP;
        // A failure returns from this helper alone; the caller then goes on with whatever row is
        // current. The row is left in edit on success, so the caller has to post or cancel it.
        ASSERT_TRUE(items.locate({QStringLiteral("ID_ITEM_TABELA_PCP")}, {id}));
        items.edit();
        items.fieldByName(QString::fromLatin1(field)).setValue(value);
    }

    // Selects the grid rows of the given items.
    static void select(Detail& detail, std::initializer_list<int> ids)
    {
        pcp::framework::GridSelection& selection = detail.cxGridItens->selection();
        // The select() calls below only add rows, so an earlier selection has to be dropped first.
        selection.clear();
        pcp::db::Dataset& items = *detail.Q_ItemTabelaPCP;
        const int key = items.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).index();
        // Reads the key by row number, without moving the dataset's current record. Ids that are
        // not in the order select nothing and raise no error; with items 1, 2 and 3 loaded, {1, 3}
        // selects two rows and {1, 9} only one.
        for (int row = 0; row < items.recordCount(); ++row)
            for (const int id : ids)
                if (items.valueAt(row, key).toInt() == id)
                    detail.cxGridItens->view().selectionModel()->select(
                        detail.cxGridItens->model().indexOfRow(row, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Without any box yet the result is an empty string, so a comparison fails with a readable
    // text instead of calling last() on an empty list.
    QString lastText() const { return messages.shown().isEmpty() ? QString() : messages.shown().last().text; }

    // Opens the editor on item `id` of order 1, runs `act` on it and leaves without saving.
    void inEditor(int id, const std::function<void(Detail&, Editor&)>& act)
    {
        onDetail(1, [&](Detail& detail) {
            // The edit button works on the current record, so the cursor has to be on the item
            // before the click below.
            ASSERT_TRUE(detail.Q_ItemTabelaPCP->locate({QStringLiteral("ID_ITEM_TABELA_PCP")}, {id}));
            // The handler must return an int, and the ASSERT macros return nothing; that is why
            // the modal handlers in these tests check with EXPECT only.
            messages.queueModal([&](QWidget& window) {
                // Casting to a reference throws std::bad_cast when another window comes up than
                // the editor, so `act` never runs on the wrong one.
                auto& editor = dynamic_cast<Editor&>(window);
                // Visibility and focus are checked by some callbacks, and both need the window to
                // be shown.
                editor.show();
                act(detail, editor);
                // Answers the question about saving that leaving the editor brings up, so the
                // changes made by `act` are dropped. It is queued after `act` so that boxes raised
                // there do not use it up.
                messages.queueAnswer(pcp::module::MessageService::Answer::No);
                editor.B_Sair->click();
                return 0;
            });
            // The queued handler runs inside this call; queueing it afterwards would leave the
            // editor without anyone to close it.
            detail.b_modificaItemClick();
        });
    }

    // Opens the editor on the current item of order 1, lets `fill` change it
    // and saves; a refused save is left without saving.
    void saveInEditor(const std::function<void(Detail&, Editor&)>& fill)
    {
        // No item is located here, unlike in inEditor, so the current record decides which one is
        // edited. The tests that use this helper keep a single item in the order.
        onDetail(1, [&](Detail& detail) {
            messages.queueModal([&](QWidget& window) {
                auto& editor = dynamic_cast<Editor&>(window);
                editor.show();
                fill(detail, editor);
                editor.B_Grava->click();
                // A window still open after the save button means that the save was refused. The
                // question about saving is then answered with No, so nothing of the refused change
                // is stored. After a save that went through no answer is queued, which would
                // otherwise wait for a later question.
                if (editor.isVisible()) {
                    messages.queueAnswer(pcp::module::MessageService::Answer::No);
                    editor.B_Sair->click();
                }
                return 0;
            });
            detail.b_modificaItemClick();
        });
    }

    // Brings the editor's tab that holds `field` to the front.
    static void bringForward(QWidget* field)
    {
        // QTabWidget puts its pages into an inner stacked widget, so the tab widget is the
        // grandparent of a page, not its parent. The climb continues to the top of the window, so
        // with nested tabs each level is switched. A null grandparent is harmless, as qobject_cast
        // returns null for it.
        for (QWidget* page = field; page->parentWidget(); page = page->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(page);
    }

    // Members are built in the order of their declaration, so this one has to stay first: the
    // application object must exist before the members below are constructed.
    const bool applicationReady = [] { pcp::test::ensureApplication(); return true; }();
    // Declared before the data module, so it is destroyed after it and the database outlives the
    // session bound to its connection.
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    // Plays the user: it hands out the queued answers and handlers and records what was shown. The
    // windows themselves are recorded along with the message boxes, so tests compare the count
    // before and after a step rather than expect a fixed total.
    ScriptedMessageService messages;
    std::unique_ptr<pcp::framework::TF_PesquisaGlobal5> lookup;
    // Filled by the handler installed in SetUp and read in TearDown.
    QStringList errors;
};

// Opens a new item in an order without items and in one that has an item, reads the defaults from
// the dataset while the editor is open, and leaves without saving. The second order shows what is
// taken over from its existing item: product P2, and the priority raised from 4 to 5.
TEST_F(OrderItems, ANewItemStartsFromTheLineAndFromTheNewestItemOfTheOrder)
{
    // The priority is set to 4 so that it differs from the id; otherwise it would be 7 and the
    // expected 5 could not be told apart as 4 + 1.
    addItem(7, 2, 2, QStringLiteral("prioridade_producao = 4"));
    struct Case {
        const char* what;
        int order;
        // An empty QVariant stands for a field without a value.
        QVariant product;
        QVariant priority;
    };
    const Case cases[] = {
        {"order without items", 1, QVariant(), QVariant()},
        {"order with an item", 2, QStringLiteral("P2"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onDetail(c.order, [&](Detail& detail) {
            messages.queueModal([&](QWidget& window) {
                auto& editor = dynamic_cast<Editor&>(window);
                editor.show();
                const auto field = [&](const char* name) {
                    return detail.Q_ItemTabelaPCP->fieldByName(QString::fromLatin1(name)).value();
                };
                EXPECT_EQ(field("QUANTIDADE_PRODUZIR").toLongLong(), 999999999);
                EXPECT_EQ(field("QTD_MINIMA_PECAS").toInt(), 1) << "the line does not count pieces";
                EXPECT_EQ(field("QTD_MAXIMA_PECAS").toInt(), 1);
                EXPECT_EQ(field("SITUACAO").toString(), QStringLiteral("A"));
                EXPECT_EQ(field("TIPO_UNIDADE_MEDIDA").toString(), QStringLiteral("P"));
                EXPECT_EQ(field("FORMATO_DATA_ETIQUETA").toString(), QStringLiteral("DD/MM/YYYY"));
                // Comes from the company row in SetUp.
                EXPECT_EQ(field("SIF").toString(), QStringLiteral("1234"));
                EXPECT_EQ(field("CODIGO_PRODUTO"), c.product);
                // An empty QVariant converts to 0, so for the order without items both null and 0
                // satisfy this check.
                EXPECT_EQ(field("PRIORIDADE_PRODUCAO").toInt(), c.priority.toInt());
                EXPECT_TRUE(editor.B_Novo->isEnabled());
                messages.queueAnswer(pcp::module::MessageService::Answer::No); // "save the changes?"
                editor.B_Sair->click();
                return 0;
            });
            detail.b_addItemClick();
        });
    }
    // The one row is item 7, inserted at the start; neither of the two new items was stored.
    EXPECT_EQ(stored("select count(*) from valto_pcp.item_tabela_pcp"), QStringLiteral("1")) << "leaving saves nothing";
}

// For each rule, item 1 is spoiled directly in the database, reloaded, touched in an unrelated
// column and posted. The post has to abort after exactly one message, with the row still in edit.
// Exactly one box also shows that the checks stop at the first broken rule.
TEST_F(OrderItems, APostedItemIsRefusedByTheFirstRuleItBreaks)
{
    // This reason is linked to address 1 by the history row below, and the message for a blocked
    // address has to quote it.
    run("insert into valto_mat.motivo_bloqueio_endereco values (1, 'Inventário')");
    run("insert into valto_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values (1, 1, 'PA')");
    run("insert into valto_mat.camara (id_camara, codigo_camara, descricao) values (1, 'C1', 'Câmara')");
    run("insert into valto_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, id_camara, descricao,"
        " busca, situacao) values (1, 1, 1, 'Rua A', 'A1', 'B')");
    run("insert into valto_mat.historico_bloqueio_endereco (id_endereco_almoxarifado, id_motivo_bloqueio_endereco, tipo)"
        " values (1, 1, 'B')");
    addItem(1, 1);
    // The partner for the duplicate case: same product as item 1, with priority 9. Item 1 itself
    // has priority 1, so the two get along in the other cases.
    addItem(2, 1, 1, QStringLiteral("prioridade_producao = 9"));
    struct Case {
        const char* what;
        QString columns;
        BoxKind kind;
        QString message;
    };
    // Each entry changes only what its rule needs. The slaughter case is one minute short (09:59
    // against 10:00 on the same day), so the time counts, not just the date. The production day
    // case is one day over (the 3rd against the 2nd) where the line allows 0. The language case
    // picks 2, while P1 is labelled in language 1. The blocked address case also turns automatic
    // storage on, since it would otherwise be just an item with an address.
    const Case cases[] = {
        {"a negative quantity", QStringLiteral("quantidade_produzir = -5"), BoxKind::Warning,
         QStringLiteral("Atenção! O campo \"Quantidade a Produzir\" aceita somente valores de 0 a 999.999.999.")},
        {"same product and priority as another item", QStringLiteral("prioridade_producao = 9"), BoxKind::Error,
         QStringLiteral("ATENÇÃO! Já existe um produto \"P1\" com a prioridade \"9\" cadastrado para está ordem de produção."
                        " Por favor verifique.")},
        {"no minimum pieces", QStringLiteral("qtd_minima_pecas = null"), BoxKind::Warning,
         QStringLiteral("Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais")},
        {"no maximum weight", QStringLiteral("limite_maximo_peso = 0"), BoxKind::Warning,
         QStringLiteral("Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.")},
        {"label date before slaughter", QStringLiteral("data_abate = '2026-03-02 10:00', data_etiqueta = '2026-03-02 09:59'"),
         BoxKind::Warning,
         QStringLiteral("Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.")},
        {"pallet label without a quantity", QStringLiteral("imprime_etiqueta_pallet = 1"), BoxKind::Warning,
         QStringLiteral("Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!")},
        {"automatic storage without an address", QStringLiteral("enderecar_automaticamente = 1"), BoxKind::Warning,
         QStringLiteral("Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!")},
        {"blocked address", QStringLiteral("enderecar_automaticamente = 1, id_endereco_almoxarifado = 1"), BoxKind::Warning,
         QStringLiteral("ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"Inventário\" !")},
        {"label date after the production day", QStringLiteral("data_producao = '2026-03-02', data_etiqueta = '2026-03-03'"),
         BoxKind::Warning,
         QStringLiteral("Data Etiqueta não pode ser maior que ( 0) dias da Data Produção, conforme parametrizado na Linha"
                        " de Produção. Verifique! ")},
        {"no language", QStringLiteral("id_idioma = null"), BoxKind::Warning,
         QStringLiteral("Atenção! Informe o Idioma na aba \"Layout Etiquetas\"")},
        {"language the product lacks", QStringLiteral("id_idioma = 2"), BoxKind::Warning,
         QStringLiteral(" Operação não permitida!\rÉ necessário cadastrar o idioma Inglês no cadastro de produtos.")},
        {"consumption by another order without its line", QStringLiteral("gera_consumo_auto_op_destino = 1"),
         BoxKind::Warning,
         QStringLiteral("Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.")},
    };
    onDetail(1, [&](Detail& detail) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            run(QStringLiteral("update valto_pcp.item_tabela_pcp set %1 where id_item_tabela_pcp = 1").arg(c.columns));
            // The update went past the screen, so its dataset has to be read again; otherwise the
            // post would check the old, complete row.
            Detail::AtualizaMantendoPosicao(*detail.Q_ItemTabelaPCP);
            // Gives the post a change to write without touching the spoiled column, so the rules
            // have to look at the whole row and not only at what was edited.
            editItem(detail, 1, "OBSERVACAO", QStringLiteral("alterado"));
            const qsizetype boxes = messages.shown().size();
            EXPECT_THROW(detail.Q_ItemTabelaPCP->post(), pcp::EAbort);
            // Guards the next two checks, which read the last box: without a new one they would
            // judge the message of the previous case.
            ASSERT_EQ(messages.shown().size(), boxes + 1);
            EXPECT_EQ(messages.shown().last().kind, c.kind);
            EXPECT_EQ(lastText(), c.message);
            EXPECT_EQ(detail.Q_ItemTabelaPCP->state(), pcp::db::DatasetState::Edit) << "the row stays for correction";
            // Ends the edit so that the next case can reload and edit the row afresh.
            detail.Q_ItemTabelaPCP->cancel();
            // Inserting the item anew resets every column at once, including dates and addresses
            // that addItem does not set. The dataset catches up at the reload of the next case.
            run("delete from valto_pcp.item_tabela_pcp where id_item_tabela_pcp = 1");
            addItem(1, 1);
        }
    });
    EXPECT_EQ(stored("select quantidade_produzir from valto_pcp.item_tabela_pcp where id_item_tabela_pcp = 1"),
              QStringLiteral("100"));
}

// Walks two items through the rules tied to a sales order: the distributed quantity, the balance
// left by other production orders, the advance payment and the counter-mark. The cases build on
// one another in one open screen, so their order matters.
TEST_F(OrderItems, TheSalesOrderMustBeDistributedPrepaidAndNotOverplanned)
{
    // Switches on the distribution, against whose quantities of 150 and 500 below the items are
    // measured.
    run("update valto_ven.parametro_exportacao set distribui_producao_encomendada = 1");
    run("insert into valto_ven.forma_pagamento_exportacao values (1, 'Antecipado', 30)");
    // Sales order 1 needs no prepayment, sales order 2 is prepaid under the condition above, which
    // asks for 30%. Keeping them apart lets the quantity cases run without the payment rule.
    run("insert into valto_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, pre_pagamento,"
        " id_forma_pagamento_exportacao) values (1, 1, 'Distribuída', 'N', null), (2, 1, 'Pré-paga', 'P', 1)");
    run("insert into valto_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade,"
        " valor_unitario) values (1, 1, 1, 500, 10), (2, 2, 1, 500, 10)");
    run("insert into valto_ven.item_distribuicao_producao values (1, 1, 1, 150), (2, 1, 1, 500)");
    addItem(1, 1, 1, QStringLiteral("id_ordem_venda = 1"));
    // Belongs to the other production order but to the same sales order, so its 100 already take
    // up part of the 150 that item 1 can draw on.
    addItem(2, 2, 1, QStringLiteral("id_ordem_venda = 1, quantidade_produzir = 100"));
    // Product and production order are those of item 1, only the sales order differs.
    addItem(3, 1, 1, QStringLiteral("id_ordem_venda = 2, prioridade_producao = 30"));
    struct Case {
        const char* what;
        int item;
        QVariant quantity;
        QString setup;
        BoxKind kind;
        QString message; // empty: saved
    };
    // Item 1: 200 exceeds the 150 distributed; 60 plus the 100 of item 2 makes 160, leaving room
    // for only 50; 50 fills the 150 exactly and is saved. Item 3 at a price of 10: 90 is worth
    // 900, whose 30% is 270, more than the 100 paid; 30 needs only 90 and is saved. For 1234.5 the
    // advance due would be 3703.50, so the setup raises payment and distribution to 5000 first;
    // then only the counter-mark limit of 1000.5 is left to refuse it.
    const Case cases[] = {
        {"more than distributed", 1, 200, {}, BoxKind::Warning,
         QStringLiteral("A quantidade distribuida na Ordem de Venda (150) é menor do que a quantidade a produzir"
                        " informada(200)")},
        {"over the balance with the other order's item", 1, 60, {}, BoxKind::Information,
         QStringLiteral("A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!\r"
                        "Programado: 160 A Programar: 50")},
        {"within the balance", 1, 50, {}, BoxKind::Information, {}},
        {"prepaid without an advance payment order", 3, 90, {}, BoxKind::Warning,
         QStringLiteral("Ordem Venda (2) está utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma"
                        " ordem de pagamento de adiantamento vinculada!")},
        {"advance below the due percentage", 3, 90,
         QStringLiteral("insert into valto_fin.ordem_pagamento_item values (1, 1, 2, null, 'A', 100)"), BoxKind::Warning,
         QStringLiteral("Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e o valor referente ao"
                        " Adiantamento pago não corresponde aos 30% conforme condição de pagamento! Valor Adiantamento"
                        " Calculado R$270,00 Valor Adiantamento Pago R$100,00")},
        {"advance paid", 3, 30, {}, BoxKind::Information, {}},
        {"more than the counter-mark", 3, 1234.5,
         QStringLiteral("insert into valto_ven.ordem_venda_contra_marca values (1, 2, 'CM');"
                        "insert into valto_ven.ordem_venda_contra_marca_item values (1, 1, 1, 1000.5);"
                        "update valto_pcp.item_tabela_pcp set id_ov_contra_marca_item = 1 where id_item_tabela_pcp = 3;"
                        "update valto_fin.ordem_pagamento_item set valor_vinculado = 5000;"
                        "update valto_ven.item_distribuicao_producao set quantidade = 5000 where id_ordem_venda = 2"),
         BoxKind::Error,
         QStringLiteral("Atenção! A Soma dos Itens a Produzir 1234,50 Kg, não pode ser maior que 1000,50 Kg Informado"
                        " na contra marca! ")},
    };
    onDetail(1, [&](Detail& detail) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (!c.setup.isEmpty()) {
                // The statements are cut at each semicolon, so a text value in a setup must not
                // contain one.
                for (const QString& statement : c.setup.split(u';'))
                    run(statement);
                // The setup may change the item row itself, as the counter-mark case does, and the
                // screen has to see that before the edit.
                Detail::AtualizaMantendoPosicao(*detail.Q_ItemTabelaPCP);
            }
            editItem(detail, c.item, "QUANTIDADE_PRODUZIR", c.quantity);
            const qsizetype boxes = messages.shown().size();
            // For a case without a message the kind is not looked at; the post must simply go
            // through without a box. The saved quantity stays for the cases that follow.
            if (c.message.isEmpty()) {
                detail.Q_ItemTabelaPCP->post();
                EXPECT_EQ(messages.shown().size(), boxes);
                continue;
            }
            EXPECT_THROW(detail.Q_ItemTabelaPCP->post(), pcp::EAbort);
            ASSERT_EQ(messages.shown().size(), boxes + 1);
            EXPECT_EQ(messages.shown().last().kind, c.kind);
            EXPECT_EQ(lastText(), c.message);
            // Returns the row to its last saved quantity, so a refused value does not carry over
            // into the next case.
            detail.Q_ItemTabelaPCP->cancel();
        }
    });
    // Item 1 keeps its accepted 50, item 2 was not touched, and item 3 keeps 30, since the later
    // 1234.5 was refused.
    EXPECT_EQ(stored("select string_agg(quantidade_produzir::text, ' ' order by id_item_tabela_pcp)"
                     "  from valto_pcp.item_tabela_pcp"),
              QStringLiteral("50 100 30"));
}

// Selects one produced item and two others and deletes them in one go. The produced one stays with
// a message, the others go, and the inputs of a product go only when the order has no item of it
// left.
TEST_F(OrderItems, DeletingSelectedItemsKeepsProducedOnesAndTouchesNoOtherOrder)
{
    for (const int id : {1, 2, 3})
        addItem(id, 1, id == 3 ? 2 : 1);
    addItem(4, 2);
    // This produced box is what protects item 2 from deletion.
    run("insert into valto_pcp.lote_entrada (id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, producao, peso)"
        " values (1, 2, 1, 1, 25)");
    // Both products take a box from their sheet. Inputs entered by hand ('M') and computed ('F'):
    // product 1 keeps an item, product 2 loses its only one.
    run("insert into valto_mat.unidade_medida values ('UN', 'Unidade')");
    run("insert into valto_mat.material (codigo_material, nome, codigo_unidade_medida) values (10, 'Caixa', 'UN')");
    run("insert into valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao) values (1, 'Caixa')");
    run("insert into valto_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, tipo, codigo_material, especie,"
        " quantidade, codigo_unidade_medida) values (1, 1, 'M', 10, 'E', 1, 'UN')");
    // Without a condition this gives both products the same sheet, so material 10 is a computed
    // input of each.
    run("update valto_ven.produto set id_ficha_tecnica = 1");
    // Order 2 has an input of product 1 as well; it must survive, which shows that the clean-up is
    // limited to the order on the screen.
    run("insert into valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, sequencial_produto, codigo_material, origem)"
        " values (1, 1, 1, 'M'), (1, 2, 2, 'M'), (2, 1, 1, 'M'), (1, 1, 10, 'F'), (1, 2, 10, 'F')");
    onDetail(1, [&](Detail& detail) {
        select(detail, {1, 2, 3});
        // select() passes over ids it does not find, so the count makes sure that all three rows
        // take part.
        ASSERT_EQ(detail.cxGridItens->selection().count(), 3);
        messages.queueAnswer(pcp::module::MessageService::Answer::Yes);
        detail.b_excluiItemClick();
        // The refusal of item 2 does not stop the run: items 1 and 3 are deleted and the message
        // comes at the end.
        EXPECT_EQ(lastText(), QStringLiteral(" Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!"));
        EXPECT_EQ(detail.Q_ItemTabelaPCP->recordCount(), 1);
    });
    EXPECT_EQ(stored("select string_agg(id_item_tabela_pcp::text, ' ' order by id_item_tabela_pcp)"
                     "  from valto_pcp.item_tabela_pcp"),
              QStringLiteral("2 4"));
    EXPECT_EQ(stored("select string_agg(concat_ws(':', id_tabela_pcp, sequencial_produto, codigo_material, origem), ' '"
                     " order by id_tabela_pcp, sequencial_produto, codigo_material) from valto_pcp.item_tabela_pcp_insumo"),
              QStringLiteral("1:1:1:M 1:1:10:F 2:1:1:M"))
        << "the deleted product's inputs go, computed and entered by hand; the surviving product keeps its own";
}

// Triggers the menu entries once with the items tab in front and once with the other tab. The grid
// has no selection, so the delete entry can do no more than show a message, and the number of
// boxes tells whether it ran.
TEST_F(OrderItems, TheGridPopUpRunsTheItemButtonsOnTheItemsTabOnly)
{
    addItem(1, 1);
    onDetail(1, [&](Detail& detail) {
        // The grid's parent is taken as its tab page, so the test does not depend on the position
        // of the tab.
        QWidget* itemsPage = detail.cxGridItens->parentWidget();
        detail.PageControl1->setCurrentWidget(itemsPage);
        ASSERT_TRUE(detail.cxGridItens->isVisible());
        detail.cxGridItens->selection().clear();
        const qsizetype boxes = messages.shown().size();
        // The menu is never opened on the screen; emitting the signal runs the code that sets up
        // its entries.
        emit detail.PopupMenu2->aboutToShow();
        EXPECT_TRUE(detail.Imprimir1->isVisible());
        // The entry has to follow the button, whatever state the button is in.
        EXPECT_EQ(detail.Exclui1->isEnabled(), detail.b_excluiItem->isEnabled());
        detail.Exclui1->trigger();
        ASSERT_EQ(messages.shown().size(), boxes + 1);
        EXPECT_EQ(lastText(), QStringLiteral("É necessário selecionar o(s) item(s) a ser(em) excluídos!"));

        // On the header's tab the entries leave the items alone.
        detail.PageControl1->setCurrentIndex(detail.PageControl1->indexOf(itemsPage) == 0 ? 1 : 0);
        ASSERT_FALSE(detail.cxGridItens->isVisible());
        emit detail.PopupMenu2->aboutToShow();
        EXPECT_FALSE(detail.Imprimir1->isVisible());
        // Both entries are triggered although the menu no longer offers them, and the count below
        // must stay the same.
        detail.Exclui1->trigger();
        detail.Imprimir1->trigger();
        EXPECT_EQ(messages.shown().size(), boxes + 1);
    });
}

// Changes the tare of items 1 and 3 through the dialog and leaves item 2 unselected as a control.
// The rows persist from one case to the next, so each case overwrites what the previous one
// stored.
TEST_F(OrderItems, TheBoxTareOfTheSelectedItemsIsSetOrCleared)
{
    for (const int id : {1, 2, 3})
        addItem(id, 1, 1, QStringLiteral("tara_ordem_producao = 0.5"));
    struct Case {
        const char* what;
        const char* typed;
        bool clear;
        // The tares of items 1, 2 and 3 in that order; the middle one is the unselected item and
        // stays 0.5.
        const char* stored;
    };
    // With both signs, the point groups thousands and the comma marks decimals: 1.234,567 is
    // stored as 1234.567. A point alone is the decimal sign, so 0.450 does not become 450. The
    // comparison is made on text, so the trailing zero counts too.
    const Case cases[] = {
        {"a typed tare", "1.234,567", false, "1234.567 0.5 1234.567"},
        {"a tare typed with a decimal point", "0.450", false, "0.450 0.5 0.450"},
        {"cleared", "", true, "null 0.5 null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onDetail(1, [&](Detail& detail) {
            select(detail, {1, 3});
            messages.queueModal([&](QWidget& window) {
                auto& dialog = dynamic_cast<pcp::editors::TF_ProgramacaoOrdemProducaoDetalheTara&>(window);
                dialog.show();
                dialog.edtTara->setText(QString::fromUtf8(c.typed));
                // Ticking the box locks the input, as the check below confirms; in this case the
                // stored value has to become null, not 0.
                if (c.clear)
                    dialog.ckbLimparConteudo->click();
                EXPECT_EQ(dialog.edtTara->isReadOnly(), c.clear);
                // The confirm button is pressed twice: first the question is cancelled and the
                // dialog must stay, then it is accepted. Each answer is queued just before its
                // click, so the two cannot be swapped.
                messages.queueAnswer(pcp::module::MessageService::Answer::Cancel);
                dialog.B_Confirmar->click();
                EXPECT_EQ(messages.shown().last().kind, BoxKind::OkCancel);
                EXPECT_TRUE(dialog.isVisible()) << "Cancel in the question keeps the dialog open";
                messages.queueAnswer(pcp::module::MessageService::Answer::Yes);
                dialog.B_Confirmar->click();
                return dialog.result();
            });
            detail.btnAlterarTaraClick();
            // Read after the dialog has returned, because the closing message appears only once
            // the change is done.
            EXPECT_EQ(lastText(), QStringLiteral("Processo de alteração da Tara Caixa Concluído!"));
        });
        // string_agg skips nulls, so without the coalesce a cleared tare would vanish from the
        // list and the positions would shift.
        EXPECT_EQ(stored("select string_agg(coalesce(tara_ordem_producao::text, 'null'), ' ' order by id_item_tabela_pcp)"
                         "  from valto_pcp.item_tabela_pcp"),
                  QString::fromLatin1(c.stored));
    }
}

// Puts the inactive layout 8 into each of the two label fields and leaves the field. The message
// has to appear and the focus return, while the value stays for the user to correct.
TEST_F(OrderItems, AnInactiveLayoutStaysWithItsMessageAndTheFocusBackInItsField)
{
    run("insert into valto_ven.layout_exp (id_layout_exp, descricao, ativo) values (8, 'Antigo', 0)");
    addItem(1, 1);
    // A pointer to member ties each dataset field to its input, since the editor object exists
    // only later, inside the callback.
    const struct {
        const char* field;
        pcp::framework::DBEdit* Editor::*edit;
    } cases[] = {{"ID_LAYOUT_EXP", &Editor::DBEdit3}, {"ID_LAYOUT_EXP_SECUNDARIO", &Editor::edtLayoutEtiquetaSecundaria}};
    inEditor(1, [&](Detail& detail, Editor& editor) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.field);
            pcp::framework::DBEdit* edit = editor.*c.edit;
            // The two inputs may sit on a page that is not in front, where they could not take the
            // focus.
            bringForward(edit);
            ASSERT_TRUE(edit->isEnabled());
            // Makes the later focus check meaningful: had the input been focused already, its
            // return would prove nothing.
            ASSERT_NE(editor.focusWidget(), edit);
            pcp::db::Field& layout = detail.Q_ItemTabelaPCP->fieldByName(QString::fromLatin1(c.field));
            layout.setValue(8);
            // Calls the leave handler directly instead of moving the focus, so the focus found
            // afterwards is the one the handler set.
            edit->onExit();
            EXPECT_EQ(messages.shown().last().kind, BoxKind::Error);
            EXPECT_EQ(lastText(), QStringLiteral("O Layout (8) encontra-se inativo! Por favor, verifique! "));
            EXPECT_EQ(editor.focusWidget(), edit);
            EXPECT_EQ(layout.value().toInt(), 8) << "the value stays";
        }
    });
}

// Leaves the chamber field once with the item's own chamber and once with another. The address
// belongs to chamber C1, so it stays for C1 and is cleared for C2. C1 has to come first, as after
// C2 there is no address left to keep.
TEST_F(OrderItems, AnotherChamberLeavesTheItemWithoutTheOldChambersAddress)
{
    run("insert into valto_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values (1, 1, 'PA')");
    run("insert into valto_mat.camara (id_camara, codigo_camara, descricao) values (1, 'C1', 'Câmara 1'),"
        " (2, 'C2', 'Câmara 2')");
    run("insert into valto_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, id_camara, descricao,"
        " busca) values (1, 1, 1, 'Rua A', 'A1'), (2, 1, 2, 'Rua B', 'B1')");
    addItem(1, 1, 1, QStringLiteral("id_endereco_almoxarifado = 1, enderecar_automaticamente = 1"));
    const struct {
        const char* chamber;
        const char* address; // "id code", empty when cleared
    } cases[] = {{"C1", "1 A1"}, {"C2", ""}};
    inEditor(1, [&](Detail& detail, Editor& editor) {
        pcp::db::Dataset& items = *detail.Q_ItemTabelaPCP;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.chamber);
            items.fieldByName(QStringLiteral("CODIGO_CAMARA")).setValue(QString::fromLatin1(c.chamber));
            editor.DBEdit_Camara->onExit();
            // Id and code are joined to check both at once. If both are empty only the blank
            // remains, and trimming makes it the empty string of the C2 case; if just one was
            // cleared, the comparison fails.
            const QString address =
                QStringList{items.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).value().toString(),
                            items.fieldByName(QStringLiteral("CODIGO_ENDERECO")).value().toString()}
                    .join(QLatin1Char(' '))
                    .trimmed();
            EXPECT_EQ(address, QString::fromLatin1(c.address));
        }
    });
}

// Lot number 05 exists twice, for the operations RP and PR, and the order has to end up with the
// PR one. The RP lot has the lower id, so simply taking the first match would store 5 instead of
// 6.
TEST_F(OrderItems, ALotNumberOfSeveralOperationsIsTheLotOfTheOrdersOperation)
{
    run("insert into valto_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, operacao)"
        " values (5, '05', 'Reprocesso', 1, 'RP'), (6, '05', 'Produção', 1, 'PR')");
    addItem(1, 1);
    saveInEditor([](Detail& detail, Editor& editor) {
        // Only the number is set; the handler for leaving the field has to find the lot id that
        // belongs to it.
        detail.Q_ItemTabelaPCP->fieldByName(QStringLiteral("NUMERO_LOTE")).setValue(QStringLiteral("05"));
        editor.DBEdit1->onExit();
    });
    QStringList shown;
    for (const ScriptedMessageService::ShownBox& box : messages.shown())
        shown << box.text;
    // The list holds the two windows that were opened and nothing else, so neither an error box
    // nor a window for choosing between the two lots came up.
    EXPECT_EQ(shown, QStringList({QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe"),
                                  QStringLiteral("F_ProgramacaoOrdemProducaoDetalheItem")}))
        << "no refusal";
    // addItem stored lot 1, so a 6 proves that the id was both resolved and saved.
    EXPECT_EQ(stored("select id_parametro_lote from valto_pcp.item_tabela_pcp"), QStringLiteral("6"));
}

// Changes the label registration of two items, one with a previous value and one without. Only the
// first may leave a log row. SetUp stores ativa_log_auditoria as 0, so this row is written
// regardless of that setting.
TEST_F(OrderItems, AChangedLabelRegistrationLeavesAnAuditRow)
{
    addItem(1, 1, 1, QStringLiteral("registro_rotulo = 'SIF 10'"));
    addItem(2, 1, 1);
    onDetail(1, [&](Detail& detail) {
        editItem(detail, 1, "REGISTRO_ROTULO", QStringLiteral("SIF 11"));
        detail.Q_ItemTabelaPCP->post();
        editItem(detail, 2, "REGISTRO_ROTULO", QStringLiteral("SIF 12"));
        detail.Q_ItemTabelaPCP->post();
    });
    // The user is compared inside the query, so the expected text starts with t for true and does
    // not depend on the name of the database user. An extra row for item 2 would be appended to
    // the string and fail the comparison.
    EXPECT_EQ(stored("select string_agg(concat_ws('|', usuario = valto.usuario(), form, action, observacao, campo,"
                     " valor_anterior, valor_atual), ' ') from valto.log_valto"),
              QStringLiteral("t|F_ProgramacaoOrdemProducaoDetalhe|UPDATE|Ordem de Produção: 1; Produto: P1 - Picanha|"
                             "REGISTRO_ROTULO|SIF 10|SIF 11"))
        << "only a registration that had a value";
}

// Another planner's update is slipped in between edit and post. If it changes a different column,
// the post goes through and both changes stay; if it changes the same column, the post must throw
// and the other planner's value stands.
TEST_F(OrderItems, TwoPlannersChangingDifferentColumnsOfAnItemBothKeepTheirChange)
{
    addItem(1, 1);
    onDetail(1, [&](Detail& detail) {
        editItem(detail, 1, "QUANTIDADE_PRODUZIR", 80);
        // Has to come after the edit has begun, so that the screen still holds the old row when it
        // posts.
        pcp::test::CheckConnection(db).exec(
            "update valto_pcp.item_tabela_pcp set observacao = 'outro planejador' where id_item_tabela_pcp = 1");
        detail.Q_ItemTabelaPCP->post();
        editItem(detail, 1, "QUANTIDADE_PRODUZIR", 70);
        pcp::test::CheckConnection(db).exec(
            "update valto_pcp.item_tabela_pcp set quantidade_produzir = 75 where id_item_tabela_pcp = 1");
        // Here both sides changed the quantity, 70 against 75. The kind of exception is left open;
        // what counts is that the 75 is not overwritten.
        EXPECT_ANY_THROW(detail.Q_ItemTabelaPCP->post());
    });
    EXPECT_EQ(stored("select quantidade_produzir || ' ' || observacao from valto_pcp.item_tabela_pcp"),
              QStringLiteral("75 outro planejador"));
}

// Checks the editor that belongs to the detail screen without opening it, so no item is needed.
// Object names have to match the member names, and each input with a lookup has to know its
// button.
TEST_F(OrderItems, EveryEditorControlCarriesItsNameAndF3ClicksTheFieldsLookup)
{
    onDetail(1, [&](Detail& detail) {
        Editor& editor = *detail.F_ProgramacaoOrdemProducaoDetalheItem;
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Itens Ordem de Produção"));
        // Covers datasets as well as controls. Renaming a member or its object name means changing
        // the pair here too.
        pcp::test::expectNamedObjects(editor, {
            {"DBEdit4", editor.DBEdit4},
            {"b_produto", editor.b_produto},
            {"DBEdit17", editor.DBEdit17},
            {"b_contrato", editor.b_contrato},
            {"edtPrioridadeProducao", editor.edtPrioridadeProducao},
            {"DBEdit12", editor.DBEdit12},
            {"AdrockDBRadioGroup2", editor.AdrockDBRadioGroup2},
            {"DBEdit1", editor.DBEdit1},
            {"b_lote", editor.b_lote},
            {"DBRadioSituacao", editor.DBRadioSituacao},
            {"pnlProcesso", editor.pnlProcesso},
            {"edtProcesso", editor.edtProcesso},
            {"btnProcesso", editor.btnProcesso},
            {"AdrockDBDateTimeEdit1", editor.AdrockDBDateTimeEdit1},
            {"AdrockDBDateTimeEdit3", editor.AdrockDBDateTimeEdit3},
            {"DBComboBox1", editor.DBComboBox1},
            {"edtContraMarca", editor.edtContraMarca},
            {"btnContraMarca", editor.btnContraMarca},
            {"DBCheckBox2", editor.DBCheckBox2},
            {"DBCheckBox1", editor.DBCheckBox1},
            {"spnDiasValidade", editor.spnDiasValidade},
            {"lbNomeDataValidade", editor.lbNomeDataValidade},
            {"lbDataValidade", editor.lbDataValidade},
            {"pnlDataAbate", editor.pnlDataAbate},
            {"DBEdit18", editor.DBEdit18},
            {"AdrockDBDateTimeEdit4", editor.AdrockDBDateTimeEdit4},
            {"PnlImprimeDataAbate", editor.PnlImprimeDataAbate},
            {"DBCheckDataAbateProducao", editor.DBCheckDataAbateProducao},
            {"cbIMPRIME_RASTREABILIDADE", editor.cbIMPRIME_RASTREABILIDADE},
            {"DBEdit20", editor.DBEdit20},
            {"DBEdit22", editor.DBEdit22},
            {"DBEdit21", editor.DBEdit21},
            {"Label24", editor.Label24},
            {"DBEdit5", editor.DBEdit5},
            {"DBMemo1", editor.DBMemo1},
            {"DBEdit7", editor.DBEdit7},
            {"AdrockDBRadioGroup3", editor.AdrockDBRadioGroup3},
            {"spnFatorRstDs", editor.spnFatorRstDs},
            {"GroupBox1", editor.GroupBox1},
            {"DBEdit_Camara", editor.DBEdit_Camara},
            {"B_Camara", editor.B_Camara},
            {"DBEdit_Endereco", editor.DBEdit_Endereco},
            {"B_Endereco", editor.B_Endereco},
            {"DBCheckEnderecar", editor.DBCheckEnderecar},
            {"ckbGeraConsumoAutomaticoOutraOP", editor.ckbGeraConsumoAutomaticoOutraOP},
            {"cmbLinhaProducaoDestino", editor.cmbLinhaProducaoDestino},
            {"cmbProcessoDestino", editor.cmbProcessoDestino},
            {"grpbxPallet", editor.grpbxPallet},
            {"DBEdt_QtdeProduzidaPallet", editor.DBEdt_QtdeProduzidaPallet},
            {"cxDBRdUnidadePallet", editor.cxDBRdUnidadePallet},
            {"chkPalletDistinto", editor.chkPalletDistinto},
            {"DBchkEtiquetaPallet", editor.DBchkEtiquetaPallet},
            {"chkModificarTara", editor.chkModificarTara},
            {"DBEdit11", editor.DBEdit11},
            {"DBEdit13", editor.DBEdit13},
            {"DBEdit3", editor.DBEdit3},
            {"b_layoutP", editor.b_layoutP},
            {"lbLayoutProducao", editor.lbLayoutProducao},
            {"edtLayoutEtiquetaSecundaria", editor.edtLayoutEtiquetaSecundaria},
            {"btnLayoutEtiquetaSecundaria", editor.btnLayoutEtiquetaSecundaria},
            {"lbLayoutEtiquetaSecundaria", editor.lbLayoutEtiquetaSecundaria},
            {"edtLayoutEtiquetaInterna", editor.edtLayoutEtiquetaInterna},
            {"btnLayoutEtiquetaInterna", editor.btnLayoutEtiquetaInterna},
            {"EdtLayoutEtiquetaInternaSecundaria", editor.EdtLayoutEtiquetaInternaSecundaria},
            {"BtnEtiquetaInternaSecundaria", editor.BtnEtiquetaInternaSecundaria},
            {"DBEdit2", editor.DBEdit2},
            {"b_idioma", editor.b_idioma},
            {"pnlEtiquetaReprocesso", editor.pnlEtiquetaReprocesso},
            {"DBEdit19", editor.DBEdit19},
            {"b_layout_reprocesso", editor.b_layout_reprocesso},
            {"pnlLayoutPallet", editor.pnlLayoutPallet},
            {"edtLayoutEtiquetaPallet", editor.edtLayoutEtiquetaPallet},
            {"btnLayoutEtiquetaPallet", editor.btnLayoutEtiquetaPallet},
            {"TreeList1", editor.TreeList1},
            {"Q_Produto", editor.Q_Produto},
            {"Q_Parametros", editor.Q_Parametros},
            {"Q_Linha", editor.Q_Linha},
            {"Q_Layout_Exp_OV", editor.Q_Layout_Exp_OV},
            {"Q_Valida_Produto", editor.Q_Valida_Produto},
            {"Q_DataAbateLote", editor.Q_DataAbateLote},
            {"Q_Idioma", editor.Q_Idioma},
            {"qryFichaTecnica", editor.qryFichaTecnica},
            {"Q_Processo", editor.Q_Processo},
            {"Q_Unidade", editor.Q_Unidade},
            {"Q_LinhaProducaoDestino", editor.Q_LinhaProducaoDestino},
            {"Q_ProcessoDestino", editor.Q_ProcessoDestino},
            {"B_Novo", editor.B_Novo},
            {"B_Grava", editor.B_Grava},
            {"B_Sair", editor.B_Sair},
        });
        // The F3 key is not pressed; the test checks the link between input and button that
        // lookupButton() returns.
        const std::pair<pcp::framework::DBEdit*, QToolButton*> lookups[] = {
            {editor.DBEdit1, editor.b_lote}, {editor.DBEdit2, editor.b_idioma}, {editor.DBEdit3, editor.b_layoutP},
            {editor.DBEdit4, editor.b_produto}, {editor.DBEdit17, editor.b_contrato},
            {editor.DBEdit19, editor.b_layout_reprocesso},
            {editor.edtLayoutEtiquetaInterna, editor.btnLayoutEtiquetaInterna},
            {editor.edtLayoutEtiquetaSecundaria, editor.btnLayoutEtiquetaSecundaria},
            {editor.EdtLayoutEtiquetaInternaSecundaria, editor.BtnEtiquetaInternaSecundaria},
            {editor.edtLayoutEtiquetaPallet, editor.btnLayoutEtiquetaPallet}, {editor.DBEdit_Camara, editor.B_Camara},
            {editor.DBEdit_Endereco, editor.B_Endereco}, {editor.edtProcesso, editor.btnProcesso}};
        for (const auto& [field, button] : lookups)
            EXPECT_EQ(field->lookupButton(), button) << field->objectName().toStdString();
    });
}

// Switches an item with a produced quantity of 7 from P1 to P2. A refused save must leave both
// product and quantity as they were; a successful one stores the new product with the quantity
// cleared.
TEST_F(OrderItems, AProductChangedInTheEditorClearsTheStoredProductionOnlyWhenTheItemIsSaved)
{
    addItem(1, 1, 1, QStringLiteral("quantidade_produzida = 7"));
    struct Case {
        const char* what;
        int language;
        const char* stored;
    };
    // P2 is labelled in language 1, so language 2 makes the post fail. This case has to come
    // first, because it expects the row unchanged, and after the successful one the product is
    // already P2.
    const Case cases[] = {
        {"a later rule refuses the post", 2, "1:7"},
        {"saved", 1, "2:null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saveInEditor([&](Detail& detail, Editor&) {
            pcp::db::Dataset& items = *detail.Q_ItemTabelaPCP;
            // Code and key are both written, because setting the fields directly does not go
            // through the product input of the editor.
            items.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("P2"));
            items.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(2);
            items.fieldByName(QStringLiteral("ID_IDIOMA")).setValue(c.language);
        });
        EXPECT_EQ(stored("select sequencial_produto || ':' || coalesce(quantidade_produzida::text, 'null')"
                         "  from valto_pcp.item_tabela_pcp"),
                  QString::fromLatin1(c.stored));
    }
}

// The item's sales order 5 contains only product 2 while the item has product 1, so one step of
// the opening refuses. The editor must still open, with the later steps done and the message
// shown.
TEST_F(OrderItems, AnOpeningStepThatRefusesLetsTheOpeningFinishAndShowsItsMessageAfterwards)
{
    run("insert into valto_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao) values (5, 1, 'Sem picanha')");
    run("insert into valto_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade)"
        " values (1, 5, 2, 100)");
    addItem(1, 1, 1, QStringLiteral("id_ordem_venda = 5"));
    onDetail(1, [&](Detail& detail) {
        messages.queueModal([&](QWidget& window) {
            auto& editor = dynamic_cast<Editor&>(window);
            editor.show();
            // The editor window is recorded in the same list, so finding the message as the last
            // entry means that it was shown after the window's own entry.
            EXPECT_EQ(lastText(), QStringLiteral("Produto inexistente nesta ordem de venda !"));
            // The cast asks for the read-only flag of QLineEdit itself rather than for a member of
            // the derived input.
            EXPECT_TRUE(static_cast<QLineEdit*>(editor.DBEdt_QtdeProduzidaPallet)->isReadOnly())
                << "the pallet step after the refusal ran";
            EXPECT_TRUE(editor.chkModificarTara->isEnabled());
            messages.queueAnswer(pcp::module::MessageService::Answer::No);
            editor.B_Sair->click();
            return 0;
        });
        detail.b_modificaItemClick();
    });
}

// Opens an item of a released order, leaves it and compares the whole row with its state before.
// This catches opening steps that fill in defaults or derived values even though the item may not
// be edited.
TEST_F(OrderItems, OpeningAndLeavingALockedItemWritesNothing)
{
    run("insert into valto_ven.layout_exp (id_layout_exp, descricao) values (3, 'Interna')");
    run("insert into valto_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao) values (1, 1, 'OV')");
    run("insert into valto_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade)"
        " values (1, 1, 1, 500)");
    // The order gets a sales order that the item row does not have, and the production order below
    // a slaughter date that addItem does not set either. Both are values an opening step could
    // copy into the item, and the comparison would notice it.
    run("update valto_pcp.tabela_pcp set id_ordem_venda = 1, liberado = 1 where id_tabela_pcp = 1");
    addItem(1, 1, 1, QStringLiteral("id_layout_etq_interna = 3, imprime_rastreabilidade = 1, tara_embalagem = 0"));
    run("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data_abate)"
        " values (1, 1, 1, '2026-03-01')");
    // Turns every column of the row into one text, so a change in any of them shows. With a single
    // item in the table the query returns one row.
    const QString row = QStringLiteral("select row_to_json(i)::text from valto_pcp.item_tabela_pcp i");
    const QString before = stored(row);
    onDetail(1, [&](Detail& detail) {
        messages.queueModal([&](QWidget& window) {
            auto& editor = dynamic_cast<Editor&>(window);
            editor.show();
            EXPECT_TRUE(editor.vDesabilitaTodosCamposParaEdicao);
            EXPECT_TRUE(static_cast<QLineEdit*>(editor.DBEdit4)->isReadOnly()) << "every field is locked";
            EXPECT_TRUE(editor.B_Sair->isEnabled());
            EXPECT_FALSE(detail.Q_ItemTabelaPCP->modified()) << "the opening wrote nothing into the row";
            // No answer is queued this time: an unmodified row must not raise the question about
            // saving.
            editor.B_Sair->click();
            return 0;
        });
        detail.b_modificaItemClick();
    });
    EXPECT_EQ(stored(row), before);
    // Leaving the row alone also means leaving no audit entry behind.
    EXPECT_EQ(stored("select count(*) from valto.log_valto"), QStringLiteral("0"));
}

} // namespace
