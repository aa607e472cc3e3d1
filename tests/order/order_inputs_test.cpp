/*
 * Drives the input tab of the order detail screen, and the dialog that adds an input, against a
 * test database. The fixture fills a small plant; a test then opens the schedule list of a line,
 * opens one of its orders in the detail screen and calls the screen's handlers as a user's clicks
 * would. Answers and dialog scripts are queued on the message service before the click that needs
 * them. Results are read from the screen's dataset, from the boxes shown and from the table over a
 * second connection. Errors caught by the guard collect in one list, which most tests expect to be
 * empty at the end.
 */
#include "lookup_opening.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalheInsumos.h"

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "framework/DBLookupComboBox.h"
#include "framework/data_grid.h"
#include "framework/grid_tree_view.h"
#include "framework/TF_PesquisaGlobal5.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"

#include "db/dataset.h"
#include "db/session.h"

#include "support/order_screens.h"
#include "support/scripted_message_service.h"
#include "support/test_application.h"
#include "support/test_database.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QString, outside the anonymous one below. It makes a failed comparison show readable text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using Detail = pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;
using List = pcp::schedule::TF_ProgramacaoOrdemProducao;
using BoxKind = ScriptedMessageService::BoxKind;

namespace {

// Line 10 controls inputs; line 20 also ends orders in stages. Order 1 (line
// 10) makes 30 boxes of 5001, whose sheet takes 1 box (201) and 2 labels (204)
// a box; order 2 (line 20) makes 10 boxes of 5001 and has endings 91 and 92;
// order 3 (line 20) none. Order 4 of line 10 reclassifies; order 5 also makes
// 5002, which has no sheet. Materials below 400 have an account; 303 is
// blocked and 304 has no unit.
const char* const plant[] = {
    "insert into valto_fis.empresa (codigo_empresa, razao_social) values (1, 'Matriz')",
    "insert into valto.usuario_empresa values (valto.usuario(), 1)",
    "select pkg_valto.set_empresa(1)",
    "insert into valto_pcp.parametros (codigo_empresa, usa_ordem_producao_generica) values (1, 0)",
    "insert into valto_mat.unidade_medida (codigo_unidade_medida, descricao) values ('UN', 'UNIDADE'), ('CX', 'CAIXA')",
    "insert into valto_mat.material (codigo_material, nome, codigo_unidade_medida) values"
    " (201, 'CAIXA 20', 'UN'), (204, 'ETIQUETA', 'UN'), (301, 'SAL', 'UN'), (302, 'PIMENTA', 'UN'),"
    " (303, 'ALHO', 'UN'), (304, 'CEBOLA', NULL), (401, 'LINHA', 'UN')",
    "insert into valto_mat.historico_bloqueio_material (codigo_material, tipo) values (303, 'B')",
    "insert into valto_fis.empresa (codigo_empresa, razao_social) values (2, 'Filial')",
    "insert into valto_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values (1, 1, 'INSUMOS'),"
    " (2, 2, 'FILIAL')",
    "insert into valto_fis.conta_contabil (codigo_empresa, codigo_conta_contabil, descricao) values"
    " (1, '3.1.01', 'INSUMOS'), (2, '9.9.99', 'FILIAL')",
    "insert into valto_mat.material_conta_contabil (codigo_material, codigo_empresa, codigo_conta_contabil)"
    " select codigo_material, 1, '3.1.01' from valto_mat.material where codigo_material < 400",
    "insert into valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao, codigo_unidade_medida, fator) values"
    " (10, 'HAMBÚRGUER', 'CX', 1)",
    "insert into valto_pcp.ficha_tecnica_item (id_ficha_tecnica, tipo, codigo_material, especie, quantidade) values"
    " (10, 'M', 201, 'E', 1), (10, 'M', 204, 'E', 2)",
    "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, id_ficha_tecnica) values"
    " (5001, '5001', 'HAMBÚRGUER', 10), (5002, '5002', 'LINGUIÇA', NULL)",
    "insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, pesagem,"
    " operacao_producao, operacao_reclassificacao, controlar_insumo, codigo_almoxarifado_insumo,"
    " permite_fechar_op_elaboracao) values (10, 1, 'Linha 10', 'I', 1, 1, 1, 1, 1, 0),"
    " (20, 1, 'Linha 20', 'I', 1, 1, 1, 1, 1, 1)",
    "insert into valto_pcp.usuario_linha_producao values (10, valto.usuario()), (20, valto.usuario())",
    "insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, descricao,"
    " origem, operacao, situacao, liberado) select o.id, 1, o.linha, valto.sysdate()::date, 'Ordem ' || o.id, 'I',"
    " o.operacao, 'A', 0 from (values (1, 10, 'P'), (2, 20, 'P'), (3, 20, 'P'), (4, 10, 'C'), (5, 10, 'P'))"
    " o (id, linha, operacao)",
    "insert into valto_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,"
    " tipo_unidade_medida, quantidade_produzir) values (11, 1, 1, 5001, 'U', 30), (21, 2, 1, 5001, 'U', 10),"
    " (31, 3, 1, 5001, 'U', 10), (41, 4, 1, 5001, 'U', 10), (51, 5, 1, 5001, 'U', 10), (52, 5, 1, 5002, 'U', 10)",
    "insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento,"
    " data_encerramento) values (91, 2, 'E', valto.sysdate() - interval '2 hours'),"
    " (92, 2, 'E', valto.sysdate() - interval '1 hour')",
    // By hand, one per order; and a computed row of order 1 the sheet no longer asks for.
    "insert into valto_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto,"
    " codigo_material, especie, origem, consumo_previsto, consumo_teorico, consumo_real) values"
    " (901, 1, 5001, 301, 'I', 'M', 5, 5, 0), (902, 1, 5001, 301, 'I', 'F', 4, 4, 0), (903, 4, 5001, 301, 'I', 'M', 1, 1, 0)",
};

// Owns what the screens share during a test: the database, the data module, the message script,
// the lookup window and the error list. Tests reach an order through onOrder or onInputs and look
// at the outcome through at, lastText and inputs.
class OrderInputs : public ::testing::Test {
protected:
    // The session is bound first because the plant is inserted through it. The plant's statements
    // run in the order of the array, in which rows come after those they refer to.
    void SetUp() override
    {
        dataModule.bindHostSession(db.connection());
        // An exception that escapes a handler run under runGuarded ends up here as text and does
        // not stop the test. The handler captures this fixture, so it must be removed before the
        // fixture goes away.
        pcp::module::setUnhandledExceptionHandler(
            [this](const std::exception& error) { errors << QString::fromUtf8(error.what()); });
        // The fixture owns the lookup window, while the registration just gets its raw pointer.
        // TearDown withdraws that pointer before the member is destroyed.
        lookup = std::make_unique<pcp::framework::TF_PesquisaGlobal5>();
        pcp::framework::registerF_PesquisaGlobal5(lookup.get());
        for (const char* statement : plant)
            dataModule.Database1().execute(QString::fromUtf8(statement));
    }

    // Undoes the two global registrations of SetUp. Left in place, they would point into a fixture
    // that no longer exists when the next test starts.
    void TearDown() override
    {
        pcp::framework::registerF_PesquisaGlobal5(nullptr);
        pcp::module::setUnhandledExceptionHandler(nullptr);
    }

    // Runs `act` on order `order` of `list` in the detail screen.
    void onOrder(List& list, int order, const std::function<void(Detail&)>& act)
    {
        // If the screen did not open, none of the expectations inside `act` would run and the test
        // would pass without checking anything; this makes that case fail.
        EXPECT_TRUE(pcp::test::runInOrderDetail(messages, list, order, act)) << "the detail screen was not opened";
    }

    void onOrder(int line, int order, const std::function<void(Detail&)>& act)
    {
        // The list is a temporary that lives until the end of this full statement, so it outlasts
        // the detail screen opened from it. A test that opens several orders from one list keeps
        // the list itself and uses the other overload.
        onOrder(*pcp::test::openScheduleList(line), order, act);
    }

    // Runs `act` on order `order` of `line` with its input tab shown.
    void onInputs(int line, int order, const std::function<void(Detail&)>& act)
    {
        // Selects the tab before `act` runs, since the visibility checks on its widgets give false
        // as long as their page is hidden.
        onOrder(line, order, [&](Detail& detail) {
            detail.PageControl1->setCurrentWidget(detail.tbInsumos);
            act(detail);
        });
    }

    // Rows count from 0 here, whereas setRecNo counts from 1; the tests that use both add 1.
    static QVariant at(Detail& detail, int row, const char* field)
    {
        return detail.Q_Insumos->valueAt(row, detail.Q_Insumos->fieldByName(QString::fromLatin1(field)).index());
    }

    // The check for an empty list is needed because constLast must not be called on one. A test
    // then compares with an empty text and fails normally.
    static QString lastText(const ScriptedMessageService& shown)
    {
        return shown.shown().isEmpty() ? QString() : shown.shown().constLast().text;
    }

    // The order's input rows as "material origin planned/theoretical [ending]", from a second connection.
    QString inputs(int order) const
    {
        // concat_ws skips nulls, so a row without an ending simply ends after the amounts: "201 F
        // 30/30" against "201 F 10/10 92". The cast to float8 drops trailing decimal zeros. With
        // no rows string_agg gives null, which the tests compare as an empty text.
        return pcp::test::CheckConnection(db).scalar(
            QStringLiteral("select string_agg(concat_ws(' ', codigo_material, origem,"
                           " concat_ws('/', consumo_previsto::float8, consumo_teorico::float8),"
                           " id_tabela_pcp_encerramento), ', '"
                           " order by codigo_material, origem, id_tabela_pcp_encerramento)"
                           " from valto_pcp.item_tabela_pcp_insumo where id_tabela_pcp = %1")
                .arg(order));
    }

    // Declared first so that the application exists before the members below it are built.
    const bool applicationReady = [] { pcp::test::ensureApplication(); return true; }();
    pcp::test::TestDatabase db;
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    std::unique_ptr<pcp::framework::TF_PesquisaGlobal5> lookup;
    // Filled by the handler set in SetUp. A test that provokes an error takes it out again, while
    // the others check for an empty list at their end.
    QStringList errors;
};

// Covers how the rows to replace are chosen. Rows of origin F are computed and may be replaced;
// rows of origin M were entered by hand and stay.
TEST_F(OrderInputs, RecomputingReplacesTheComputedRowsOfTheOrderAndReloadsThem)
{
    struct Case {
        const char* what;
        int line;
        int order;
        QString expected;
    };
    // Order 1 makes 30 boxes, so material 201 needs 30 x 1 and 204 needs 30 x 2 = 60; the computed
    // row for 301 disappears and the one by hand keeps 5/5. Order 2 makes 10, giving 10 and 20,
    // bound to ending 92, which is an hour newer than 91.
    const Case cases[] = {
        {"rows bound to no ending; the stale computed row goes, the one by hand stays", 10, 1,
         QStringLiteral("201 F 30/30, 204 F 60/60, 301 M 5/5")},
        {"partial endings: rows of this order's newest ending", 20, 2, QStringLiteral("201 F 10/10 92, 204 F 20/20 92")},
        {"partial endings and no ending yet: nothing", 20, 3, QString()},
        {"reclassification: nothing", 10, 4, QStringLiteral("301 M 1/1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onOrder(c.line, c.order, [&](Detail& detail) {
            detail.atualizaInsumos(false);
            EXPECT_EQ(inputs(c.order), c.expected);
            // Derives the row count from the expected text: two commas mean three rows. The empty
            // text needs its own branch, because it has no comma either and would count as one
            // row.
            EXPECT_EQ(detail.Q_Insumos->recordCount(), c.expected.isEmpty() ? 0 : c.expected.count(u',') + 1)
                << "the tab shows what was computed";
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// The recomputation has to delete old rows and insert new ones as one unit. Material 204 is
// refused after 201 may already have been written, so anything short of a full undo would show in
// the table.
TEST_F(OrderInputs, AFailedRecomputationLeavesThePreviousRows)
{
    // Both seeded rows for material 301, one computed and one by hand, are part of this text; the
    // computed one is what a successful run would remove.
    const QString before = inputs(1);
    // The second computed row refuses to be written.
    dataModule.Database1().execute(QStringLiteral(
        "create function pg_temp.recusa() returns trigger language plpgsql as"
        " $$ begin if new.codigo_material = 204 then raise exception 'recusado'; end if; return new; end $$"));
    // Fires before each insert into the input table and lets everything but material 204 through.
    // The function lives in pg_temp, so it goes away with the session.
    dataModule.Database1().execute(QStringLiteral(
        "create trigger recusa before insert on valto_pcp.item_tabela_pcp_insumo"
        " for each row execute function pg_temp.recusa()"));
    // Run twice because the undo differs: on its own the recomputation can roll back its
    // transaction, but inside a caller's it must undo just its own part. PostgreSQL refuses
    // further work after an error until the transaction, or a savepoint within it, is rolled back.
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside the caller's transaction" : "on its own");
        onOrder(10, 1, [&](Detail& detail) {
            if (inTransaction)
                detail.MainTable->session().startTransaction();
            // The guard passes the exception to the fixture's handler, so control returns here and
            // the caller's transaction can still be checked and committed.
            pcp::module::runGuarded([&] { detail.atualizaInsumos(false); });
            if (inTransaction) {
                EXPECT_TRUE(detail.MainTable->session().inTransaction()) << "the caller's transaction goes on";
                // Committing ends the transaction the test itself began; the table is read
                // afterwards over the other connection, which sees committed rows.
                detail.MainTable->session().commit();
            }
        });
        EXPECT_EQ(inputs(1), before);
        // Exactly one error per round. takeFirst below empties the list again, so the second round
        // starts from zero.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.takeFirst().contains(QStringLiteral("recusado")));
    }
}

// Order 5 makes 5001, which has a sheet, and 5002, which has none. One product without a sheet is
// enough to stop the computation for the whole order.
TEST_F(OrderInputs, ProductsWithoutASheetShowInPlaceOfTheGridUntilTheyHaveOne)
{
    // Kept in a variable because the two openings that follow must come from the same list, to
    // show that the message of one order does not carry over to the next.
    const std::unique_ptr<List> list = pcp::test::openScheduleList(10);
    onOrder(*list, 5, [&](Detail& detail) {
        detail.PageControl1->setCurrentWidget(detail.tbInsumos);
        // The click asks for confirmation, so the answer has to be waiting before it.
        messages.queueAnswer(ScriptedMessageService::Answer::Yes);
        pcp::module::runGuarded([&] { detail.b_AtualizaInsumosClick(); });
        EXPECT_TRUE(detail.lblMensagem->isVisibleTo(&detail));
    });
    onOrder(*list, 1, [&](Detail& detail) {
        // isHidden looks at the widget's own state, whatever tab is in front. Here the input tab
        // is not selected first, so isVisibleTo would not tell the two cases apart.
        EXPECT_TRUE(detail.lblMensagem->isHidden()) << "the next order starts with its grid";
        EXPECT_FALSE(detail.cxGridInsumos->isHidden());
    });
    onInputs(10, 5, [&](Detail& detail) {
        messages.queueAnswer(ScriptedMessageService::Answer::Yes);
        pcp::module::runGuarded([&] { detail.b_AtualizaInsumosClick(); });
        EXPECT_TRUE(detail.lblMensagem->isVisibleTo(&detail));
        // The text is compared exactly, including the carriage returns around the product code.
        EXPECT_EQ(detail.lblMensagem->text(), QStringLiteral("Não foi Possível gerar os Insumos pois o(s) Produto(s) \r"
                                                             "5002\r não possuem Ficha Técnica."));
        EXPECT_FALSE(detail.cxGridInsumos->isVisibleTo(&detail));
        EXPECT_FALSE(detail.b_adicionarInsumo->isVisibleTo(&detail));
        // Product 5001 could have been computed but must not be: the order gets its rows for both
        // products or none.
        EXPECT_TRUE(inputs(5).isEmpty()) << "nothing computed";

        // Gives 5002 the same sheet while the screen stays open, so the next click has to read the
        // sheet afresh to succeed.
        detail.MainTable->session().execute(
            QStringLiteral("update valto_ven.produto set id_ficha_tecnica = 10 where sequencial_produto = 5002"));
        messages.queueAnswer(ScriptedMessageService::Answer::Yes);
        pcp::module::runGuarded([&] { detail.b_AtualizaInsumosClick(); });
        EXPECT_FALSE(detail.lblMensagem->isVisibleTo(&detail));
        EXPECT_TRUE(detail.cxGridInsumos->isVisibleTo(&detail));
        EXPECT_TRUE(detail.b_adicionarInsumo->isVisibleTo(&detail));
        // Two products with two materials each on the shared sheet.
        EXPECT_EQ(detail.Q_Insumos->recordCount(), 4);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(OrderInputs, TheClosingChoiceShowsOneEndingOrAllAndTheirSumsStayReadOnly)
{
    // Adds a computed row of 4 for the older ending 91 and a row by hand of 2 without an ending.
    // The recomputation below then adds rows for ending 92 and must leave the one of 91 alone.
    dataModule.Database1().execute(QStringLiteral(
        "insert into valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, sequencial_produto, codigo_material, especie,"
        " origem, consumo_previsto, consumo_teorico, consumo_real, permite_alteracao, id_tabela_pcp_encerramento,"
        " codigo_unidade_medida, descartar, requisicao, codigo_almoxarifado)"
        " values (2, 5001, 201, 'E', 'F', 4, 4, 0, 1, 91, 'UN', 0, 0, 1), (2, 5001, 301, 'I', 'M', 2, 2, 0, 1, null, 'UN', 0, 0, 1)"));
    onInputs(20, 2, [&](Detail& detail) {
        detail.atualizaInsumos(false);
        // The choice of ending is what the cases operate; if it is not shown, the rest would prove
        // nothing, so the lambda stops here.
        ASSERT_TRUE(detail.pnlEncerramentoInsumos->isVisibleTo(&detail));
        struct Case {
            int ending;
            QString rows; // material:planned consumption
        };
        // For ending 0, material 201 adds up to 4 + 10 = 14. Ending 91 has just its 4, and 92 has
        // 10 and 20. Material 301 has no ending and appears with 2 in each case.
        const Case cases[] = {
            {0, QStringLiteral("201:14 204:20 301:2")},
            {91, QStringLiteral("201:4 301:2")},
            {92, QStringLiteral("201:10 204:20 301:2")},
        };
        pcp::framework::DatasetGridModel& model = detail.cxGridInsumos->model();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.ending);
            detail.cmbSituacaoParcial->setKeyValue(c.ending);
            // Setting the value from code does not count as a user's choice, and a combo box emits
            // activated for those alone, so the signal is sent by hand.
            emit detail.cmbSituacaoParcial->activated(detail.cmbSituacaoParcial->currentIndex());
            QStringList rows;
            for (int row = 0; row < detail.Q_Insumos->recordCount(); ++row) {
                rows << QStringLiteral("%1:%2").arg(at(detail, row, "CODIGO_MATERIAL").toString(),
                                                     QString::number(at(detail, row, "CONSUMO_PREVISTO").toDouble()));
                // A key of 0 marks a sum with no stored row behind it that an edit could be
                // written to. The row for 301 has a key of its own and stays editable, even in the
                // view of all endings.
                const bool ownRow = at(detail, row, "ID_ITEM_TABELA_PCP_INSUMO").toLongLong() != 0;
                EXPECT_EQ(model.isCellEditable(model.indexOfRow(row, model.modelColumnOf(QStringLiteral("DESCARTAR")))),
                          ownRow)
                    << "row " << row << ": rows summed across endings stay as they are";
            }
            // Sorted so that the comparison does not depend on the order of the grid.
            rows.sort();
            EXPECT_EQ(rows.join(u' '), c.rows);
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// A mixed selection is handled row by row: rows by hand are deleted, and computed ones are kept
// and named in a warning.
TEST_F(OrderInputs, DeletingRemovesTheSelectedRowsByHandAndNamesTheComputedOnes)
{
    dataModule.Database1().execute(QStringLiteral(
        "insert into valto_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto,"
        " codigo_material, especie, origem, consumo_previsto, consumo_teorico, consumo_real)"
        " values (906, 1, 5001, 302, 'I', 'M', 1, 1, 0)"));
    onInputs(10, 1, [&](Detail& detail) {
        detail.atualizaInsumos(false);
        // With nothing selected the handler stops at its message and asks nothing, so no answer is
        // queued for this click.
        pcp::module::runGuarded([&] { detail.b_excluirInsumoClick(); });
        EXPECT_EQ(lastText(messages), QStringLiteral("É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!"));

        // Both rows by hand and the computed labels, the focus left on a row by hand.
        QItemSelectionModel& selection = *detail.cxGridInsumos->view().selectionModel();
        // The recomputation leaves four rows: 201 and 204 computed, 301 and 302 by hand. The loop
        // selects the three that are not 201.
        pcp::framework::DatasetGridModel& model = detail.cxGridInsumos->model();
        for (int row = 0; row < detail.Q_Insumos->recordCount(); ++row)
            if (at(detail, row, "CODIGO_MATERIAL").toInt() != 201)
                selection.select(model.indexOfRow(row), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        messages.queueAnswer(ScriptedMessageService::Answer::Yes);
        // Remembers how many boxes were shown so far, so that the ones of this click can be looked
        // at alone.
        const qsizetype before = messages.shown().size();
        pcp::module::runGuarded([&] { detail.b_excluirInsumoClick(); });
        const QList<ScriptedMessageService::ShownBox> shown = messages.shown().mid(before);
        // Question, warning and count, in this order. It is an ASSERT because the lines below
        // index into the list.
        ASSERT_EQ(shown.size(), 3);
        EXPECT_EQ(shown[0].text, QStringLiteral("Deseja excluir o(s) registro(s) selecionado(s)?"));
        EXPECT_EQ(shown[1].kind, BoxKind::Warning);
        EXPECT_EQ(shown[1].text, QStringLiteral("Não é permitido excluir um insumo inserido pela Ficha Técnica!\r204 - ETIQUETA"));
        EXPECT_EQ(shown[2].text, QStringLiteral("2 insumo(s) excluído(s)."));
        // Two of the three selected rows went; 201 was not selected and 204 was refused.
        EXPECT_EQ(detail.Q_Insumos->recordCount(), 2);
    });
    EXPECT_EQ(inputs(1), QStringLiteral("201 F 30/30, 204 F 60/60"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// Checks the same rule for a check box and for a text cell: a row whose sheet entry forbids
// changes must refuse both, while its neighbour accepts them.
TEST_F(OrderInputs, DiscardAndSpeciesChangeOnlyWhereTheSheetAllows)
{
    // Done before the screen opens and recomputes, so that the rows are computed from a sheet that
    // already forbids changes to 201. The entry for 204 stays as it was inserted.
    dataModule.Database1().execute(QStringLiteral("update valto_pcp.ficha_tecnica_item set permite_alteracao = 0"
                                                  " where codigo_material = 201"));
    onInputs(10, 1, [&](Detail& detail) {
        detail.atualizaInsumos(false);
        pcp::framework::DatasetGridModel& model = detail.cxGridInsumos->model();
        // Finds the row by material because the test does not rely on the order of the grid. It
        // gives -1 if there is none.
        const auto rowOf = [&](int material) {
            for (int row = 0; row < detail.Q_Insumos->recordCount(); ++row)
                if (at(detail, row, "CODIGO_MATERIAL").toInt() == material)
                    return row;
            return -1;
        };
        const QModelIndex locked = model.indexOfRow(rowOf(201), model.modelColumnOf(QStringLiteral("DESCARTAR")));
        // Makes the row current before its cell is touched, as a click in the grid would.
        detail.Q_Insumos->setRecNo(rowOf(201) + 1);
        pcp::module::runGuarded([&] { model.toggleCheck(locked); });
        EXPECT_EQ(lastText(messages),
                  QStringLiteral("Operação não permitida! Este item não possui permissão para sofrer alteração na produção no "
                                 "seu cadastro da ficha técnica."));
        // Tries to turn species E into I. The refusal must also leave the dataset out of edit
        // mode, or a later post could still write the change.
        pcp::module::runGuarded([&] {
            model.setCellValue(model.indexOfRow(rowOf(201), model.modelColumnOf(QStringLiteral("ESPECIE"))),
                               QStringLiteral("I"));
        });
        EXPECT_EQ(detail.Q_Insumos->state(), pcp::db::DatasetState::Browse);

        const QModelIndex open = model.indexOfRow(rowOf(204), model.modelColumnOf(QStringLiteral("DESCARTAR")));
        detail.Q_Insumos->setRecNo(rowOf(204) + 1);
        pcp::module::runGuarded([&] { model.toggleCheck(open); });
    });
    // Material, species and discard flag joined without spaces: 201 keeps E and 0, while 204 has
    // its flag at 1. Rows by hand are filtered out by their origin.
    EXPECT_EQ(pcp::test::CheckConnection(db).scalar(QStringLiteral(
                  "select string_agg(codigo_material || especie || descartar, ' ' order by codigo_material)"
                  "  from valto_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 1 and origem = 'F'")),
              QStringLiteral("201E0 204E1"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// Each case enters a product and a material in the dialog, tries to save and expects one
// particular message, or none. The count of rows by hand then shows whether anything was written.
TEST_F(OrderInputs, TheInputDialogRefusesWhatCannotBeAnInputAndWritesNothing)
{
    const QString foreignProduct = QStringLiteral("ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\".");
    struct Case {
        const char* what;
        const char* setup;
        const char* product;
        int material;
        QString message;
        int stored; // rows by hand of order 1 afterwards
    };
    // The successful case must stay last. It stores material 302, and the cases before it that use
    // 302 would otherwise meet the message for a material the product already has.
    const Case cases[] = {
        {"a product the order does not make", nullptr, "5002", 302, foreignProduct, 1},
        {"a material the product already has", nullptr, "5001", 301,
         QStringLiteral("ATENÇÃO! Material já relacionado como insumo para o produto 5001-HAMBÚRGUER"), 1},
        {"a material that does not exist", nullptr, "5001", 999, QStringLiteral("ATENÇÃO! Material 999 não cadastrado."), 1},
        {"a blocked material", nullptr, "5001", 303, QStringLiteral("ATENÇÃO! Material 303 bloqueado."), 1},
        {"a material without a unit", nullptr, "5001", 304,
         QStringLiteral("ATENÇÃO! Material 304 sem unidade de medida cadastrada."), 1},
        {"no material", nullptr, "5001", 0, QStringLiteral("ATENÇÃO! É necessário informar um material."), 1},
        {"a material without an account", nullptr, "5001", 401,
         QStringLiteral("Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção."), 1},
        {"the line's account of another company",
         "update valto_pcp.linha_producao set codigo_conta_contabil_consumo = '9.9.99' where id_linha_producao = 10",
         "5001", 302, QStringLiteral("A Conta Contábil 9.9.99 não está cadastrada na Empresa da Ordem de Produção!"), 1},
        {"a material the order has weighed",
         "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)"
         " values (5003, '5003', 'PIMENTA', 302) on conflict do nothing;"
         " insert into valto_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, producao) values (1, 5003, 1)",
         "5001", 302,
         QStringLiteral("\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!"), 1},
        {"a line without an input store",
         "update valto_pcp.linha_producao set codigo_almoxarifado_insumo = null where id_linha_producao = 10", "5001",
         302, QStringLiteral("Almoxarifado de Insumos não preenchido na Linha Produção: 10 - Linha 10. Por favor Verifique!"), 1},
        {"a store of another company",
         "update valto_pcp.linha_producao set codigo_almoxarifado_insumo = 2 where id_linha_producao = 10", "5001", 302,
         QStringLiteral("O Almoxarifado 2 não pertence à Empresa da Ordem de Produção!"), 1},
        {"an input by hand", nullptr, "5001", 302, QString(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pcp::test::CheckConnection check(db);
        check.exec(QStringLiteral("update valto_pcp.linha_producao set codigo_conta_contabil_consumo = null,"
                                  " codigo_almoxarifado_insumo = 1 where id_linha_producao = 10"));
        check.exec(QStringLiteral("delete from valto_pcp.lote_entrada"));
        // Runs after the reset and before the screen opens, so that the screen and the dialog load
        // the changed line.
        if (c.setup)
            check.exec(QString::fromUtf8(c.setup));
        const qsizetype before = messages.shown().size();
        onInputs(10, 1, [&](Detail& detail) {
            // This function plays the user once the dialog opens, which happens within the click
            // further down. It therefore has to be queued first.
            messages.queueModal([&](QWidget& window) {
                // The cast is to a reference, so a different window would throw here and not be
                // used as the wrong type.
                auto& dialog = dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalheInsumos&>(window);
                dialog.show();
                dialog.MainTable->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QString::fromLatin1(c.product));
                // Leaving the field is called explicitly, because setting a value from code moves
                // no focus. The product goes first, since the check of the material for duplicates
                // depends on it.
                pcp::module::runGuarded([&] { dialog.edtCodigoProdutoExit(); });
                dialog.MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(c.material);
                pcp::module::runGuarded([&] { dialog.edtCodigoMaterialExit(); });
                // Saving is tried in each case, even after a refused field, to show that the
                // refusal holds up to the write.
                pcp::module::runGuarded([&] { dialog.B_GravaClick(); });
                dialog.hide();
                return 0;
            });
            pcp::module::runGuarded([&] { detail.b_adicionarInsumoClick(); });
            // The screen's dataset must have left insert mode even when the dialog was refused.
            EXPECT_NE(detail.Q_Insumos->state(), pcp::db::DatasetState::Insert) << "no row left half-entered";
        });
        const QList<ScriptedMessageService::ShownBox> shown = messages.shown().mid(before);
        // The dialog itself is recorded as a box of kind Modal, so success means that no other
        // kind was shown. For a refusal one matching message is enough, as leaving the field and
        // saving may both speak up.
        if (c.message.isEmpty())
            EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const ScriptedMessageService::ShownBox& box) {
                return box.kind != BoxKind::Modal;
            }));
        else
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                    [&](const ScriptedMessageService::ShownBox& box) { return box.text == c.message; }))
                << (shown.isEmpty() ? std::string("no message") : shown.constFirst().text.toStdString());
        // Order 1 starts with one row by hand, so 1 means nothing was written and 2 means the new
        // input was.
        EXPECT_EQ(check.scalar(QStringLiteral("select count(*) from valto_pcp.item_tabela_pcp_insumo"
                                              " where id_tabela_pcp = 1 and origem = 'M'")),
                  QString::number(c.stored));
    }
    // Shows what the dialog fills in by itself: species I, store 1 from the line and the current
    // user. The line has no account in the last case, so 3.1.01 is the material's own. The ending
    // is null, which concat_ws skips.
    EXPECT_EQ(pcp::test::CheckConnection(db).scalar(QStringLiteral(
                  "select concat_ws(' ', sequencial_produto, especie, codigo_almoxarifado, codigo_conta_contabil,"
                  " id_tabela_pcp_encerramento, usuario = valto.usuario())"
                  "  from valto_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 1 and codigo_material = 302")),
              QStringLiteral("5001 I 1 3.1.01 t"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// The new row must take the ending from its own order, 92, and not simply the latest in the table,
// which is 99 of order 3.
TEST_F(OrderInputs, ANewInputIsBoundToTheNewestEndingOfItsOwnOrder)
{
    // Another order's ending is newer than every ending of order 2.
    dataModule.Database1().execute(QStringLiteral(
        "insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento,"
        " data_encerramento) values (99, 3, 'E', valto.sysdate())"));
    onInputs(20, 2, [&](Detail& detail) {
        messages.queueModal([&](QWidget& window) {
            auto& dialog = dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalheInsumos&>(window);
            dialog.show();
            // Same sequence as in the test of refusals: product, leave, material, leave, save.
            dialog.MainTable->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("5001"));
            pcp::module::runGuarded([&] { dialog.edtCodigoProdutoExit(); });
            dialog.MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(302);
            pcp::module::runGuarded([&] { dialog.edtCodigoMaterialExit(); });
            pcp::module::runGuarded([&] { dialog.B_GravaClick(); });
            return 0;
        });
        pcp::module::runGuarded([&] { detail.b_adicionarInsumoClick(); });
    });
    // No amount was entered, so the new row has 0/0. The computed rows for 201 and 204 are there
    // as well, although the test itself asks for no recomputation.
    EXPECT_EQ(inputs(2), QStringLiteral("201 F 10/10 92, 204 F 20/20 92, 302 M 0/0 92"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// Opens each lookup from its button in the dialog and checks the search field and comparison it
// starts with. Nothing is saved, so the tables are not looked at.
TEST_F(OrderInputs, TheProductAndMaterialLookupsSearchTheDescriptionForWhatItContains)
{
    onInputs(10, 1, [&](Detail& detail) {
        messages.queueModal([&](QWidget& window) {
            auto& dialog = dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalheInsumos&>(window);
            dialog.show();
            // Must run while the dialog is open, because its two buttons belong to it. Each entry
            // gives a name for the failure text, the button, and the expected field and
            // comparison.
            expectLookups(messages, *lookup,
                          {{"product", dialog.btnProduto, "Descrição", "Contendo"},
                           {"material", dialog.btnMaterial, "Descrição", "Contendo"}});
            dialog.hide();
            return 0;
        });
        pcp::module::runGuarded([&] { detail.b_adicionarInsumoClick(); });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

} // namespace
