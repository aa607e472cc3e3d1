/*
 * Checks closing and reopening of ended production orders through the list, the detail screen and
 * direct calls, against a database, a local web service and small ERP procedures. A close books
 * the consumed inputs out of stock and announces the order to the web service, then to the ERP
 * where a resource is set up; a reopen reverses this. Tests prepare rows from another session, act
 * on the screen and judge the result from outside, by short texts of order, stock and movements
 * and by the requests received. A failure on the way has to leave order and stock as before.
 */
#include "order_workflow_fixture.h"

#include "editors/TF_ProgramacaoOrdemProducaoInsumosSemEstoque.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "schedule/order_closing.h"

#include "framework/DBPlanner2.h"

#include "support/screenshot.h"
#include "support/web_service_peer.h"

#include <QDateEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTcpServer>

#include <algorithm>

using pcp::schedule::TF_ProgramacaoOrdemProducao;
using pcp::test::WebServicePeer;
using Answer = pcp::module::MessageService::Answer;
using BoxKind = ScriptedMessageService::BoxKind;

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Ended orders of an industrialised line (reopening allowed for 3 days) whose
// closing is announced to a local web service; each consumed 2 boxes of
// material 600 from warehouse 20, which holds 10.
class OrderClosing : public OrderWorkflow {
protected:
    // Makes the orders ready to close: ended today at 10:00, with one consumption row each. With
    // 10 boxes in stock and 2 per order, one close leaves 8 and two leave 6, the numbers the tests
    // expect. The line is added before the update that sets its reopening days, since an update
    // reaches existing rows only.
    void SetUp() override
    {
        OrderWorkflow::SetUp();
        addLine("I");
        exec("update valto_pcp.linha_producao set reabertura_producao = 3");
        exec("insert into valto_mat.unidade_medida values ('UN', 'Unidade');"
            "insert into valto_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values (20, 1, 'Insumos');"
            "insert into valto_mat.material (codigo_material, nome, codigo_unidade_medida) values (600, 'Caixa', 'UN');"
            "insert into valto_mat.estoque_material values (600, 20, 10)");
        for (const int id : {1, 2, 3}) {
            addOrder(id, 1);
            exec(QStringLiteral("update valto_pcp.tabela_pcp set situacao = 'C',"
                               " data_encerramento = valto.sysdate()::date + time '10:00' where id_tabela_pcp = %1;"
                               "insert into valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, sequencial_produto,"
                               " codigo_material, especie, consumo_real, codigo_almoxarifado) values (%1, 1, 600, 'E', 2, 20)")
                    .arg(id));
        }
        // Starting the peer yields the address stored for the service, so it already listens when
        // a screen announces something. The column stored_procedure holds a path for this service:
        // 'ordem' comes back in the requests as /ordem.
        exec(QStringLiteral("insert into valto_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                           " values (1, 'TellurioWebhooks', '%1', 'pcp', 'segredo');"
                           "insert into valto_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                           " nome_recurso, stored_procedure) values (10, 1, 'OrdemProducao', 'ordem'),"
                           " (11, 1, 'Reclassificacao', 'reclassificacao')")
                .arg(peer.start()));
        // The peer speaks plain HTTP unless a test gives it certificates.
        qputenv("PCP_INTEGRATION_ALLOW_HTTP", "1");
    }

    void TearDown() override
    {
        // Environment variables belong to the process and would carry over into the next test. The
        // timeout and the authority file are set by single tests only; unsetting a variable that
        // does not exist has no effect, so the three can be cleared after each test.
        qunsetenv("PCP_INTEGRATION_TIMEOUT_MS");
        qunsetenv("PCP_INTEGRATION_CA_FILE");
        qunsetenv("PCP_INTEGRATION_ALLOW_HTTP");
    }

    // Statements of the test's own, committed by another session.
    void exec(const QString& sql) const { pcp::test::CheckConnection(db).exec(sql); }
    void exec(const char* sql) const { exec(QString::fromUtf8(sql)); }

    // The list on today's orders, with `ids` ticked.
    void openWithTicked(TF_ProgramacaoOrdemProducao& screen, std::initializer_list<int> ids)
    {
        show(screen);
        // The ids are ticked in the order given, which leaves the last one as the current row, and
        // the current row decides the button's caption.
        for (const int id : ids)
            clickCell(screen, id, "SELECIONADO");
    }

    // What another session sees of an order's close and the stock.
    QString closeState(int id) const
    {
        // Four parts: closed, closed by the session's own user, stock left, movements of the
        // order. `t/t/8/1` is a closed order with 2 of 10 boxes booked out. `f//10/0` is an open
        // one: its second part is empty because comparing a null user gives null, which concat
        // prints as nothing. The stock is shared, so this text also changes when a different order
        // is closed. The subselect for the quantity allows at most one stock row; with more the
        // statement would fail.
        return stored(QStringLiteral("select concat(data_fechamento is not null, '/', usuario_fechamento = valto.usuario(),"
                                     " '/', (select quantidade from valto_mat.estoque_material),"
                                     " '/', (select count(*) from valto_mat.movimentacao_estoque where id_tabela_pcp = %1))"
                                     "  from valto_pcp.tabela_pcp where id_tabela_pcp = %1")
                          .arg(id));
    }

    QStringList peerOperations() const
    {
        // Path and operation of the requests in the order received: `/ordem:insert` for a close,
        // `/ordem:delete` for a reopen. The list grows over the whole test, so a caller interested
        // in the latest part has to cut off the rest with mid().
        QStringList operations;
        for (const WebServicePeer::Request& request : peer.requests())
            operations << request.path + QLatin1Char(':')
                              + QJsonDocument::fromJson(request.body).object().value(QStringLiteral("operacao")).toString();
        return operations;
    }

    WebServicePeer peer;
};

// Orders 1 and 3 are closed after a single question: 10 - 2 - 2 leaves 6 boxes. Order 2 shows the
// lowered stock as well but stays open and has no movement. The reopen removes the two movements
// and brings the stock back to 10.
TEST_F(OrderClosing, TheListClosesTheTickedOrdersAndReopensThem)
{
    TF_ProgramacaoOrdemProducao screen;
    openWithTicked(screen, {1, 3});
    EXPECT_EQ(screen.b_fechar->text(), QStringLiteral("&Fechar"));
    EXPECT_EQ(screen.b_fechar->toolTip(), QStringLiteral("Fechar Ordem de Produção"));
    messages.queueAnswer(Answer::Yes);
    screen.b_fechar->click();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?")});
    EXPECT_EQ(closeState(1), QStringLiteral("t/t/6/1"));
    EXPECT_EQ(closeState(2), QStringLiteral("f//6/0"));
    EXPECT_EQ(closeState(3), QStringLiteral("t/t/6/1"));
    EXPECT_EQ(peerOperations(), QStringList({QStringLiteral("/ordem:insert"), QStringLiteral("/ordem:insert")}));
    EXPECT_EQ(stored("select string_agg(chave || ':' || identificador, ' ' order by id_integracao_log)"
                     " from valto_mat.integracao_log"),
              QStringLiteral("1:INCLUSÃO 3:INCLUSÃO"));
    EXPECT_EQ(screen.MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value().toInt(), 3)
        << "the order current before (the last one ticked) stays current";
    // The current order is number 3, now closed, so the same button offers the reopen next.
    EXPECT_EQ(screen.b_fechar->text(), QStringLiteral("&Reabrir"));

    for (const int id : {1, 3})
        clickCell(screen, id, "SELECIONADO");
    messages.queueAnswer(Answer::Yes);
    screen.b_fechar->click();
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?"));
    EXPECT_EQ(closeState(1), QStringLiteral("f//10/0"));
    EXPECT_EQ(closeState(3), QStringLiteral("f//10/0"));
    EXPECT_EQ(peerOperations().mid(2), QStringList({QStringLiteral("/ordem:delete"), QStringLiteral("/ordem:delete")}));
    EXPECT_EQ(screen.b_fechar->text(), QStringLiteral("&Fechar"));
}

TEST_F(OrderClosing, TheDetailScreenClosesAndReopensItsOrder)
{
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    // The order of the actions matters, because the requests are compared as a whole at the end:
    // close, reopen, refused close, close, refused reopen. The reopen answered with No adds no
    // request.
    inDetail(screen, 1, [&](pcp::order::TF_ProgramacaoOrdemProducaoDetalhe& detail) {
        ASSERT_TRUE(detail.B_Fechar->isVisible());
        EXPECT_EQ(detail.B_Fechar->toolTip(), QStringLiteral("Fechar Ordem de Produção"));
        EXPECT_EQ(detail.B_Fechar->text(), QStringLiteral("&Fechar"));
        messages.queueAnswer(Answer::Yes);
        detail.B_Fechar->click();
        EXPECT_EQ(shownTexts().last(), QStringLiteral("Deseja Fechar a Ordem de Produção 1 ?"));
        EXPECT_EQ(closeState(1), QStringLiteral("t/t/8/1"));
        EXPECT_EQ(detail.B_Fechar->text(), QStringLiteral("&Reabrir"));
        EXPECT_FALSE(detail.Q_Status->fieldByName(QStringLiteral("DATA_FECHAMENTO")).isNull()) << "the status is read again";

        messages.queueAnswer(Answer::No);
        detail.B_Fechar->click();
        EXPECT_EQ(shownTexts().last(), QStringLiteral("Deseja Reabrir a Ordem de Produção 1 ?"));
        EXPECT_EQ(closeState(1), QStringLiteral("t/t/8/1")) << "No leaves the order closed";

        messages.queueAnswer(Answer::Yes);
        detail.B_Fechar->click();
        EXPECT_EQ(closeState(1), QStringLiteral("f//10/0"));
        EXPECT_EQ(detail.B_Fechar->text(), QStringLiteral("&Fechar"));
        EXPECT_TRUE(detail.Q_Status->fieldByName(QStringLiteral("DATA_FECHAMENTO")).isNull());

        // A close the web service refuses is told with its message and undone.
        peer.queueAnswer({500, R"({"status":"Erro","message":"fora do ar"})"});
        messages.queueAnswer(Answer::Yes);
        detail.B_Fechar->click();
        EXPECT_EQ(messages.shown().last().kind, BoxKind::Error);
        // The raw strings are interrupted for \r because an escape inside a raw string would stay
        // a backslash and a letter. A refused close is shown in a message box with the prefix
        // `Erro: `, while the refused reopen below reaches the error dialog without it.
        EXPECT_EQ(shownTexts().last(),
                  QStringLiteral(R"(Erro: Erro ao comunicar com o WebHooks )" "\r" R"({"status":"Erro","message":"fora do ar"})"));
        EXPECT_EQ(closeState(1), QStringLiteral("f//10/0"));
        EXPECT_EQ(detail.B_Fechar->text(), QStringLiteral("&Fechar"));

        // A failed reopen goes to the error dialog and leaves the order closed.
        messages.queueAnswer(Answer::Yes);
        detail.B_Fechar->click();
        ASSERT_EQ(closeState(1), QStringLiteral("t/t/8/1"));
        peer.queueAnswer({500, R"({"status":"Erro","message":"fora do ar"})"});
        messages.queueAnswer(Answer::Yes);
        const QStringList errors = errorsOf([&] { detail.B_Fechar->click(); });
        EXPECT_EQ(errors, QStringList{QStringLiteral(R"(Erro ao comunicar com o WebHooks )" "\r"
                                                     R"({"status":"Erro","message":"fora do ar"})")});
        EXPECT_EQ(closeState(1), QStringLiteral("t/t/8/1"));
        EXPECT_EQ(detail.B_Fechar->text(), QStringLiteral("&Reabrir"));
        EXPECT_FALSE(detail.Q_Status->fieldByName(QStringLiteral("DATA_FECHAMENTO")).isNull());
    });
    EXPECT_EQ(peerOperations(), QStringList({QStringLiteral("/ordem:insert"), QStringLiteral("/ordem:delete"),
                                             QStringLiteral("/ordem:insert"), QStringLiteral("/ordem:insert"),
                                             QStringLiteral("/ordem:delete")}));

    exec("update valto_pcp.tabela_pcp set data_fechamento = valto.sysdate(), usuario_fechamento = 'X'"
        " where id_tabela_pcp = 2");
    inDetail(screen, 2, [](pcp::order::TF_ProgramacaoOrdemProducaoDetalhe& detail) {
        EXPECT_EQ(detail.B_Fechar->text(), QStringLiteral("&Reabrir")) << "the caption is set when the screen opens";
    });
}

// The planner's lines have no close button on show, but it follows the
// selected item all the same.
TEST_F(OrderClosing, ThePlannersSelectedItemSetsTheCaption)
{
    exec("update valto_pcp.linha_producao set tipo_processo = 'D'; update valto_pcp.tabela_pcp set origem = 'P';"
        "update valto_pcp.tabela_pcp set data_fechamento = valto.sysdate(), usuario_fechamento = 'X'"
        " where id_tabela_pcp = 2");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    ASSERT_EQ(screen.PageControl1->currentWidget(), screen.TabProgramada);
    // Going from order 2 to order 1 and back changes the expected caption at each step, so one
    // that was set only once, when the screen opened, would not pass.
    for (const auto& [key, caption] : {std::pair{"O2", "&Reabrir"}, std::pair{"O1", "&Fechar"}, std::pair{"O2", "&Reabrir"}}) {
        const pcp::framework::PlannerItem* item = screen.DBPlanner2->item(QLatin1String(key));
        ASSERT_NE(item, nullptr);
        // The item's day gives the column and its lane the row of the cell. The click is sent to
        // the viewport, the widget inside a scrolling view that receives the mouse.
        const QRect cell = screen.DBPlanner2->cellRect(screen.DBPlanner2->columnOfDay(item->day), item->lane);
        QTest::mouseClick(screen.DBPlanner2->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(screen.b_fechar->text(), QLatin1String(caption)) << key;
    }
}

TEST_F(OrderClosing, CaptionSaysWhatTheButtonDoesNext)
{
    struct Case {
        const char* name;
        int partial;
        const char* endingRow; // type and closed flag; empty: none
        bool orderClosed;
        const char* caption;
    };
    // On a line without partial closing the order's own closing date decides. With partial
    // closing, the ending rows decide: type E gives the `Parcial` captions and F the plain ones,
    // and the row's closing date chooses between close and reopen. Without ending rows a partial
    // close is offered. The order itself stays open in the partial cases, so `&Reabrir` for F1 can
    // only come from the ending row.
    const Case cases[] = {
        {"open order", 0, "", false, "&Fechar"},
        {"closed order", 0, "", true, "&Reabrir"},
        {"partial line without ending rows", 1, "", false, "&Fechar Parcial"},
        {"partial ending open", 1, "E0", false, "&Fechar Parcial"},
        {"partial ending closed", 1, "E1", false, "&Reabrir Parcial"},
        {"final ending open", 1, "F0", false, "&Fechar"},
        {"final ending closed", 1, "F1", false, "&Reabrir"},
    };
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("delete from valto_pcp.tabela_pcp_encerramento;"
                           "update valto_pcp.linha_producao set permite_fechar_op_elaboracao = %1;"
                           "update valto_pcp.tabela_pcp set data_fechamento = %2, usuario_fechamento = %2")
                .arg(c.partial)
                .arg(QLatin1String(c.orderClosed ? "valto.sysdate()" : "null")));
        const QString ending = QString::fromLatin1(c.endingRow);
        // An open partial row goes in first whenever the case has an ending, so the order has two
        // rows and the caption has to follow the second: F1 gives `&Reabrir` although the E row
        // before it is still open.
        if (!ending.isEmpty())
            exec(QStringLiteral("insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp, tipo_encerramento,"
                               " data_encerramento, data_fechamento) values (1, 'E', valto.sysdate(), null),"
                               " (1, '%1', valto.sysdate(), %2)")
                    .arg(ending.left(1), ending.endsWith(u'1') ? QStringLiteral("valto.sysdate()") : QStringLiteral("null")));
        // One screen serves the cases, so the list is searched again to pick up what the other
        // session has just changed.
        screen.B_LocalizaClick();
        EXPECT_EQ(screen.b_fechar->text(), QLatin1String(c.caption));
    }
}

TEST_F(OrderClosing, RefusalsShowTheirMessageAndChangeNothing)
{
    struct Case {
        const char* name;
        const char* setUp;
        std::initializer_list<int> ticked;
        bool reopening;
        const char* message;
    };
    // In the first case order 1 is ended and open, yet the reopen complains about order 2 not
    // being ended: that check comes before the one for orders already open. In the second case
    // only 1 and 3 are named, the two that are closed, although 2 is ticked as well.
    const Case cases[] = {
        {"a ticked order not ended, also when reopening",
         "update valto_pcp.tabela_pcp set data_encerramento = null where id_tabela_pcp = 2", {1, 2}, true,
         "Atenção! A(s) Ordem(ns) de Produção 2 não esta(ão) encerrada(s). Por favor, verifique!"},
        {"closing closed orders",
         "update valto_pcp.tabela_pcp set data_fechamento = valto.sysdate(), usuario_fechamento = 'X'"
         " where id_tabela_pcp in (1, 3)",
         {1, 2, 3}, false,
         "Atenção! A(s) Ordem(ns) de Produção 1, 3 selecionadas já estão fechadas. Por favor, verifique!"},
        {"reopening open orders", "", {2, 3}, true,
         "Atenção! A(s) Ordem(ns) de Produção 2, 3 selecionadas já estão abertas. Por favor, verifique!"},
        {"nothing ticked", "", {}, false, "Atenção! É necessário selecionar ao menos uma O.P. para Fechar!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("update valto_pcp.tabela_pcp set data_encerramento = valto.sysdate(), data_fechamento = null,"
            " usuario_fechamento = null");
        if (*c.setUp)
            exec(c.setUp);
        TF_ProgramacaoOrdemProducao screen;
        openWithTicked(screen, c.ticked);
        // Set by hand, and only after ticking, since the current order decides what the button
        // does. In the second case order 3 is current and closed, so the button would offer a
        // reopen and the refusal to close would not be reached.
        screen.b_fecharModo = c.reopening ? pcp::order::ClosingStep::Reabrir : pcp::order::ClosingStep::Fechar;
        const qsizetype before = messages.shown().size();
        screen.b_fechar->click();
        // Exactly one new message shows that the refusal comes before the question, which would
        // have counted as a message too.
        ASSERT_EQ(messages.shown().size(), before + 1);
        EXPECT_EQ(messages.shown().last().kind, BoxKind::Error);
        EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(stored("select count(*) from valto_mat.movimentacao_estoque"), QStringLiteral("0"));
    EXPECT_TRUE(peer.requests().isEmpty());
}

// The close reads the order again: what changed since the list was read
// refuses it with the order's own message.
TEST_F(OrderClosing, TheCloseRefusesWhatTheOrderNoLongerAllows)
{
    struct Case {
        const char* name;
        const char* setUp;
        BoxKind kind;
        const char* message;
        const char* caption;
    };
    const Case cases[] = {
        {"line with partial endings, none recorded", "update valto_pcp.linha_producao set permite_fechar_op_elaboracao = 1",
         BoxKind::Warning, "É Necessário Encerrar a Ordem de Produção!", "&Fechar"},
        {"reactivated meanwhile", "update valto_pcp.tabela_pcp set situacao = 'A' where id_tabela_pcp = 1", BoxKind::Warning,
         "É Necessário Encerrar a Ordem de Produção!", "&Fechar"},
        {"closed meanwhile",
         "update valto_pcp.tabela_pcp set data_fechamento = valto.sysdate(), usuario_fechamento = 'X'"
         " where id_tabela_pcp = 1",
         BoxKind::Information, "Operação não permitida! A Ordem de Produção >> 1 << ja está fechada. Por favor, verifique!",
         "&Reabrir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 1}));
        exec(c.setUp);
        const QString before = closeState(1);
        EXPECT_FALSE(screen.FecharReabrirOPOriginal(QLatin1Char('F'), *screen.b_fechar));
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().last().kind, c.kind);
        EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(c.message));
        // The button is brought up to date even though the close was refused: for the order closed
        // meanwhile it turns to `&Reabrir`.
        EXPECT_EQ(screen.b_fechar->text(), QLatin1String(c.caption));
        EXPECT_EQ(closeState(1), before);
        exec("update valto_pcp.linha_producao set permite_fechar_op_elaboracao = 0;"
            "update valto_pcp.tabela_pcp set situacao = 'C', data_fechamento = null, usuario_fechamento = null");
    }
    EXPECT_TRUE(peer.requests().isEmpty());
}

// An order deleted since the list was read is told as any row another user
// changed, in the user's language.
TEST_F(OrderClosing, AnOrderDeletedMeanwhileIsToldAsChangedByAnotherUser)
{
    TF_ProgramacaoOrdemProducao screen;
    openWithTicked(screen, {1});
    // Inputs and items are deleted before the order they belong to. The list still shows the order
    // as ticked, so the question is asked and answered before the missing row is noticed.
    exec("delete from valto_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 1;"
        "delete from valto_pcp.item_tabela_pcp where id_tabela_pcp = 1;"
        "delete from valto_pcp.tabela_pcp where id_tabela_pcp = 1");
    messages.queueAnswer(Answer::Yes);
    EXPECT_EQ(errorsOf([&] { screen.b_fechar->click(); }),
              QStringList{QStringLiteral("O registro foi alterado ou excluído por outro usuário.")});
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(OrderClosing, ReopeningIsAllowedForTheLinesDaysAfterTheClose)
{
    // SetUp allows 3 days for the line, and the limit itself still counts as allowed: a close 3
    // days old is reopened, one 4 days old is refused. The first pass leaves the order open, so
    // the update closes it again with an older date.
    for (const auto& [days, allowed] : {std::pair{3, true}, std::pair{4, false}}) {
        SCOPED_TRACE(days);
        exec(QStringLiteral("update valto_pcp.tabela_pcp set data_fechamento = valto.sysdate() - interval '%1 days',"
                           " usuario_fechamento = 'PLANEJADOR' where id_tabela_pcp = 1")
                .arg(days));
        TF_ProgramacaoOrdemProducao screen;
        openWithTicked(screen, {1});
        EXPECT_EQ(screen.b_fechar->text(), QStringLiteral("&Reabrir"));
        messages.queueAnswer(Answer::Yes);
        screen.b_fechar->click();
        EXPECT_EQ(stored("select data_fechamento is null from valto_pcp.tabela_pcp where id_tabela_pcp = 1"),
                  QLatin1String(allowed ? "t" : "f"));
        if (!allowed) {
            EXPECT_EQ(shownTexts().last(),
                      QStringLiteral("Não é possível Reativar a Produção, pois só é permitido reativar produções "
                                     "encerradas a menos de 3 dias! Verifique no cadastro de Linha de Produção!"));
        }
    }
}

// The cost day is the scheduled date with criterion 'P', else the ending date.
// The criterion's row is the company's own whatever its period, or the
// slaughter unit's only within its period.
TEST_F(OrderClosing, ClosedCostDayRefusesTheClose)
{
    exec("update valto_pcp.tabela_pcp set data_programacao = date '2026-01-05', data_encerramento = '2026-01-07 18:00'");
    // Closes the cost of 5 January only: the 7th, the ending day, lies between the two dates of
    // this row and still passes. Scheduled and ending date are set apart so that the outcome shows
    // which of them was looked at.
    exec("insert into valto_cst.industrial values (1, '2026-01-05', '2026-01-31', 'CUSTOS')");
    struct Case {
        const char* name;
        const char* baseCusto;
        bool refused;
    };
    // A refusal means that the 5th, the scheduled date, was used; a close that goes through means
    // the 7th. The company's own row counts even though its period ended in 2020, so the second
    // case is refused. The slaughter unit's row with the same period is skipped, which leaves the
    // ending date; once its end is null the period is open and the row counts. Criterion E leads
    // to the ending date again.
    const Case cases[] = {
        {"no criterion: the open ending day", "", false},
        {"scheduled date of the company's own row, outside its period",
         "insert into valto_cst.base_custo values (1, 1, null, 'P', '2020-01-01', '2020-12-31')", true},
        {"slaughter unit's row outside its period is ignored",
         "insert into valto_cst.base_custo values (1, null, 1, 'P', '2020-01-01', '2020-12-31')", false},
        {"slaughter unit's row within its open period",
         "insert into valto_cst.base_custo values (1, null, 1, 'P', '2020-01-01', null)", true},
        {"another criterion: the ending date", "insert into valto_cst.base_custo values (1, 1, null, 'E', null, null)",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from valto_cst.base_custo");
        if (*c.baseCusto)
            exec(c.baseCusto);
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        // The orders were moved to 5 January, so the list has to be searched from that day before
        // order 2 can be ticked.
        screen.edtDataInicio->setDate(QDate(2026, 1, 5));
        screen.B_LocalizaClick();
        clickCell(screen, 2, "SELECIONADO");
        messages.queueAnswer(Answer::Yes);
        screen.b_fechar->click();
        EXPECT_EQ(stored("select data_fechamento is not null from valto_pcp.tabela_pcp where id_tabela_pcp = 2"),
                  QLatin1String(c.refused ? "f" : "t"));
        if (c.refused) {
            EXPECT_EQ(shownTexts().last(), QStringLiteral("A Ordem de Produção não pode ser finalizada pois o custo do "
                                                          "dia 05/01/2026 foi fechado. Entre em contato com a área de "
                                                          "custos!"));
        }
        // A case that closed the order has also taken 2 boxes. Closing date, movements and stock
        // are put back so that the next case starts from an open order and a full stock.
        exec("update valto_pcp.tabela_pcp set data_fechamento = null, usuario_fechamento = null;"
            "delete from valto_mat.movimentacao_estoque; update valto_mat.estoque_material set quantidade = 10");
    }
}

TEST_F(OrderClosing, InputsWithoutStockAreShownBeforeTheCloseIsUndone)
{
    exec("update valto_mat.estoque_material set quantidade = 1.5");
    TF_ProgramacaoOrdemProducao screen;
    openWithTicked(screen, {1, 2});
    messages.queueAnswer(Answer::Yes);
    QStringList listed;
    const auto listInputs = [&](QWidget& window) {
        auto& dialog = dynamic_cast<pcp::editors::TF_ProgramacaoOrdemProducaoInsumosSemEstoque&>(window);
        const pcp::framework::DatasetGridModel& grid = dialog.cxGrid1->model();
        const auto cell = [&grid](int row, const char* field) {
            return grid.data(grid.indexOfRow(row, grid.modelColumnOf(QLatin1String(field))), Qt::DisplayRole).toString();
        };
        for (int row = 0; row < dialog.Q_InsumosSemEstoque->recordCount(); ++row)
            listed << QStringList{cell(row, "CODIGO_MATERIAL"), cell(row, "DESCRICAO"),
                                  cell(row, "QTDE") + QLatin1Char('/') + cell(row, "QTDE_ESTOQUE"),
                                  cell(row, "DIFERENCA"), cell(row, "CODIGO_ALMOXARIFADO"),
                                  cell(row, "CODIGO_UNIDADE_MEDIDA")}
                          .join(QLatin1Char(' '));
        pcp::test::saveScreenshot(dialog, QStringLiteral("inputs_without_stock"));
        // An empty file name stands for leaving the save dialog, so no file is written. The
        // request for a name is still recorded and counted at the end.
        messages.queueSaveFileName(QString());
        dialog.btnExportarExcel->click();
        return 0;
    };
    // One handler for each ticked order. Either needs 2 boxes and finds 1.5, so 0.5 is missing
    // both times: the close of order 1 is undone, stock included, before order 2 is tried, and the
    // second list repeats the first.
    messages.queueModal(listInputs);
    messages.queueModal(listInputs);
    screen.b_fechar->click();
    EXPECT_EQ(listed, QStringList({QStringLiteral("600 Caixa 2,00000/1,50000 0,50000 20 UN"),
                                   QStringLiteral("600 Caixa 2,00000/1,50000 0,50000 20 UN")}))
        << "each order's shortage, shown while its close was still open";
    EXPECT_EQ(shownTexts().count(QStringLiteral("Não possui estoque disponível para alguns insumos consumidos! Por "
                                                "favor, verifique!")),
              2);
    EXPECT_EQ(closeState(1), QStringLiteral("f//1.5/0"));
    EXPECT_EQ(closeState(2), QStringLiteral("f//1.5/0"));
    // Read through the application's own connection, because the list of shortages belongs to that
    // session and a different one could not tell whether it was emptied.
    EXPECT_EQ(dataModule.Database1()
                  .execute(QStringLiteral("select count(*) from valto_pcp.temp_item_consumo_sem_estoque"))
                  .value(0, 0)
                  .toInt(),
              0);
    EXPECT_TRUE(peer.requests().isEmpty()) << "nothing announced";
    EXPECT_EQ(std::count_if(messages.shown().cbegin(), messages.shown().cend(),
                            [](const auto& box) { return box.kind == BoxKind::SaveFile; }),
              2)
        << "the listed inputs can be exported";

    pcp::editors::TF_ProgramacaoOrdemProducaoInsumosSemEstoque empty;
    ASSERT_FALSE(empty.VerificaInsumosSemEstoque());
    const qsizetype shown = messages.shown().size();
    empty.btnExportarExcel->click();
    EXPECT_EQ(messages.shown().size(), shown) << "no rows, nothing to export";
}

// The ERP is called after the order has been closed and announced, so its refusal is not undone by
// a rollback. The opposite operation is carried out instead, with an announcement of its own: a
// refused close sends insert and then delete, a refused reopen sends delete and then insert.
TEST_F(OrderClosing, ErpResourceByOrderKindAndItsFailureUndoesTheClose)
{
    // prc_erp writes down its arguments joined by |. As concat_ws leaves out nulls, a call without
    // the third argument reads `1|I` and one with it `1|I|OP`. prc_recusa raises an error naming
    // the order, the text that the screen has to show further down.
    exec("insert into valto_mat.integracao_api (id_integracao_api, nome, url) values (2, 'PROTHEUS', 'http://erp');"
        "create table valto_mat.chamada (argumentos text);"
        "create procedure valto_mat.prc_erp(p_chave text, p_operacao text, p_extra text default null)"
        " language sql as $$ insert into valto_mat.chamada values (concat_ws('|', p_chave, p_operacao, p_extra)) $$;"
        "create procedure valto_mat.prc_recusa(p_chave text, p_operacao text)"
        " language plpgsql as $$ begin raise exception 'OP % recusada pelo ERP', p_chave; end $$");
    for (const char* resource : {"RECLASSIFICACAO", "REPROCESSO", "DESOSSA", "QUARTEIO", "ABATE"})
        exec(QStringLiteral("insert into valto_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                           " nome_recurso, stored_procedure) values ((select max(id_integracao_recurso) + 1"
                           " from valto_mat.integracao_recurso), 2, '%1', 'valto_mat.prc_erp')")
                .arg(QLatin1String(resource)));
    struct Case {
        const char* operacao;
        const char* lineType;
        const char* call;
    };
    for (const Case& c : {Case{"C", "I", "1|I|OP"}, Case{"R", "I", "1|I"}, Case{"P", "I", "1|I"}}) {
        SCOPED_TRACE(std::string(c.operacao) + c.lineType);
        // The two updates of the resources belong together and in this order. The first points
        // them all back to prc_erp, undoing the previous case. The second points all but the
        // expected one to prc_erp_x, a procedure that is not created here. Picking a wrong
        // resource therefore fails instead of leaving the same record as the right one.
        exec(QStringLiteral("delete from valto_mat.chamada; update valto_pcp.linha_producao set tipo_processo = '%1';"
                           "update valto_pcp.tabela_pcp set operacao = '%2', data_fechamento = null,"
                           " usuario_fechamento = null;"
                           "delete from valto_mat.movimentacao_estoque; update valto_mat.estoque_material set quantidade = 10;"
                           "update valto_mat.integracao_recurso set stored_procedure = 'valto_mat.prc_erp'"
                           " where id_integracao_api = 2;"
                           "update valto_mat.integracao_recurso set stored_procedure = 'valto_mat.prc_erp_x'"
                           " where id_integracao_api = 2 and nome_recurso <> (case '%2' when 'C' then 'RECLASSIFICACAO'"
                           " when 'R' then 'REPROCESSO' else case '%1' when 'D' then 'DESOSSA' when 'T' then 'QUARTEIO'"
                           " else 'ABATE' end end)")
                .arg(QLatin1String(c.lineType), QLatin1String(c.operacao)));
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 1}));
        screen.FecharReabrirOP(QLatin1Char('F'), *screen.b_fechar);
        EXPECT_EQ(stored("select string_agg(argumentos, ';') from valto_mat.chamada"), QLatin1String(c.call));
        EXPECT_EQ(stored("select data_fechamento is not null from valto_pcp.tabela_pcp where id_tabela_pcp = 1"),
                  QStringLiteral("t"));
    }

    exec("update valto_pcp.linha_producao set tipo_processo = 'I';"
        "update valto_pcp.tabela_pcp set operacao = 'P', data_fechamento = null, usuario_fechamento = null;"
        "delete from valto_mat.movimentacao_estoque; update valto_mat.estoque_material set quantidade = 10;"
        "update valto_mat.integracao_recurso set stored_procedure = 'valto_mat.prc_recusa' where nome_recurso = 'ABATE'");
    const qsizetype announced = peer.requests().size();
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 1}));
    screen.FecharReabrirOP(QLatin1Char('F'), *screen.b_fechar);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("OP 1 recusada pelo ERP"));
    EXPECT_EQ(closeState(1), QStringLiteral("f//10/0")) << "closed, then reopened";
    EXPECT_EQ(peerOperations().mid(announced), QStringList({QStringLiteral("/ordem:insert"), QStringLiteral("/ordem:delete")}));
    EXPECT_EQ(screen.b_fechar->text(), QStringLiteral("&Fechar"));

    // A reopen the ERP refuses closes the order again.
    exec("update valto_mat.integracao_recurso set stored_procedure = 'valto_mat.prc_erp' where nome_recurso = 'ABATE'");
    // With the ERP accepting again, this close gives the refused reopen a closed order to start
    // from.
    screen.FecharReabrirOP(QLatin1Char('F'), *screen.b_fechar);
    ASSERT_EQ(closeState(1), QStringLiteral("t/t/8/1"));
    exec("update valto_mat.integracao_recurso set stored_procedure = 'valto_mat.prc_recusa' where nome_recurso = 'ABATE'");
    const qsizetype closed = peer.requests().size();
    screen.FecharReabrirOP(QLatin1Char('R'), *screen.b_fechar);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("OP 1 recusada pelo ERP"));
    EXPECT_EQ(closeState(1), QStringLiteral("t/t/8/1")) << "reopened, then closed again";
    EXPECT_EQ(peerOperations().mid(closed), QStringList({QStringLiteral("/ordem:delete"), QStringLiteral("/ordem:insert")}));
    EXPECT_EQ(screen.b_fechar->text(), QStringLiteral("&Reabrir"));
}

TEST(ErpResource, ChosenByTheOrdersOperationThenItsLineType)
{
    using namespace pcp::module;
    struct Case {
        const char* operacao;
        const char* lineType;
        TRecursoIntegracaoProtheus resource;
        const char* extra;
    };
    for (const Case& c : {Case{"C", "D", riRECLASSIFICACAO, "OP"}, Case{"R", "D", riREPROCESSO, ""},
                          Case{"P", "D", riDESOSSA, ""}, Case{"P", "T", riQUARTEIO, ""}, Case{"P", "M", riABATE, ""},
                          Case{"P", "I", riABATE, ""}}) {
        pcp::schedule::ClosingFacts order;
        order.operacao = QString::fromLatin1(c.operacao);
        order.lineType = QString::fromLatin1(c.lineType);
        const pcp::schedule::ProtheusResource chosen = pcp::schedule::protheusResource(order);
        EXPECT_EQ(chosen.resource, c.resource) << c.operacao << c.lineType;
        EXPECT_EQ(chosen.extra, QLatin1String(c.extra)) << c.operacao << c.lineType;
    }
}

// Each failure of the web service rolls the close back with the service's
// message and leaves the log rows of the exchange.
TEST_F(OrderClosing, WebServiceFailuresRollTheCloseBack)
{
    // Shortens the wait for the case in which the peer gives no answer, which would otherwise hold
    // up the test for the regular timeout.
    qputenv("PCP_INTEGRATION_TIMEOUT_MS", "300");
    struct Case {
        const char* name;
        WebServicePeer::Answer answer;
        const char* message;
        const char* log;
    };
    // The log tells where the fault lies: status 500 is put down to the server, while 404, a
    // malformed body and silence are put down to the client. A refusal inside a well-formed answer
    // with status 200 leaves two rows, one for the completed exchange and one for the pending
    // order. The silent case has no body to quote, so its message is null and only the common
    // beginning of the error is checked.
    const Case cases[] = {
        {"server error", {500, R"({"status":"Erro","message":"fora do ar"})"}, R"({"status":"Erro","message":"fora do ar"})",
         "Integração Pendente (Servidor)"},
        {"route missing", {404, "Rota inexistente"}, "Rota inexistente", "Integração Pendente (Cliente)"},
        {"malformed", {200, R"({"status":"OK","message")"},
         "Atenção Json fora do padrão esperado pelo Tellurio ERP! Campos esperados: status e message, por favor "
         "verifique!",
         "Integração Pendente (Cliente)"},
        {"refused by the service", {200, R"({"status":"ERRO","message":"OP sem custo"})"}, "OP sem custo",
         "Integração Concluida;Integração Pendente (Cliente)"},
        {"silent", {200, "", true}, nullptr, "Integração Pendente (Cliente)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the joined text holds the rows of one exchange only. These
        // rows outlive the rollback of the close, so they must not be written as part of its
        // transaction.
        exec("delete from valto_mat.integracao_log");
        peer.queueAnswer(c.answer);
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 1}));
        // The method is called directly rather than by a click, so runGuarded has to catch what it
        // throws and report it; errorsOf then collects the report.
        const QStringList errors = errorsOf([&] { pcp::module::runGuarded([&] { screen.FecharReabrirOP(QLatin1Char('F'), *screen.b_fechar); }); });
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Erro ao comunicar com o WebHooks \r"))) << errors.first().toStdString();
        if (c.message) {
            // 34 is the length of the common beginning checked above, the \r included, so what
            // remains is the service's own message.
            EXPECT_EQ(errors.first().mid(34), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(closeState(1), QStringLiteral("f//10/0"));
        EXPECT_EQ(stored("select string_agg(situacao, ';' order by id_integracao_log) from valto_mat.integracao_log"),
                  QString::fromUtf8(c.log));
        EXPECT_EQ(screen.b_fechar->text(), QStringLiteral("&Fechar"));
    }

    // Listening and closing again yields a port of this machine on which nothing answers. A
    // connection to it is refused at once, a failure logged differently from the silent server
    // above.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    exec(QStringLiteral("update valto_mat.integracao_api set url = 'http://127.0.0.1:%1'; delete from valto_mat.integracao_log")
            .arg(port));
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 1}));
    EXPECT_EQ(errorsOf([&] { pcp::module::runGuarded([&] { screen.FecharReabrirOP(QLatin1Char('F'), *screen.b_fechar); }); }).size(), 1);
    EXPECT_EQ(closeState(1), QStringLiteral("f//10/0"));
    EXPECT_EQ(stored("select situacao from valto_mat.integracao_log"),
              QStringLiteral("Conexão Recusada (Servidor não está online)"));
}

// The close is announced over HTTPS only to a server whose certificate an
// authority of the configuration vouches for.
TEST_F(OrderClosing, HttpsAnnouncesTheCloseOnlyToATrustedServer)
{
    pcp::test::TestCertificates certificates;
    WebServicePeer secure;
    // Passing the certificates makes the peer serve HTTPS, and its new address replaces the one
    // from SetUp. At first no authority is configured for them, so the connection has to fail
    // before a request gets through, and the close is rolled back.
    exec(QStringLiteral("update valto_mat.integracao_api set url = '%1'").arg(secure.start(&certificates)));
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    ASSERT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 1}));
    const QStringList errors =
        errorsOf([&] { pcp::module::runGuarded([&] { screen.FecharReabrirOP(QLatin1Char('F'), *screen.b_fechar); }); });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Erro ao comunicar com o WebHooks \r"))) << errors.first().toStdString();
    EXPECT_TRUE(secure.requests().isEmpty());
    EXPECT_EQ(closeState(1), QStringLiteral("f//10/0"));

    // Naming the authority is the only change between the two attempts, and the same screen is
    // used again, so the setting is not fixed when the screen opens. The announcement then arrives
    // once and the order stays closed.
    qputenv("PCP_INTEGRATION_CA_FILE", certificates.authorityFile().toUtf8());
    EXPECT_TRUE(errorsOf([&] { pcp::module::runGuarded([&] { screen.FecharReabrirOP(QLatin1Char('F'), *screen.b_fechar); }); })
                    .isEmpty());
    EXPECT_EQ(closeState(1), QStringLiteral("t/t/8/1"));
    ASSERT_EQ(secure.requests().size(), 1);
    EXPECT_EQ(secure.requests().front().method, "POST");
}

// Every statement of a close, a reopen and the close of an ending row fails
// in turn, raising or with the session's connection killed: the order, its
// ending rows, the stock, its movements and the session's list of inputs
// without stock stay as they were, nothing is announced, and the action
// works afterwards.
TEST_F(OrderClosing, AFailingStatementLeavesEverythingAsItWas)
{
    struct Step {
        const char* table;
        const char* event;
    };
    struct Operation {
        const char* name;
        const char* setUp;
        QChar action;
        std::initializer_list<Step> steps;
    };
    // The steps name the writes an operation makes, as table and event. A close reaches the stock
    // as an insert and a reopen as an update, so their lists differ. The reopen needs a closed
    // order, which its setup gets by calling the database function directly, without the screen
    // and without an announcement. In the third operation the consumption row is tied to ending
    // row 7, so closing that row is what books the stock.
    const Operation operations[] = {
        {"close", "", QLatin1Char('F'),
         {{"valto_pcp.tabela_pcp", "update"},
          {"valto_pcp.temp_item_consumo_sem_estoque_sessao", "delete"},
          {"valto_mat.movimentacao_estoque", "insert"},
          {"valto_mat.estoque_material", "insert"}}},
        {"reopen", "select pkg_tabela_pcp.fechar_ordem_producao(1, 0)", QLatin1Char('R'),
         {{"valto_pcp.tabela_pcp", "update"},
          {"valto_mat.movimentacao_estoque", "delete"},
          {"valto_mat.estoque_material", "update"},
          {"valto_pcp.temp_item_consumo_sem_estoque_sessao", "delete"}}},
        {"close of the final ending row",
         "update valto_pcp.linha_producao set permite_fechar_op_elaboracao = 1;"
         "insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento,"
         " data_encerramento) values (7, 1, 'F', valto.sysdate());"
         "update valto_pcp.item_tabela_pcp_insumo set id_tabela_pcp_encerramento = 7 where id_tabela_pcp = 1",
         QLatin1Char('F'),
         {{"valto_pcp.tabela_pcp_encerramento", "update"},
          {"valto_mat.movimentacao_estoque", "insert"},
          {"valto_mat.estoque_material", "insert"}}},
    };
    // Puts what a close can touch into one text, closing times included, so even a close that was
    // undone and made again would show. Null values print as nothing, and concat_ws leaves out a
    // part without rows, such as the movements of an open order.
    const auto everything = [this] {
        return stored("select concat_ws(' | ',"
                      " (select string_agg(concat(id_tabela_pcp, ':', data_fechamento, ':', usuario_fechamento), ','"
                      "   order by id_tabela_pcp) from valto_pcp.tabela_pcp),"
                      " (select string_agg(concat(id_tabela_pcp_encerramento, ':', data_fechamento, ':',"
                      "   usuario_fechamento), ',') from valto_pcp.tabela_pcp_encerramento),"
                      " (select string_agg(concat(codigo_material, ':', quantidade), ',') from valto_mat.estoque_material),"
                      " (select string_agg(concat(codigo_material, ':', operacao, ':', quantidade, ':',"
                      "   id_tabela_pcp_encerramento), ',') from valto_mat.movimentacao_estoque),"
                      " (select count(*) from valto_pcp.temp_item_consumo_sem_estoque_sessao))");
    };
    const auto act = [](TF_ProgramacaoOrdemProducao& screen, QChar action) {
        EXPECT_TRUE(screen.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 1}));
        return errorsOf([&] { pcp::module::runGuarded([&] { screen.FecharReabrirOP(action, *screen.b_fechar); }); });
    };
    for (const Operation& operation : operations) {
        for (const Step& step : operation.steps) {
            for (const bool kill : {false, true}) {
                SCOPED_TRACE(std::string(operation.name) + ", " + step.table + " " + step.event
                             + (kill ? " killed" : " raising"));
                // Brings the previous run back to the start. The inputs let go of their ending
                // row, and the movements, which name one too, are deleted before the ending rows
                // are removed.
                exec("update valto_pcp.linha_producao set permite_fechar_op_elaboracao = 0;"
                    "update valto_pcp.item_tabela_pcp_insumo set id_tabela_pcp_encerramento = null;"
                    "update valto_pcp.tabela_pcp set data_fechamento = null, usuario_fechamento = null;"
                    "delete from valto_mat.movimentacao_estoque; update valto_mat.estoque_material set quantidade = 10;"
                    "delete from valto_pcp.tabela_pcp_encerramento");
                if (*operation.setUp)
                    exec(operation.setUp);
                const QString before = everything();
                const qsizetype announced = peer.requests().size();
                {
                    // The block ends this screen's life before the next one opens. The failure is
                    // set up only after the screen has loaded, so that it hits the action and not
                    // the opening.
                    TF_ProgramacaoOrdemProducao screen;
                    show(screen);
                    failOn(step.table, step.event, kill);
                    const QStringList errors = act(screen, operation.action);
                    // Lifted before the assertions, because a fatal one leaves the test at once
                    // and the failure would stay in place.
                    stopFailing(step.table, kill);
                    ASSERT_EQ(errors.size(), 1);
                    if (!kill) {
                        EXPECT_TRUE(errors.first().contains(QStringLiteral("falha injetada"))) << errors.first().toStdString();
                    }
                }
                EXPECT_EQ(everything(), before);
                EXPECT_EQ(peer.requests().size(), announced);

                // A new screen is needed because a killed connection has closed the queries of the
                // old one.
                TF_ProgramacaoOrdemProducao after;
                show(after);
                EXPECT_TRUE(act(after, operation.action).isEmpty()) << "the action works afterwards";
                // Shows that the action really changes the compared text, so the equality after
                // the failure says something.
                EXPECT_NE(everything(), before);
            }
        }
    }
}

} // namespace
