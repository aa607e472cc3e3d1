/*
 * Drives the order list screen against a database to check how clicks on the entry and exit boxes
 * start and stop production. Tests shape the stored orders with SQL, open the screen, tick orders
 * and click a box, then compare what is stored with what was there before and with the messages
 * raised. The message service is scripted: a dialog's answer has to be queued before the click
 * that opens it, because the dialog runs inside that click. Steps within one test share the
 * database, so later steps build on what earlier ones left.
 */
#include "order_workflow_fixture.h"

#include "schedule/TF_ControleProducaoMotivo.h"

#include <QComboBox>

using pcp::schedule::TF_ControleProducaoMotivo;
using pcp::schedule::TF_ProgramacaoOrdemProducao;
using BoxKind = ScriptedMessageService::BoxKind;

namespace {

// Starts from one line with the orders 1, 2 and 3; tests that need more add them under other ids.
// The helpers turn the state of the orders into one line of text, so a single comparison covers
// the order clicked and those that must stay untouched.
class OrderActivation : public OrderWorkflow {
protected:
    void SetUp() override
    {
        OrderWorkflow::SetUp();
        addLine("I");
        for (const int id : {1, 2, 3})
            addOrder(id, 1);
    }

    // Answers the stop-reason dialog with reason `index`, or leaves it with "&Sair" when negative.
    void queueReason(int index)
    {
        // The callback runs later, when the screen opens the dialog, which is why `index` is
        // captured by value. The cast to a reference throws std::bad_cast if some other window
        // opens instead, so a wrong dialog can't pass unnoticed.
        messages.queueModal([index](QWidget& window) {
            auto& dialog = dynamic_cast<TF_ControleProducaoMotivo&>(window);
            if (index < 0) {
                dialog.B_Sair->click();
                return dialog.result();
            }
            dialog.ComboBox1->setCurrentIndex(index);
            dialog.B_Confirmar2->click();
            return dialog.result();
        });
    }

    // Each order's stored boxes and the situation of its latest period, with its reason.
    QString activity() const
    {
        // An order reads as id, entry and exit box, then its latest period: `1:10:E+` is order 1
        // with the entry on, the exit off and a period E that has no end date yet. An ended period
        // loses the plus, a reason follows in parentheses, and `-` stands for an order without
        // history. The reason needs its own coalesce because joining a null with || would make the
        // whole text null. Of periods with the same start, the one with the higher id counts as
        // the latest.
        return stored(
            "select string_agg(t.id_tabela_pcp || ':' || t.ativa_entrada || t.ativa_saida || ':' ||"
            " coalesce((select h.situacao || case when h.data_fim is null then '+' else '' end ||"
            " coalesce('(' || h.motivo || ')', '') from valto_pcp.historico_horas_tabela_pcp h"
            " where h.id_tabela_pcp = t.id_tabela_pcp order by h.data_inicio desc,"
            " h.id_historico_horas_tabela_pcp desc limit 1), '-'), ' ' order by t.id_tabela_pcp)"
            " from valto_pcp.tabela_pcp t");
    }

    // The boxes and situations the grid shows, by order.
    static QString shown(TF_ProgramacaoOrdemProducao& screen)
    {
        QStringList rows;
        auto& table = *screen.MainTable;
        for (int row = 0; row < table.recordCount(); ++row) {
            const auto value = [&](const char* field) {
                return table.valueAt(row, table.fieldByName(QString::fromLatin1(field)).index()).toString();
            };
            rows << value("ID_TABELA_PCP") + QLatin1Char(':') + value("ATIVA_ENTRADA") + value("ATIVA_SAIDA")
                        + QLatin1Char(':') + value("SITUACAO_TABELA_PCP");
        }
        // Makes the text independent of the order of the grid's rows. The sort compares text, so
        // one-digit ids come out in numeric order, while 10 would come before 2.
        rows.sort();
        return rows.join(QLatin1Char(' '));
    }

    // Starts the exit of order 1 after `setup`: refused with `message` (%1
    // the date of today) or started.
    void expectExitStart(const char* setup, const char* message, const QString& today)
    {
        for (const QString& statement : QString::fromUtf8(setup).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            run(statement);
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        const int shownBefore = int(messages.shown().size());
        clickCell(screen, 1, "SELECIONADO");
        clickCell(screen, 1, "ATIVA_SAIDA");
        if (message) {
            ASSERT_GT(messages.shown().size(), shownBefore);
            EXPECT_EQ(messages.shown().last().kind, BoxKind::Error);
            const QString expected = QString::fromUtf8(message);
            EXPECT_EQ(messages.shown().last().text, expected.contains(QLatin1String("%1")) ? expected.arg(today) : expected);
        } else {
            EXPECT_EQ(messages.shown().size(), shownBefore);
        }
        // A refusal must leave the stored box at 0, so in a sequence of calls the step that starts
        // the exit has to come last.
        EXPECT_EQ(stored("select ativa_saida from valto_pcp.tabela_pcp where id_tabela_pcp = 1"),
                  QLatin1String(message ? "0" : "1"));
    }

    // The reason dialog is recorded under its name in the same list as the message boxes. The
    // count covers the whole test so far, hence 1 and then 2 after two operations that asked.
    int reasonsAsked() const
    {
        return int(std::count_if(messages.shown().begin(), messages.shown().end(), [](const auto& box) {
            return box.text == QLatin1String("F_ControleProducaoMotivo");
        }));
    }
};

// Walks three orders through entry on, exit on, exit off and entry off, where a click on one
// ticked order acts on the three ticked ones. A reason is due only when the last running box is
// switched off: going from E to A and back to E asks nothing, while stopping the entry with the
// exit already off asks once for the group.
TEST_F(OrderActivation, EntryAndExitOfThreeSelectedOrdersStartAndStopWithOneReasonAskedOnce)
{
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    screen.b_SelecionarTodos->click();
    clickCell(screen, 2, "ATIVA_ENTRADA");
    EXPECT_EQ(activity(), QStringLiteral("1:10:E+ 2:10:E+ 3:10:E+"));
    EXPECT_EQ(shown(screen), QStringLiteral("1:10:Ativa 2:10:Ativa 3:10:Ativa"));
    EXPECT_EQ(reasonsAsked(), 0) << "starting needs no reason";

    screen.b_SelecionarTodos->click();
    clickCell(screen, 1, "ATIVA_SAIDA");
    EXPECT_EQ(activity(), QStringLiteral("1:11:A+ 2:11:A+ 3:11:A+"));
    screen.b_SelecionarTodos->click();
    clickCell(screen, 1, "ATIVA_SAIDA");
    EXPECT_EQ(activity(), QStringLiteral("1:10:E+ 2:10:E+ 3:10:E+"));
    EXPECT_EQ(reasonsAsked(), 0) << "the entry still runs: no reason";

    screen.b_SelecionarTodos->click();
    queueReason(-1);
    clickCell(screen, 3, "ATIVA_ENTRADA");
    EXPECT_EQ(reasonsAsked(), 1);
    EXPECT_EQ(activity(), QStringLiteral("1:10:E+ 2:10:E+ 3:10:E+")) << "a declined reason changes nothing";

    screen.b_SelecionarTodos->click();
    queueReason(1);
    clickCell(screen, 3, "ATIVA_ENTRADA");
    EXPECT_EQ(reasonsAsked(), 2) << "asked again in a new operation, once for its three orders";
    const QString stopped = QStringLiteral("P(Parada para Intervalo (Almoço))");
    // One arg call fills the three %1 markers, since it replaces each occurrence of the
    // lowest-numbered one. The missing plus after P says that the latest period has an end date.
    EXPECT_EQ(activity(), QStringLiteral("1:00:%1 2:00:%1 3:00:%1").arg(stopped));
    EXPECT_EQ(shown(screen), QStringLiteral("1:00:Desativada 2:00:Desativada 3:00:Desativada"));
}

TEST_F(OrderActivation, RefusalsLeaveEveryBoxAsStored)
{
    // Order 9 is dated the day before and has its exit on. The last case needs it as the
    // unfinished earlier order that blocks the exit of order 1.
    run("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
        " descricao, origem, liberado, ativa_saida) values (9, 1, 10, valto.sysdate()::date - 1, 'Anterior', 'I', 1, 1)");
    const struct {
        const char* name;
        const char* setup;
        QList<int> ticked;
        int clicked;
        const char* field;
        const char* message;
    } cases[] = {
        {"unreleased order", "update valto_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = 1", {1, 2}, 1,
         "ATIVA_ENTRADA", "Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!"},
        {"another selected order unreleased", "update valto_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = 3",
         {1, 3}, 1, "ATIVA_ENTRADA",
         "Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!"},
        {"order not selected", "", {2}, 1, "ATIVA_ENTRADA",
         "Atenção! Está OP não esta selecionada. Por favor, verifique!"},
        {"one programmed, one active", "select pkg_historico_horas_tabela_pcp.ativa_desativa(2, null, 'E')", {1, 2}, 1,
         "ATIVA_ENTRADA",
         "Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!"},
        {"open orders before it", "", {1}, 1, "ATIVA_SAIDA",
         "Não é possível ativar a OP pois existem OPs não finalizadas: 9."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Releasing the orders again undoes the first two cases, which could otherwise make later
        // ones fail for the wrong reason. The entry that the fourth case starts on order 2 stays
        // on, so the state to compare with is read afresh for each case.
        run("update valto_pcp.tabela_pcp set liberado = 1");
        if (*c.setup)
            run(c.setup);
        const QString before = activity();
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        const QString boxesBefore = shown(screen);
        for (const int id : c.ticked)
            clickCell(screen, id, "SELECIONADO");
        clickCell(screen, c.clicked, c.field);
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().last().kind, BoxKind::Error);
        EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(activity(), before);
        EXPECT_EQ(shown(screen), boxesBefore);
    }
}

// Orders 1 and 9 both take in product 1, and order 9 is already running. The refusal needs the
// plant's setting and a shared product together: the first step has both, the second moves order 9
// to product 2, and the third brings the shared product back but turns the setting off.
TEST_F(OrderActivation, AnEntryIsNotStartedWhileAnotherDeboningOrderTakesInTheSameRawMaterial)
{
    run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao) values (2, 'P2', 'Produto 2')");
    addOrder(9, 1, "P");
    run("update valto_pcp.tabela_pcp set descricao = 'Desossa' where id_tabela_pcp = 9");
    run("insert into valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa, sequencial_produto, data)"
        " select o, 1, p, valto.sysdate()::date from (values (1, 1), (9, 1), (9, 2)) v(o, p)");
    run("select pkg_historico_horas_tabela_pcp.ativa_desativa(9, null, 'E')");
    run("update valto_pcp.tabela_pcp set liberado = 1");
    const struct {
        const char* name;
        const char* setup;
        bool refused;
    } steps[] = {
        {"the plant looks for the raw material of deboning orders",
         "update valto_pcp.parametros set localiza_materia_prima_desossa = 1", true},
        {"the active order shares no product", "update valto_pcp.ordem_producao set sequencial_produto = 2"
                                               " where id_tabela_pcp = 9",
         false},
        {"the plant does not look", "update valto_pcp.parametros set localiza_materia_prima_desossa = 0;"
                                    "update valto_pcp.ordem_producao set sequencial_produto = 1"
                                    " where id_tabela_pcp = 9 and sequencial_produto = 2",
         false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        for (const QString& statement : QString::fromUtf8(step.setup).split(QLatin1Char(';')))
            run(statement);
        // Stops the entry if the previous step left it running. The function is called once per
        // row found, so with the entry off nothing happens: that is so in the first two steps,
        // while the third stops what the second started.
        run("select pkg_historico_horas_tabela_pcp.ativa_desativa(1, 'Teste', 'E') from valto_pcp.tabela_pcp"
            " where id_tabela_pcp = 1 and ativa_entrada = 1");
        const QString before = activity();
        TF_ProgramacaoOrdemProducao screen;
        show(screen);
        const int shownBefore = int(messages.shown().size());
        clickCell(screen, 1, "SELECIONADO");
        clickCell(screen, 1, "ATIVA_ENTRADA");
        if (step.refused) {
            ASSERT_EQ(messages.shown().size(), shownBefore + 1);
            EXPECT_EQ(messages.shown().last().kind, BoxKind::Warning);
            EXPECT_EQ(messages.shown().last().text,
                      QStringLiteral("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima \r"
                                     "O.P: 9 - Desossa, Matéria-Prima: Produto 1"));
            EXPECT_EQ(activity(), before);
        } else {
            EXPECT_EQ(messages.shown().size(), shownBefore);
            EXPECT_EQ(stored("select ativa_entrada from valto_pcp.tabela_pcp where id_tabela_pcp = 1"),
                      QStringLiteral("1"));
        }
    }
}

// The group is not all or nothing here: orders 1 and 3 start, while order 2, which has lost its
// items, is named in the message and keeps both boxes off and an empty history.
TEST_F(OrderActivation, SelectedOrdersWithoutItemsAreNamedAndLeftAlone)
{
    run("delete from valto_pcp.item_tabela_pcp where id_tabela_pcp = 2");
    TF_ProgramacaoOrdemProducao screen;
    show(screen);
    screen.b_SelecionarTodos->click();
    clickCell(screen, 1, "ATIVA_ENTRADA");
    EXPECT_EQ(messages.shown().last().text,
              QStringLiteral("Atenção! As Ordens de Produção 2 não possuem itens para o controle da produção e não foram "
                             "alteradas."));
    EXPECT_EQ(activity(), QStringLiteral("1:10:E+ 2:00:- 3:10:E+"));
}

// The steps build on each other: first no order runs at the next process, then 7 and 8 run without
// taking in Produto 1, then both take it in, and at last only 7 does. Only that last state leaves
// a single target for the automatic consumption, so only there does the exit start.
TEST_F(OrderActivation, AnExitFeedingTheNextStepNeedsExactlyOneActiveOrderThere)
{
    run("insert into valto_pcp.processo values (1, 'Moagem'), (2, 'Embalagem')");
    run("insert into valto_pcp.linha_producao_processo (id_linha_producao, id_processo, sequencia, pesagem_entrada)"
        " values (10, 1, 1, 'M'), (10, 2, 2, 'A')");
    // Has to run before orders 7 and 8 are added: without a filter, it would pull their items back
    // to process 1 if it came after the loop.
    run("update valto_pcp.item_tabela_pcp set id_processo = 1");
    for (const int id : {7, 8}) {
        addOrder(id, 1);
        run(QStringLiteral("update valto_pcp.item_tabela_pcp set id_processo = 2 where id_tabela_pcp = %1").arg(id));
    }
    const QString today = stored("select to_char(valto.sysdate(), 'DD/MM/YYYY')");
    const struct {
        const char* name;
        const char* setup;
        const char* message; // null: the exit starts
    } steps[] = {
        {"no active order at the next step", "", "Atenção!  Não possui uma O.P ativa de entrada da produção com o "
                                                 "processo: Embalagem com a data de Programação maior ou igual: %1!"},
        {"the active order does not take the product in",
         "select pkg_historico_horas_tabela_pcp.ativa_desativa(7, null, 'E');"
         "select pkg_historico_horas_tabela_pcp.ativa_desativa(8, null, 'E')",
         "Atenção! A Produção de Produto 1 gera consumo automático no processo de Embalagem, não foi localizado este "
         "produto cadastrado como Matéria-Prima!"},
        {"two active orders take it in",
         "insert into valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa, sequencial_produto) values (7, 1, 1);"
         "insert into valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa, sequencial_produto) values (8, 1, 1)",
         "Atenção! A Produção de Produto 1 gera consumo automático no processo de Embalagem, e foram localizados mais "
         "de uma O.P ativa (OP 7, OP 8)!"},
        {"one active order takes it in", "delete from valto_pcp.ordem_producao where id_tabela_pcp = 8", nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        expectExitStart(step.setup, step.message, today);
    }
}

TEST_F(OrderActivation, AnExitFeedingADestinationOrderLinksItsItemsToThatOrdersRawMaterial)
{
    run("insert into valto_pcp.processo values (3, 'Tempero')");
    run("insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)"
        " values (20, 1, 'Destino', 'I')");
    run("update valto_pcp.item_tabela_pcp set gera_consumo_auto_op_destino = 1, id_linha_producao_destino = 20,"
        " id_processo_destino = 3 where id_tabela_pcp = 1");
    const QString today = stored("select to_char(valto.sysdate(), 'DD/MM/YYYY')");
    const struct {
        const char* name;
        const char* setup;
        const char* message; // null: the exit starts
    } steps[] = {
        {"no destination order taking in", "",
         "Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: Destino e Processo: Tempero na "
         "Data de Programação: %1!"},
        {"the destination order lacks the product",
         "insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
         " origem, liberado) values (30, 1, 20, valto.sysdate()::date, 'I', 1);"
         "insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto, id_processo)"
         " values (30, 1, 1, 3);"
         "select pkg_historico_horas_tabela_pcp.ativa_desativa(30, null, 'E')",
         "Atenção! O Produto P1 - Produto 1 não está cadastrado como Matéria-Prima na OP 30 da Linha de Produção "
         "Destino e Processo Tempero"},
        {"the destination order takes it in",
         "insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto)"
         " values (300, 30, 1, 1)",
         nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        expectExitStart(step.setup, step.message, today);
        EXPECT_EQ(stored("select coalesce(id_ordem_producao_processo::text, '-') from valto_pcp.item_tabela_pcp"
                         " where id_tabela_pcp = 1"),
                  QLatin1String(step.message ? "-" : "300"));
    }
}

// Starting the exit while the entry runs ends the current period, adds a new one and sets the box.
// Each of these three writes is made to fail, first by raising an error and then by killing the
// connection. A half-written change would show in the compared text, for example as a box that no
// longer matches its period.
TEST_F(OrderActivation, AFailingStatementOrALostConnectionLeavesTheOrderAndItsHistoryAsTheyWere)
{
    run("select pkg_historico_horas_tabela_pcp.ativa_desativa(1, null, 'E')");
    const struct {
        const char* table;
        const char* event;
    } statements[] = {{"historico_horas_tabela_pcp", "update"},
                      {"historico_horas_tabela_pcp", "insert"},
                      {"tabela_pcp", "update"}};
    for (const bool kill : {false, true}) {
        for (const auto& statement : statements) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                             .arg(QLatin1String(statement.table), QLatin1String(statement.event),
                                  QLatin1String(kill ? "killed" : "raised"))
                             .toStdString());
            const QString before = activity();
            TF_ProgramacaoOrdemProducao screen;
            show(screen);
            failOn(statement.table, statement.event, kill);
            const QStringList errors = errorsOf([&] {
                clickCell(screen, 1, "SELECIONADO");
                clickCell(screen, 1, "ATIVA_SAIDA");
            });
            ASSERT_FALSE(errors.isEmpty());
            if (!kill) {
                EXPECT_TRUE(errors.first().contains(QStringLiteral("falha injetada"))) << errors.first().toStdString();
            }
            EXPECT_EQ(activity(), before);
            stopFailing(statement.table, kill);
            // A new connection closes every query: the screen is shown again.
            screen.hide();
            show(screen);
            clickCell(screen, 1, "SELECIONADO");
            clickCell(screen, 1, "ATIVA_SAIDA");
            // The order stays ticked for the next click.
            clickCell(screen, 1, "ATIVA_SAIDA");
            // One click started the exit and the next one stopped it, so the text equals the one
            // before. Two clicks without effect would look the same; the row count below tells
            // them apart, since the setup wrote a single period.
            EXPECT_EQ(activity(), before) << "the screen still starts and stops the exit";
            EXPECT_NE(stored("select count(*) from valto_pcp.historico_horas_tabela_pcp"), QStringLiteral("1"));
        }
    }
}

} // namespace
