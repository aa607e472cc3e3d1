/*
 * Drives the ending and reactivation of order 1 through its detail screen and checks the message
 * boxes, button captions and stored rows. A test prepares the order and its line with SQL, queues
 * the answers and dialog callbacks, and only then clicks, because the click uses up what was
 * queued. The line's flag permite_fechar_op_elaboracao decides the path: without it the ending
 * goes through a plain date dialog, with it through a dialog that also records and deletes partial
 * endings. Refusals and failures are checked by comparing one text snapshot of the tables from
 * before and after the click. The time zone test leaves the screen out and calls the storing
 * functions directly.
 */
#include "order_screen_fixture.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "order/TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"
#include "order/order_ending.h"
#include "order/partial_endings.h"

#include "db/dataset.h"

#include "consumption/TF_ConsumoInsumosOrdemProducaoDetalhe.h"

#include "support/failure_injection.h"
#include "support/workstation_zone.h"

#include <QDateEdit>
#include <QRadioButton>
#include <QToolButton>

using pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerramento;
using pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerrar;
using Answer = pcp::module::MessageService::Answer;

namespace {

// Adds to the base fixture's order what an ending needs to go through: an employee for the login,
// the release of the order, one product item and one activity period that is already over. Tests
// then take away or change one of these to provoke a refusal.
class ProductionEnding : public OrderScreen {
protected:
    void SetUp() override
    {
        // The base has to run first: it inserts order 1 and its line, which the release, the item
        // and the activity period below build on.
        OrderScreen::SetUp();
        // The row is tied to the session's login. The right to end orders is a column of this
        // table, and tests withdraw it by setting encerrar_ordem_producao to 0.
        run("insert into valto_rh.funcionario values (1, 'Planejador', valto.usuario(), 1)");
        // The base inserts the order with liberado 0, a state in which the detail screen refuses
        // to end it.
        run("update valto_pcp.tabela_pcp set liberado = 1");
        // Both spellings are needed: the products of addYields are measured in 'KG', product 7 of
        // the refusal test in 'kg'.
        run("insert into valto_mat.unidade_medida values ('KG', 'Quilograma'), ('kg', 'quilograma')");
        run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, movimentacao_producao)"
            " values (1, 'P1', 'Produto 1', 'A')");
        run("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto) values (1, 1, 1)");
        // The period already has its data_fim, so it reads 'Sfalse' in the snapshots. A
        // reactivation then shows up as a second row, 'Strue', that has no end yet.
        run("insert into valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_fim, usuario_fim)"
            " values (1, 'S', '2026-01-01', 'X')");
    }

    // Queues the answers of an ending from the detail screen without partial endings.
    void queueEnding(const QDate& day = QDate())
    {
        // Yes answers the question whether to end the order; the callback below plays the user in
        // the date dialog.
        messages.queueAnswer(Answer::Yes);
        // The day is captured by value because the callback runs at a later click, after this
        // method has returned. The cast to a reference throws if the window that opens is not the
        // plain date dialog, so a wrong path cannot pass unnoticed.
        messages.queueModal([day](QWidget& window) {
            auto& dialog = dynamic_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento&>(window);
            // A default QDate is invalid, so a call without an argument keeps the day the dialog
            // proposes.
            if (day.isValid())
                dialog.setDate(day);
            // This button does not cancel: the ending goes on with the day on show, and the tests
            // find the order ended after it.
            dialog.B_Sair->click();
            return 0;
        });
    }

    // Order, items, activity periods, yields and ending rows.
    QString everything() const
    {
        // Packs five tables into one comparable text with the parts split by ' | '. An ended order
        // reads like 'Cyyyy-mm-dd 00:00:000 | C | Sfalse | 2:30 3:60 4:60 | -', where the last 0
        // of the first part is ativa_entrada and 2:30 is 30 kg of product 2. Yields and ending
        // rows may be missing and then give '-'. Items and periods have no such fallback: with no
        // row there, the null would swallow the whole text, so the order must keep at least one of
        // each.
        return stored("select (select situacao || coalesce(data_encerramento::text, '-') || ativa_entrada"
                      "          from valto_pcp.tabela_pcp where id_tabela_pcp = 1)"
                      " || ' | ' || (select string_agg(situacao, '' order by id_item_tabela_pcp) from valto_pcp.item_tabela_pcp)"
                      " || ' | ' || (select string_agg(situacao || (data_fim is null), ' ' order by id_historico_horas_tabela_pcp)"
                      "                from valto_pcp.historico_horas_tabela_pcp)"
                      " || ' | ' || coalesce((select string_agg(sequencial_produto || ':' || trim_scale(peso), ' ' order by sequencial_produto)"
                      "                from valto_pcp.tabela_pcp_rendimento), '-')"
                      " || ' | ' || coalesce((select string_agg(tipo_encerramento, '' order by id_tabela_pcp_encerramento)"
                      "                from valto_pcp.tabela_pcp_encerramento), '-')");
    }

    // Family BOI with standard yields of products 2 (10 %) and 3 (20 %) and a
    // difference yield of product 4, all from raw material 5, which order 1
    // weighed at 100 + 200 kg, and 150 kg weighed out of product 6.
    void addYields()
    {
        run("insert into valto_pcp.familia (id_familia, codigo_familia, descricao) values (1, 'BOI', 'Boi')");
        // The groups below carry a family and no order, so this column is what links order 1 to
        // them.
        run("update valto_pcp.tabela_pcp set id_familia = 1");
        // Creates P2 to P6: 2, 3 and 4 receive yields, 5 is the raw material and 6 is weighed out
        // directly.
        run("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida)"
            " select g, 'P' || g, 'Produto ' || g, 'KG' from generate_series(2, 6) g");
        // The two R groups have a percentage and give 10 % and 20 % of the 300 kg weighed in, 30
        // and 60 kg. The D group has none, since its weight is whatever remains.
        run("insert into valto_pcp.grupo (id_grupo, codigo_grupo, id_familia, sequencial_produto, rendimento_padrao,"
            " apuracao_rendimento) values (1, 'R1', 1, 2, 10, 'R'), (2, 'R2', 1, 3, 20, 'R'), (3, 'D1', 1, 4, null, 'D')");
        run("insert into valto_pcp.grupo_materia_prima values (5, 1), (5, 2)");
        run("insert into valto_pcp.parametro_lote (id_parametro_lote, numero_lote, codigo_empresa, origem, rendimento,"
            " sobra_producao) values (1, '1', 1, 'P', 1, 0)");
        // Weighings refer to an id_ordem_producao and not to the programmed order, so this row is
        // what joins them to order 1.
        run("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto)"
            " values (1, 1, 1, 5)");
        run("insert into valto_pec.pesagem_desossa (id_ordem_producao, peso, sequencial_produto, id_parametro_lote,"
            " data_movimento) values (1, 100, 5, 1, valto.sysdate()::date), (1, 200, 5, 1, valto.sysdate()::date)");
        // Product 6 belongs to no group and gets no yield row of its own, but its 150 kg lower the
        // remainder that goes to product 4.
        run("insert into valto_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, id_parametro_lote, producao, peso)"
            " values (1, 6, 1, 1, 150)");
    }

    // The ISO form matches the text the database gives for a date, so the two can be compared as
    // strings. It takes the workstation's day, while the rows use the database's, so both clocks
    // must agree on the day.
    static QString today() { return QDate::currentDate().toString(Qt::ISODate); }

    // Built from members of the base fixture, which the language constructs before this one and
    // destroys after it.
    pcp::test::FailureInjection failures{db, dataModule};
};

// A full round trip: one button ends the order, the other reactivates it. The screen is opened
// afresh in between, so the second half starts from what was stored and not from what the first
// screen remembered.
TEST_F(ProductionEnding, EndingWritesTheYieldRowsAndReactivatingRemovesThemAndRestartsTheFloor)
{
    addYields();
    onOrder([&](Detail& detail) {
        EXPECT_EQ(detail.b_EncerrarFechamento->text(), QStringLiteral("&Encerrar Produção"));
        queueEnding();
        // Only this button is clicked, yet both captions must turn, because the two act on the
        // same state of the order.
        detail.b_encerrarOpTendal->click();
        EXPECT_EQ(detail.b_EncerrarFechamento->text(), QStringLiteral("&Reativar Produção"));
        EXPECT_EQ(detail.b_encerrarOpTendal->text(), QStringLiteral("&Reativar Produção"));
    });
    // W = 300, standard 30 + 60, difference 300 - 150 - 90 = 60.
    EXPECT_EQ(everything().toStdString(),
              QStringLiteral("C%1 00:00:000 | C | Sfalse | 2:30 3:60 4:60 | -").arg(today()).toStdString());

    onOrder([&](Detail& detail) {
        EXPECT_EQ(detail.b_EncerrarFechamento->text(), QStringLiteral("&Reativar Produção"));
        // Unlike for an ending, neither an answer nor a dialog is queued for a reactivation.
        detail.b_EncerrarFechamento->click();
        EXPECT_EQ(detail.b_EncerrarFechamento->text(), QStringLiteral("&Encerrar Produção"));
    });
    // The status goes back to A and the ending date to null, which the query shows as '-'.
    EXPECT_EQ(stored("select situacao || coalesce(data_encerramento::text, '-') from valto_pcp.tabela_pcp"),
              QStringLiteral("A-"));
    EXPECT_EQ(stored("select count(*) from valto_pcp.tabela_pcp_rendimento"), QStringLiteral("0"));
    EXPECT_EQ(stored("select string_agg(situacao || (data_fim is null), ' ' order by id_historico_horas_tabela_pcp)"
                     " from valto_pcp.historico_horas_tabela_pcp"),
              QStringLiteral("Sfalse Strue"))
        << "the last exit period is open again";
}

TEST_F(ProductionEnding, TheDetailScreenRefusesWithItsMessagesAndChangesNothing)
{
    // The SQL of a case creates its reason for refusal. In the last one 12.5 kg of lot 70 are
    // weighed for the order while the item records only 10 produced, so the message sets 12,5,
    // with a decimal comma, against 10. The rows and the operacao of that case are not undone, so
    // a case placed after it would start from them.
    const struct {
        QStringList setUp;
        bool asked; // the question comes before the refusal
        const char* message;
    } cases[] = {
        {{QStringLiteral("update valto_pcp.tabela_pcp set liberado = 0")}, false,
         "Operação não permitida! A Ordem de Produção >> 1 não está Liberada."},
        {{QStringLiteral("update valto_pcp.tabela_pcp set usuario_fechamento = 'X'")}, false,
         "Operação não permitida! A Ordem de Produção >> 1 << está fechada."},
        {{QStringLiteral("update valto_rh.funcionario set encerrar_ordem_producao = 0")}, true,
         "Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do "
         "Funcionário."},
        {{QStringLiteral("update valto_pcp.tabela_pcp set operacao = 'C'"),
          QStringLiteral("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao,"
                         " codigo_unidade_medida, movimentacao_producao) values (7, 'P7', 'Produto 7', 'kg', 'M')"),
          QStringLiteral("insert into valto_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso)"
                         " values (70, 7, 12.5)"),
          QStringLiteral("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa)"
                         " values (7, 1, 1)"),
          QStringLiteral("insert into valto_pec.pesagem_desossa (id_ordem_producao, peso, id_lote_entrada)"
                         " values (7, 12.5, 70)"),
          QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto,"
                         " quantidade_produzida) values (1, 1, 7, 10)")},
         false,
         "Atenção! Faltam itens a serem classificados! Foi consumido 12,5 do produto origem e gerado 10 Kg dos "
         "produtos destino! Verifique"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.message);
        // Undoes the flags that earlier cases changed, so that each case is refused for its own
        // reason and not for one left behind.
        run("update valto_pcp.tabela_pcp set liberado = 1, usuario_fechamento = null");
        run("update valto_rh.funcionario set encerrar_ordem_producao = 1");
        for (const QString& sql : refused.setUp)
            run(sql);
        // Taken after the case's own SQL, so that the comparison covers only what the click does.
        const QString before = everything();
        onOrder([&](Detail& detail) {
            // Only the missing right is found after the question; the other cases are refused
            // before anything is asked and get no answer queued.
            if (refused.asked)
                messages.queueAnswer(Answer::Yes);
            detail.b_EncerrarFechamento->click();
        });
        // The refusal is compared as the last box because the question may stand before it.
        EXPECT_EQ(boxes().last(), QString::fromUtf8(refused.message));
        EXPECT_EQ(everything(), before);
    }
}

TEST_F(ProductionEnding, TheLinesDateRuleHoldsTheEndingDayToTheLastProductionOrTheScheduledDay)
{
    const QDate today = QDate::currentDate();
    const QString lessThan = QStringLiteral(
        "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> %1");
    const QString different = QStringLiteral(
        "A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> %1");
    const auto shown = [](const QDate& day) { return day.toString(QStringLiteral("dd/MM/yyyy")); };
    const struct {
        const char* rule;
        int producedDaysAgo; // -1: no production
        int chosenDaysAgo;
        QString refusal;
    } cases[] = {
        {"M", 3, 4, lessThan.arg(shown(today.addDays(-3)))},
        {"M", 3, 3, QString()},
        {"I", 3, 0, different.arg(shown(today.addDays(-3)))},
        {"I", 3, 3, QString()},
        // Without production the scheduled day (today) stands in for the last production.
        {"M", -1, 1, lessThan.arg(shown(today))},
        {"M", -1, -2, QString()},
        {"I", -1, 5, different.arg(shown(today))},
        {"I", -1, 0, QString()},
    };
    for (const auto& ending : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(QLatin1String(ending.rule))
                         .arg(ending.producedDaysAgo)
                         .arg(ending.chosenDaysAgo)
                         .toStdString());
        // An accepted case leaves the order ended, and the next click would then reactivate it
        // instead of asking for a day.
        run("update valto_pcp.tabela_pcp set situacao = 'A', data_encerramento = null");
        // Clears the production of the previous case, so that the last production is the row
        // inserted below or none at all.
        run("delete from valto_pcp.lote_entrada");
        run(QStringLiteral("update valto_pcp.linha_producao set valida_data_encerramento_op = '%1'")
                .arg(QLatin1String(ending.rule)));
        if (ending.producedDaysAgo >= 0)
            run(QStringLiteral("insert into valto_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, data_producao,"
                               " especie_movimento) values (1, 1, valto.sysdate()::date - %1, 'PRD')")
                    .arg(ending.producedDaysAgo));
        // Boxes pile up over the whole test, so each case looks only at those added after this
        // count.
        const qsizetype before = boxes().size();
        onOrder([&](Detail& detail) {
            queueEnding(today.addDays(-ending.chosenDaysAgo));
            detail.b_EncerrarFechamento->click();
        });
        // The space at the end belongs to the text of the box; without it the comparison fails.
        const QString question = QStringLiteral("Deseja Encerrar a Ordem de Produção? ");
        const QStringList expected =
            ending.refusal.isEmpty() ? QStringList{question} : QStringList{question, ending.refusal};
        // Comparing the whole list also shows that an accepted day brings no box besides the
        // question, and a refused one exactly one more.
        EXPECT_EQ(boxes().mid(before), expected);
        // The time is cut off here. A refused day must leave status A and no date, so the order
        // stays open.
        EXPECT_EQ(stored("select situacao || coalesce(data_encerramento::date::text, '-') from valto_pcp.tabela_pcp"),
                  ending.refusal.isEmpty()
                      ? QStringLiteral("C") + today.addDays(-ending.chosenDaysAgo).toString(Qt::ISODate)
                      : QStringLiteral("A-"));
    }
}

TEST_F(ProductionEnding, AfterAnEndingTheCloseButtonClosesWhatTheEndingLeftOpen)
{
    // With this flag the ending button opens the dialog that offers partial and final endings.
    run("update valto_pcp.linha_producao set permite_fechar_op_elaboracao = 1");
    const QDate firstOfMonth(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // A partial ending of the previous month that is already closed, which is why the close button
    // first offers to reopen it.
    run(QStringLiteral("insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp, tipo_encerramento,"
                       " data_encerramento, data_fechamento) values (1, 'E', '%1', '%1')")
            .arg(firstOfMonth.addDays(-1).toString(Qt::ISODate)));
    const QDate monthEnd = firstOfMonth.addMonths(1).addDays(-1);
    // The two rounds build on each other. The first records a partial ending, which the button can
    // then close as a partial. That row is closed at the end of the round, so the second round
    // starts from the same caption and its final ending leaves the order itself to be closed.
    const struct {
        bool final;
        const char* before;
        const char* after;
    } endings[] = {{false, "&Reabrir Parcial", "&Fechar Parcial"}, {true, "&Reabrir Parcial", "&Fechar"}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.after);
        onOrder([&](Detail& detail) {
            EXPECT_EQ(detail.B_Fechar->text(), QString::fromUtf8(ending.before));
            // Has to be queued before the click below, which opens the dialog. The callback runs
            // within that click, so it may hold references to the locals around it.
            messages.queueModal([&](QWidget& window) {
                auto& dialog = dynamic_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar&>(window);
                dialog.show();
                (ending.final ? dialog.rbFinalizado : dialog.rbEmElaboracao)->setChecked(true);
                // Both rounds use the same day: a closed partial ending on the last day of the
                // month does not stop a final one on that day.
                dialog.edtDataEncerramento->setDate(monthEnd);
                messages.queueAnswer(Answer::Yes);
                dialog.btnEncerrar->click();
                return 0;
            });
            detail.b_EncerrarFechamento->click();
            EXPECT_EQ(detail.B_Fechar->text(), QString::fromUtf8(ending.after));
            // A partial ending adds a row but leaves the order's own ending date null; only the
            // final one fills it.
            EXPECT_EQ(detail.Q_Status->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull(), !ending.final)
                << "the header shows the ending as stored";
        });
        // The ending row is closed before the next one.
        run("update valto_pcp.tabela_pcp_encerramento set data_fechamento = valto.sysdate()");
    }
    // The first E is the row inserted above, the second E comes from the partial round and F from
    // the final one.
    EXPECT_EQ(stored("select string_agg(tipo_encerramento, '' order by id_tabela_pcp_encerramento)"
                     " from valto_pcp.tabela_pcp_encerramento"),
              QStringLiteral("EEF"));
}

TEST_F(ProductionEnding, NoToTheDialogsQuestionsRecordsAndDeletesNothing)
{
    run("update valto_pcp.linha_producao set permite_fechar_op_elaboracao = 1");
    const QDate monthEnd = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1).addMonths(1).addDays(-1);
    // The row stays unclosed, a state in which a new ending is refused after a Yes. A No therefore
    // has to stop before that check, or a further box would appear.
    run(QStringLiteral("insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp, tipo_encerramento,"
                       " data_encerramento) values (1, 'E', '%1')")
            .arg(monthEnd.addMonths(-1).toString(Qt::ISODate)));
    const QString before = everything();
    onOrder([&](Detail& detail) {
        messages.queueModal([&](QWidget& window) {
            auto& dialog = dynamic_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar&>(window);
            dialog.show();
            dialog.rbEmElaboracao->setChecked(true);
            dialog.edtDataEncerramento->setDate(monthEnd);
            messages.queueAnswer(Answer::No);
            dialog.btnEncerrar->click();
            EXPECT_EQ(boxes().last(), QStringLiteral("Deseja encerrar a Ordem de Produção?"));
            messages.queueAnswer(Answer::No);
            dialog.btnExcluir->click();
            EXPECT_EQ(boxes().last(), QStringLiteral("Deseja Excluir o Encerramento?"));
            // The grid must still hold the row after the No, not just the table.
            EXPECT_EQ(dialog.Q_Encerramento->recordCount(), 1);
            return 0;
        });
        detail.b_EncerrarFechamento->click();
    });
    // Exactly the two questions: a No is followed by neither a refusal nor a confirmation.
    EXPECT_EQ(boxes().size(), 2) << boxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(everything(), before);
}

TEST_F(ProductionEnding, AnOrderEndedMeanwhileIsShownEndedInsteadOfEndedTwice)
{
    onOrder([&](Detail& detail) {
        // Ends the order behind the open screen, which still holds it as running when the button
        // is clicked.
        run("update valto_pcp.tabela_pcp set situacao = 'C', data_encerramento = '2026-02-03'");
        detail.b_EncerrarFechamento->click();
        EXPECT_EQ(boxes().last(), QStringLiteral("Operação não permitida! A Ordem de Produção >> 1 << ja está encerrada. "
                                                 "Por favor, verifique!"));
        // The refusal also refreshes the screen, so the button now offers what fits the stored
        // state.
        EXPECT_EQ(detail.b_EncerrarFechamento->text(), QStringLiteral("&Reativar Produção"));
    });
    // The day set by the other ending must survive; a second ending would have put its own in its
    // place.
    EXPECT_EQ(stored("select situacao || data_encerramento::date from valto_pcp.tabela_pcp"), QStringLiteral("C2026-02-03"));
}

TEST_F(ProductionEnding, ReactivationIsAllowedUpToTheLinesWholeDaysAfterTheEnding)
{
    run("update valto_pcp.linha_producao set reabertura_producao = 10");
    // One day beyond the limit is refused and exactly the limit is allowed. The refused round goes
    // first, and the update below sets the order up anew for each.
    for (const int days : {11, 10}) {
        SCOPED_TRACE(days);
        // The late hour shows that calendar days count, not elapsed time. At noon, an ending of 11
        // days ago at 23:59 is only 10 days and 12 hours old, which would pass if cut to whole
        // days, yet it must be refused.
        run(QStringLiteral("update valto_pcp.tabela_pcp set situacao = 'C',"
                           " data_encerramento = valto.sysdate()::date - %1 + time '23:59:00'")
                .arg(days));
        onOrder([&](Detail& detail) { detail.b_EncerrarFechamento->click(); });
        if (days == 11) {
            EXPECT_EQ(boxes().last(), QStringLiteral("Não é possível Reativar a Produção, pois só é permitido reativar "
                                                     "produções encerradas a menos de 10 dias! Verifique no cadastro de "
                                                     "Linha de Produção!"));
        }
        // Status C means the refused reactivation changed nothing, A that the order runs again.
        EXPECT_EQ(stored("select situacao from valto_pcp.tabela_pcp"), QLatin1String(days == 11 ? "C" : "A"));
    }
}

TEST_F(ProductionEnding, PartialEndingsGoOnTheLastDayOfAMonthAndOnlyTheNewestIsDeleted)
{
    run("update valto_pcp.linha_producao set permite_fechar_op_elaboracao = 1");
    // The month ends are derived from the first of the month, a day that exists in every month, so
    // adding months never has to shorten the date. On any day of January this gives 31 December,
    // 31 January and the last day of February.
    const QDate firstOfMonth(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const QDate previousMonthEnd = firstOfMonth.addDays(-1);
    const QDate thisMonthEnd = firstOfMonth.addMonths(1).addDays(-1);
    const QDate nextMonthEnd = firstOfMonth.addMonths(2).addDays(-1);
    run(QStringLiteral("insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp, tipo_encerramento,"
                       " data_encerramento, data_fechamento) values (1, 'E', '%1', '%1')")
            .arg(previousMonthEnd.toString(Qt::ISODate)));
    onOrder([&](Detail& detail) {
        messages.queueModal([&](QWidget& window) {
            auto& dialog = dynamic_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar&>(window);
            dialog.show();
            // The dialog proposes today, which need not be a month end, so the test picks each day
            // itself.
            EXPECT_EQ(dialog.edtDataEncerramento->date(), QDate::currentDate());
            dialog.rbEmElaboracao->setChecked(true);
            // Each attempt needs its own Yes, because the dialog asks before it checks the day.
            const auto endOn = [&](const QDate& day) {
                dialog.edtDataEncerramento->setDate(day);
                messages.queueAnswer(Answer::Yes);
                dialog.btnEncerrar->click();
            };
            endOn(thisMonthEnd.addDays(-1));
            EXPECT_EQ(boxes().last(), QStringLiteral("Atenção! Somente é permitido informar o último dia do mês, para "
                                                     "encerramento em Elaboração!"));
            // This day is not a month end either, yet the box names the earlier partial ending, so
            // that check comes before the month end check.
            endOn(previousMonthEnd.addDays(-1));
            EXPECT_EQ(boxes().last(), QStringLiteral("Atenção! A Data do encerramento não pode ser menor que a último "
                                                     "encerramento parcial!"));
            // The accepted one: it joins the previous month's row in the grid and stays unclosed,
            // which blocks the attempt after it.
            endOn(thisMonthEnd);
            EXPECT_EQ(dialog.Q_Encerramento->recordCount(), 2);
            endOn(nextMonthEnd);
            EXPECT_EQ(boxes().last(), QStringLiteral("Operação não permitida! O encerramento anterior não esta fechado."));
            // Closing the rows takes away the reason for the last refusal.
            run("update valto_pcp.tabela_pcp_encerramento set data_fechamento = valto.sysdate()");
            endOn(nextMonthEnd);
            EXPECT_EQ(boxes().last(), QStringLiteral("Atenção! Encerramento já informado para esse mês!"));
            // Reopens this month's row only: date_trunc gives the first of the month, and the
            // previous month's ending lies before it.
            run("update valto_pcp.tabela_pcp_encerramento set data_fechamento = null"
                " where data_encerramento >= date_trunc('month', valto.sysdate())");

            // Only the newest row goes, with the weighings tied to it untied.
            dialog.Q_Encerramento->last();
            // The grid lists the newest ending first, so the last row is the previous month's,
            // which has a later ending after it and must stay.
            messages.queueAnswer(Answer::Yes);
            dialog.btnExcluir->click();
            EXPECT_EQ(boxes().last(), QStringLiteral("Atenção! Já possui um encerramento posterior!"));
            dialog.Q_Encerramento->first();
            messages.queueAnswer(Answer::Yes);
            dialog.btnExcluir->click();
            EXPECT_EQ(dialog.Q_Encerramento->recordCount(), 1);
            return 0;
        });
        detail.b_EncerrarFechamento->click();
    });
    EXPECT_EQ(stored("select string_agg(tipo_encerramento || data_encerramento::date, ' ')"
                     " from valto_pcp.tabela_pcp_encerramento"),
              QStringLiteral("E%1").arg(previousMonthEnd.toString(Qt::ISODate)));
}

// Recording or deleting a partial ending needs the right to end orders, as
// the final ending does.
TEST_F(ProductionEnding, WithoutTheEndingRightNoPartialEndingIsRecordedOrDeleted)
{
    run("update valto_pcp.linha_producao set permite_fechar_op_elaboracao = 1");
    run("update valto_rh.funcionario set encerrar_ordem_producao = 0");
    const QDate firstOfMonth(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // Each action gets the existing row in the state it needs to get as far as the check of the
    // right: closed for recording, since an unclosed row blocks a new ending, and unclosed for
    // deleting.
    const struct {
        const char* action;
        const char* closed; // the closing of the existing ending row, SQL
    } cases[] = {{"record", "valto.sysdate()"}, {"delete", "null"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        run("delete from valto_pcp.tabela_pcp_encerramento");
        // The closing goes in without quotes because it is an SQL expression or null, not a text.
        run(QStringLiteral("insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp, tipo_encerramento,"
                           " data_encerramento, data_fechamento) values (1, 'E', '%1', %2)")
                .arg(firstOfMonth.addDays(-1).toString(Qt::ISODate), QLatin1String(c.closed)));
        const QString before = everything();
        onOrder([&](Detail& detail) {
            messages.queueModal([&](QWidget& window) {
                auto& dialog = dynamic_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar&>(window);
                dialog.show();
                // The question still comes first; the missing right is reported only after the
                // Yes.
                messages.queueAnswer(Answer::Yes);
                if (QLatin1String(c.action) == QLatin1String("record")) {
                    dialog.rbEmElaboracao->setChecked(true);
                    dialog.edtDataEncerramento->setDate(firstOfMonth.addMonths(1).addDays(-1));
                    dialog.btnEncerrar->click();
                } else {
                    dialog.btnExcluir->click();
                }
                EXPECT_EQ(boxes().last(), QStringLiteral("Não é possivel Encerrar/Reativar esta Ordem de Produção! "
                                                         "Funcionário sem permissão, verifique o Cadastro do "
                                                         "Funcionário."));
                return 0;
            });
            detail.b_EncerrarFechamento->click();
        });
        EXPECT_EQ(everything(), before);
    }
}

// The day an order ends on is stored at its midnight whatever the
// workstation's zone, also where daylight saving skips that midnight.
TEST_F(ProductionEnding, EndingDaysAreStoredAtMidnightInEveryWorkstationZone)
{
    pcp::db::Session& session = dataModule.Database1();
    for (const char* zone : pcp::test::workstationZones) {
        // Named, so that the object lives through both days below and is destroyed before the one
        // for the next zone is built.
        const pcp::test::WorkstationZone workstation(zone);
        // On the first day the clocks in Chile jumped from 00:00 to 01:00, on the second those in
        // southern Brazil, so a local midnight does not exist there on that day.
        for (const QDate& day : {QDate(2024, 9, 8), QDate(2018, 11, 4)}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(zone), day.toString(Qt::ISODate)).toStdString());
            // Leaves a single ending row per round, so that the join below yields one line.
            run("delete from valto_pcp.tabela_pcp_encerramento");
            run("update valto_pcp.tabela_pcp set situacao = 'A', data_encerramento = null");
            // The facts are read after the reset above, so they describe a running order in each
            // round.
            pcp::order::storeEnding(session, pcp::order::EndingAction::End, pcp::order::readEndingFacts(session, 1),
                                    day);
            pcp::order::recordPartialEnding(session, 1, QLatin1Char('F'), day);
            // Puts the order's own ending date and that of the ending row side by side as text;
            // one argument fills both places of the expected string.
            EXPECT_EQ(stored("select concat_ws(' / ', t.data_encerramento, e.data_encerramento)"
                             "  from valto_pcp.tabela_pcp t join valto_pcp.tabela_pcp_encerramento e using (id_tabela_pcp)"),
                      QStringLiteral("%1 00:00:00 / %1 00:00:00").arg(day.toString(Qt::ISODate)));
        }
    }
}

TEST_F(ProductionEnding, ARefusedFinalEndingFromTheDialogLeavesNoFinalRow)
{
    run("update valto_pcp.linha_producao set permite_fechar_op_elaboracao = 1");
    onOrder([&](Detail& detail) {
        messages.queueModal([&](QWidget& window) {
            auto& dialog = dynamic_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar&>(window);
            dialog.show();
            // Changes the status while the dialog is already open, so the refusal has to come from
            // a check made at the click.
            run("update valto_pcp.tabela_pcp set situacao = 'W'");
            messages.queueAnswer(Answer::Yes);
            dialog.btnEncerrar->click();
            EXPECT_EQ(boxes().last(), QStringLiteral("Não é possivel Encerrar/Reativar esta Ordem de Produção!\n"
                                                     "O.P 1 aguardando aprovação!"));
            run("update valto_pcp.tabela_pcp set situacao = 'A'");
            messages.queueAnswer(Answer::Yes);
            // The same dialog is used again after the refusal. One row afterwards shows that the
            // first attempt left none, and its type F that the dialog records a final ending when
            // neither the kind nor the day is touched.
            dialog.btnEncerrar->click();
            EXPECT_EQ(dialog.Q_Encerramento->recordCount(), 1);
            return 0;
        });
        detail.b_EncerrarFechamento->click();
    });
    EXPECT_EQ(stored("select string_agg(tipo_encerramento, '') from valto_pcp.tabela_pcp_encerramento"),
              QStringLiteral("F"));
    // The final ending of the dialog also ends the order itself, not just its list of endings.
    EXPECT_EQ(stored("select situacao from valto_pcp.tabela_pcp"), QStringLiteral("C"));
}

TEST_F(ProductionEnding, AFailingStatementOrALostConnectionLeavesEveryTableAsItWas)
{
    addYields();
    // The writes in which an ending or a reactivation is made to fail, one per round: four for the
    // ending and three for the reactivation. Failing at a later write shows whether the earlier
    // ones are taken back.
    const struct {
        const char* table;
        const char* event;
        bool reactivating;
    } statements[] = {{"tabela_pcp", "update", false},           {"item_tabela_pcp", "update", false},
                      {"historico_horas_tabela_pcp", "update", false}, {"tabela_pcp_rendimento", "insert", false},
                      {"tabela_pcp_rendimento", "delete", true},  {"item_tabela_pcp", "update", true},
                      {"tabela_pcp", "update", true}};
    // Each write fails in two ways: first the statement raises an error, then the connection is
    // lost.
    for (const bool kill : {false, true}) {
        for (const auto& statement : statements) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                             .arg(QLatin1String(statement.table), QLatin1String(statement.event),
                                  QLatin1String(statement.reactivating ? "reactivating" : "ending"),
                                  QLatin1String(kill ? "killed" : "raised"))
                             .toStdString());
            // A reactivation needs an ended order, and a yield row so that its delete has
            // something to remove.
            if (statement.reactivating) {
                run("update valto_pcp.tabela_pcp set situacao = 'C', data_encerramento = valto.sysdate()::date");
                run("insert into valto_pcp.tabela_pcp_rendimento (id_tabela_pcp, sequencial_produto, peso)"
                    " values (1, 2, 1)");
            }
            // Taken after the preparation and before the failure is armed, so it is the state the
            // order must fall back to.
            const QString before = everything();
            failures.failOn(statement.table, statement.event, kill);
            onOrder([&](Detail& detail) {
                if (!statement.reactivating)
                    queueEnding();
                detail.b_EncerrarFechamento->click();
            });
            ASSERT_FALSE(errors.isEmpty()) << "the failure reaches the error dialog";
            // Emptied so that the error of this round cannot satisfy the check of the next.
            errors.clear();
            // The failure is lifted before the tables are read and the screen is used again.
            failures.stopFailing(statement.table, kill);
            EXPECT_EQ(everything(), before);
            // The screen still works.
            onOrder([&](Detail& detail) {
                if (!statement.reactivating)
                    queueEnding();
                detail.b_EncerrarFechamento->click();
            });
            // The second attempt has to succeed from the restored state, which shows that no
            // half-open work or dead connection is left behind.
            EXPECT_EQ(stored("select situacao from valto_pcp.tabela_pcp"),
                      QLatin1String(statement.reactivating ? "A" : "C"));
            // Puts the order back for the next round, since the successful attempt changed it: the
            // item runs again, the yields go, the period a reactivation opened is removed and the
            // remaining one gets its status S back.
            run("update valto_pcp.tabela_pcp set situacao = 'A', data_encerramento = null");
            run("update valto_pcp.item_tabela_pcp set situacao = 'A'");
            run("delete from valto_pcp.tabela_pcp_rendimento");
            run("delete from valto_pcp.historico_horas_tabela_pcp where data_fim is null");
            run("update valto_pcp.historico_horas_tabela_pcp set situacao = 'S'");
        }
    }
}

TEST_F(ProductionEnding, AFailingPartialEndingOrDeletionLeavesTheEndingRowsInputsAndWeighingsAsTheyWere)
{
    run("update valto_pcp.linha_producao set permite_fechar_op_elaboracao = 1");
    run("insert into valto_mat.material (codigo_material, nome, codigo_unidade_medida) values (1, 'Sal', 'KG')");
    run("insert into valto_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa) values (1, 1, 1)");
    // Dated long before the ending, so that a partial ending has a weighing to tie to itself;
    // without one its update of pesagem_desossa would touch no row.
    run("insert into valto_pec.pesagem_desossa (id_ordem_producao, peso, data_movimento) values (1, 5, '2000-01-01')");
    const QDate monthEnd = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1).addMonths(1).addDays(-1);
    // Ending rows, inputs and weighings in one text. Before a deletion it reads 'Eyyyy-mm-dd | A9
    // M9 | 9', with 9 the ending that the inputs and the weighing point to. Before a recording it
    // is '- | - | -', the last dash being a weighing tied to no ending.
    const auto rows = [&] {
        return stored("select coalesce((select string_agg(tipo_encerramento || data_encerramento::date, ' ')"
                      "  from valto_pcp.tabela_pcp_encerramento), '-') || ' | '"
                      " || coalesce((select string_agg(origem || coalesce(id_tabela_pcp_encerramento::text, '-'), ' '"
                      "  order by origem) from valto_pcp.item_tabela_pcp_insumo), '-') || ' | '"
                      " || coalesce((select string_agg(coalesce(id_tabela_pcp_encerramento::text, '-'), ' ')"
                      "  from valto_pec.pesagem_desossa), '-')");
    };
    const struct {
        const char* table;
        const char* event;
        bool deleting;
    } statements[] = {{"tabela_pcp_encerramento", "insert", false}, {"valto_pec.pesagem_desossa", "update", false},
                      {"item_tabela_pcp_insumo", "delete", true},   {"item_tabela_pcp_insumo", "update", true},
                      {"valto_pec.pesagem_desossa", "update", true}, {"tabela_pcp_encerramento", "delete", true}};
    for (const bool kill : {false, true}) {
        for (const auto& statement : statements) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(statement.table), QLatin1String(statement.event),
                                                        QLatin1String(kill ? "killed" : "raised"))
                             .toStdString());
            // Inputs and weighings may point to an ending, so they are cleared before the ending
            // rows are deleted.
            run("delete from valto_pcp.item_tabela_pcp_insumo");
            run("update valto_pec.pesagem_desossa set id_tabela_pcp_encerramento = null");
            run("delete from valto_pcp.tabela_pcp_encerramento");
            if (statement.deleting) {
                // The id is fixed at 9 so that the weighing and the inputs below can refer to it.
                run(QStringLiteral("insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento,"
                                   " id_tabela_pcp, tipo_encerramento, data_encerramento) values (9, 1, 'E', '%1')")
                        .arg(monthEnd.toString(Qt::ISODate)));
                run("update valto_pec.pesagem_desossa set id_tabela_pcp_encerramento = 9");
                // One input of each origin, because deleting an ending both deletes inputs and
                // updates them, and each statement needs a row to fail on.
                run("insert into valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, codigo_material, origem,"
                    " id_tabela_pcp_encerramento) values (1, 1, 'A', 9), (1, 1, 'M', 9)");
            }
            const QString before = rows();
            // The same clicks serve both attempts, first with the failure armed and then without
            // it.
            const auto act = [&](bool failing) {
                onOrder([&](Detail& detail) {
                    messages.queueModal([&](QWidget& window) {
                        auto& dialog = dynamic_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar&>(window);
                        dialog.show();
                        // Armed only once the dialog is open, so that the failure hits the
                        // recording or deletion and not the way there.
                        if (failing)
                            failures.failOn(statement.table, statement.event, kill);
                        messages.queueAnswer(Answer::Yes);
                        if (statement.deleting) {
                            dialog.btnExcluir->click();
                        } else {
                            dialog.rbEmElaboracao->setChecked(true);
                            dialog.edtDataEncerramento->setDate(monthEnd);
                            dialog.btnEncerrar->click();
                        }
                        return 0;
                    });
                    detail.b_EncerrarFechamento->click();
                });
            };
            act(true);
            ASSERT_FALSE(errors.isEmpty()) << "the failure reaches the error dialog";
            errors.clear();
            failures.stopFailing(statement.table, kill);
            EXPECT_EQ(rows(), before);
            // Starts from the state just compared, so a changed text can only come from this
            // attempt.
            act(false);
            EXPECT_NE(rows(), before) << "the screen still works";
        }
    }
}

TEST_F(ProductionEnding, ConsumoInsumosRefusesOrdersNotEndedOrClosed)
{
    // The cases build on one another. The second gives the order an ending and a closing date; the
    // third takes both away and allows partial endings on the line, where the order still counts
    // as not ended because it has no ending row.
    const struct {
        const char* setUp;
        const char* message;
    } cases[] = {
        {"update valto_pcp.tabela_pcp set situacao = 'A'",
         "Atenção! A Ordem de Produção >> 1 << ainda não foi Encerrada!"},
        {"update valto_pcp.tabela_pcp set data_encerramento = valto.sysdate(), data_fechamento = valto.sysdate()",
         "Operação não permitida! A Ordem de Produção >> 1 << está fechada."},
        {"update valto_pcp.linha_producao set permite_fechar_op_elaboracao = 1;"
         "update valto_pcp.tabela_pcp set data_encerramento = null, data_fechamento = null",
         "Atenção! A Ordem de Produção >> 1 << ainda nao foi encerrada."},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.message);
        // A case may hold several statements, which are split at the semicolon and run one by one.
        for (const QString& sql : QString::fromUtf8(refused.setUp).split(QLatin1Char(';')))
            run(sql);
        onOrder([&](Detail& detail) { detail.SpeedButton2->click(); });
        EXPECT_EQ(boxes().last(), QString::fromUtf8(refused.message));
    }
    // A partial ending is enough to open the consumption on such a line; the order's own ending
    // date is still null.
    run("insert into valto_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento,"
        " data_encerramento) values (5, 1, 'E', '2026-03-31')");
    // Only the lines that control their inputs book a consumption.
    run("update valto_pcp.linha_producao set ativa = 1, controlar_insumo = 1");
    onOrder([&](Detail& detail) {
        // Filled by the callback and compared after the click, so if the window never opens the
        // list stays empty and the test fails.
        QList<qint64> shown;
        messages.queueModal([&](QWidget& window) {
            auto& consumption = dynamic_cast<pcp::consumption::TF_ConsumoInsumosOrdemProducaoDetalhe&>(window);
            shown = {consumption.Q_Insumos->param(QStringLiteral("ID_TABELA_PCP")).toLongLong(),
                     consumption.Q_Insumos->param(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")).toLongLong()};
            return 0;
        });
        detail.SpeedButton2->click();
        EXPECT_EQ(shown, (QList<qint64>{1, 5})) << "the consumption of the order's newest ending row";
    });
}

} // namespace
