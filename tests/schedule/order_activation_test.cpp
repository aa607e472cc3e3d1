#include "order_workflow_fixture.h"

#include "schedule/TF_ControleProducaoMotivo.h"

#include <QComboBox>

using pcp::schedule::TF_ControleProducaoMotivo;
using pcp::schedule::TF_ProgramacaoOrdemProducao;
using BoxKind = ScriptedMessageService::BoxKind;

namespace {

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
        rows.sort();
        return rows.join(QLatin1Char(' '));
    }

    int reasonsAsked() const
    {
        return int(std::count_if(messages.shown().begin(), messages.shown().end(), [](const auto& box) {
            return box.text == QLatin1String("F_ControleProducaoMotivo");
        }));
    }
};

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
    EXPECT_EQ(activity(), QStringLiteral("1:00:%1 2:00:%1 3:00:%1").arg(stopped));
    EXPECT_EQ(shown(screen), QStringLiteral("1:00:Desativada 2:00:Desativada 3:00:Desativada"));
}

TEST_F(OrderActivation, RefusalsLeaveEveryBoxAsStored)
{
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
            clickCell(screen, 1, "SELECIONADO");
            clickCell(screen, 1, "ATIVA_SAIDA");
            EXPECT_EQ(activity(), before) << "the screen still starts and stops the exit";
            EXPECT_NE(stored("select count(*) from valto_pcp.historico_horas_tabela_pcp"), QStringLiteral("1"));
        }
    }
}

} // namespace
