/*
 * Drives the consumption search screen, and the schedule screen that opens the same consumption
 * screen, against database rows laid out relative to the server's current day. SetUp adds orders
 * that differ in line, company, ending or finishing; the tests then press the real buttons and
 * compare the rows found or the messages recorded. The expected strings therefore depend on SetUp:
 * moving an order's ending date or line changes the results of several tests.
 */
#include "consumption_fixture.h"

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "framework/DBLookupComboBox.h"

#include <QCheckBox>
#include <QDateEdit>

namespace {

using pcp::db::Dataset;

// The rows of the search as "order/ending".
QString rowsOf(Dataset& orders)
{
    QStringList rows;
    for (int row = 0; row < orders.recordCount(); ++row) {
        // An order without an ending record has a null here and is printed bare, so order 1 gives
        // "1" while record 31 of order 3 gives "3/31".
        const QVariant ending = orders.valueAt(row, orders.fieldByName(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")).index());
        rows << orders.valueAt(row, orders.fieldByName(QStringLiteral("ID_TABELA_PCP")).index()).toString()
                    + (ending.isNull() ? QString() : QLatin1Char('/') + ending.toString());
    }
    return rows.join(u' ');
}

class ConsumptionSearch : public Consumption {
protected:
    void SetUp() override
    {
        Consumption::SetUp();
        // 1 ended today (line 10); 2 finished, ended yesterday at the last second; 3 in stages,
        // one record today and one long ago (both listed); 4 ended long ago; 5 not ended; 6 of
        // a line not the login's; 7 of company 2; 8 finished long ago with a record of today.
        addOrder(2, 10, "valto.sysdate()::date - 1 + time '23:59:59'");
        // Order 2 is finished today but ended yesterday, so a period of yesterday alone finds it
        // only if the search goes by the ending date, and at 23:59:59 only if the last day counts
        // in full.
        run("update valto_pcp.tabela_pcp set data_finalizacao_consumo = valto.sysdate()::date,"
            " usuario_finalizacao_consumo = 'CUSTOS' where id_tabela_pcp = 2");
        // The order's own ending stays null. Record 32 of today is what brings the order, with its
        // old record 31 too, into a period that ends today.
        addOrder(3, 20, "null");
        addEnding(31, 3, "E", "valto.sysdate()::date - 30");
        addEnding(32, 3, "F", "valto.sysdate()::date + time '08:00'");
        addOrder(4, 10, "valto.sysdate()::date - 30");
        addOrder(5, 10, "null");
        addOrder(6, 30, "valto.sysdate()::date");
        addOrder(7, 40, "valto.sysdate()::date");
        addOrder(8, 20, "valto.sysdate()::date - 40");
        run("update valto_pcp.tabela_pcp set data_finalizacao_consumo = valto.sysdate()::date - 39,"
            " usuario_finalizacao_consumo = 'CUSTOS' where id_tabela_pcp = 8");
        // Order 8 itself ended 40 days ago, so in a short period this record alone makes it
        // appear.
        addEnding(81, 8, "F", "valto.sysdate()::date");
    }

    // Takes the day from the database's valto.sysdate() rather than the test machine's clock, so
    // the dates typed agree with the rows, which are stored relative to that same function.
    QDate serverToday() const { return QDate::fromString(stored("select valto.sysdate()::date"), Qt::ISODate); }
};

TEST_F(ConsumptionSearch, ListsThePendingAndFinishedPartsOfOrdersEndedInThePeriodOnePerEndingRecord)
{
    Search search;
    search.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&search));
    EXPECT_EQ(search.cmbLinha->keyValue().toInt(), 10) << "the first line, today as the period";
    EXPECT_EQ(search.edtPeriodoIni->date(), serverToday());
    search.cmbLinha->setKeyValue(0);
    search.edtPeriodoIni->setDate(serverToday().addDays(-1));
    // With the start fixed at yesterday, endDay 0 covers two days and endDay -1 yesterday alone.
    // The last case then leaves just order 2: order 1 and records 32 and 81 fall on today and drop
    // out.
    const struct {
        bool pending, finished;
        int endDay; // from today
        const char* rows;
    } cases[] = {{true, false, 0, "1 3/31 3/32"},
                 {false, true, 0, "2 8/81"},
                 {true, true, 0, "1 2 3/31 3/32 8/81"},
                 {true, true, -1, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        search.edtPeriodoFin->setDate(serverToday().addDays(c.endDay));
        search.cbxPendente->setChecked(c.pending);
        search.cbxFinalizado->setChecked(c.finished);
        search.B_Executar->click();
        EXPECT_EQ(rowsOf(*search.Q_OrdemProducao), QLatin1String(c.rows));
    }
    // The last case left the end at yesterday, where order 3 is not listed; both situations are
    // still ticked.
    search.edtPeriodoFin->setDate(serverToday());
    search.B_Executar->click();
    ASSERT_TRUE(search.Q_OrdemProducao->locate({QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")}, {31}));
    EXPECT_EQ(search.orderValue("DESCRICAO_ELABORACAO").toString(), QString::fromUtf8("Produção em Elaboração"));
    EXPECT_EQ(search.orderValue("DATA_ENCERRAMENTO").toDateTime().date(), serverToday().addDays(-30));
    ASSERT_TRUE(search.Q_OrdemProducao->locate({QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")}, {32}));
    EXPECT_EQ(search.orderValue("DESCRICAO_ELABORACAO").toString(), QString::fromUtf8("Produçao Finalizada"));
    EXPECT_EQ(search.orderValue("PROCESSO").toString(), QStringLiteral("Industrializado"));
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'\n').toStdString();
}

TEST_F(ConsumptionSearch, AllLinesAreTheLinesOfferedToTheLogin)
{
    Search search;
    search.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&search));
    QStringList lines;
    for (int row = 0; row < search.Q_Linha->recordCount(); ++row)
        lines << search.Q_Linha->valueAt(row, 2).toString();
    EXPECT_EQ(lines, QStringList({QStringLiteral("Linha 10"), QStringLiteral("Linha 20"), QStringLiteral("< Todas > ")}));
    search.cmbLinha->setKeyValue(0);
    // Sixty days back reach order 4 as well, and also order 8's own ending of 40 days ago, yet
    // order 8 still yields one row, 8/81. Order 5, with no ending, stays out.
    search.edtPeriodoIni->setDate(serverToday().addDays(-60));
    search.B_Executar->click();
    EXPECT_EQ(rowsOf(*search.Q_OrdemProducao), QStringLiteral("1 2 3/31 3/32 4 8/81"));
}

TEST_F(ConsumptionSearch, RefusesAnIncompletePeriodAndNoSituation)
{
    Search search;
    search.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&search));
    const QDate today = serverToday();
    // The minimum date counts as an empty edit. In the second case the end is also before the
    // start, yet the message about an incomplete period is expected, so that check has to come
    // before the one on the order of the dates.
    const struct {
        QDate start, end;
        bool situation;
        const char* message;
    } cases[] = {{search.edtPeriodoIni->minimumDate(), today, true,
                  "O período de encerramento deve ser informado corretamente!"},
                 {today, search.edtPeriodoFin->minimumDate(), true,
                  "O período de encerramento deve ser informado corretamente!"},
                 {today, today.addDays(-1), true, "A data final deve ser maior que a data inicial!"},
                 {today, today, false, "É Necessário Informar uma Situação!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        search.edtPeriodoIni->setDate(c.start);
        search.edtPeriodoFin->setDate(c.end);
        search.cbxPendente->setChecked(c.situation);
        search.cbxFinalizado->setChecked(c.situation);
        search.B_Executar->click();
        EXPECT_EQ(boxes().last(), QString::fromUtf8(c.message));
        search.edtPeriodoIni->setDate(today);
        search.edtPeriodoFin->setDate(today);
        search.cbxPendente->setChecked(true);
    }
}

TEST_F(ConsumptionSearch, AnOrderTheSearchDoesNotListIsRefusedInsteadOfBookingAnother)
{
    // Order 6 is ended today, but its line is not the login's: the search
    // stands on line 10, whose order 1 must not be booked in its place.
    pcp::module::runGuarded([] { pcp::consumption::ExibeConsumoDaOrdem(6); });
    EXPECT_EQ(boxes(), QStringList{QString::fromUtf8("Atenção! A Ordem de Produção >> 6 << não está entre as ordens "
                                                     "encerradas das linhas permitidas ao usuário.")});
}

TEST_F(ConsumptionSearch, TheScheduleBooksTheCurrentOrderAloneAndOnlyOnceEndedAndNotClosed)
{
    run("update valto_pcp.tabela_pcp set data_programacao = valto.sysdate()::date");
    // Order 4 has ended, so being closed is the one reason left to refuse it.
    run("update valto_pcp.tabela_pcp set data_fechamento = valto.sysdate() where id_tabela_pcp = 4");
    using List = pcp::schedule::TF_ProgramacaoOrdemProducao;
    // The field order is the current row and ticked the rows with a check mark. Two ticks are
    // refused, but with only order 2 ticked and the list on order 1, order 1 is the one booked.
    const struct {
        int line;
        int order;
        QList<int> ticked;
        const char* message; // null: the consumption screen opens
    } cases[] = {
        {10, 1, {1, 2}, "Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!"},
        {10, 5, {}, "Atenção! A Ordem de Produção >> 5 << ainda não foi Encerrada!"},
        {10, 4, {}, "Operação não permitida! A Ordem de Produção >> 4 << está fechada."},
        {20, 8, {}, nullptr},
        {10, 1, {2}, nullptr},
    };
    run("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
        " descricao, prioridade, origem, operacao, situacao, liberado, data_encerramento)"
        " values (9, 1, 20, valto.sysdate()::date, 'Ordem 9', 9, 'I', 'P', 'A', 1, valto.sysdate())");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        List list;
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        list.DBLookupComboBox1->setKeyValue(c.line);
        list.B_LocalizaClick();
        for (const int ticked : c.ticked) {
            ASSERT_TRUE(list.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")},
                                               {0, ticked}));
            pcp::framework::DatasetGridModel& model = list.cxGrid2DBBandedTableView1->model();
            ASSERT_TRUE(model.toggleCheck(
                model.indexOfRow(list.MainTable->recNo() - 1, model.modelColumnOf(QStringLiteral("SELECIONADO")))));
        }
        // Ticking moved the list to other rows, so the order under test is made current last.
        ASSERT_TRUE(list.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, c.order}));
        const qsizetype shownBefore = messages.shown().size();
        int shownOrder = 0;
        // The handler has to be queued before the click, because the modal screen opens and closes
        // within it. It reads the order from the query's parameter to show which one was really
        // opened.
        if (!c.message)
            messages.queueModal([&](QWidget& window) {
                auto& detail = dynamic_cast<Detail&>(window);
                shownOrder = detail.Q_Insumos->param(QStringLiteral("ID_TABELA_PCP")).toInt();
                return 0;
            });
        list.B_Insumos->click();
        const QList<ScriptedMessageService::ShownBox> shown = messages.shown().mid(shownBefore);
        // An opened screen is recorded like a message box, so one entry is expected in both
        // outcomes.
        ASSERT_EQ(shown.size(), 1);
        if (c.message)
            EXPECT_EQ(shown.front().text, QString::fromUtf8(c.message));
        else
            EXPECT_EQ(shownOrder, c.order);
        EXPECT_EQ(list.MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value().toInt(), c.order);
    }
    // A line ending in stages needs an ending record, even of an ended order.
    List list;
    list.show();
    list.DBLookupComboBox1->setKeyValue(20);
    list.B_LocalizaClick();
    ASSERT_TRUE(list.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, 9}));
    list.B_Insumos->click();
    EXPECT_EQ(boxes().last(), QStringLiteral("Atenção! A Ordem de Produção >> 9 << ainda nao foi encerrada."));
}

} // namespace
