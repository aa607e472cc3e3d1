// Ending ticked orders of 20 items each from the schedule list (question,
// ending-day dialog and reload included): 50 orders against one, on a list
// that also shows 100 orders left unticked. Prints the time per order of
// both and the statements sent per order.

#include "ratio_reporter.h"
#include "statement_trace.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "module/TDataModule_Library.h"

#include "db/dataset.h"
#include "db/session.h"
#include "scripted_message_service.h"
#include "test_application.h"
#include "test_database.h"

#include <QToolButton>
#include <cstdio>

namespace {

// The ticked orders are the first of the listed ones, so this can't exceed `listed`; 150 listed
// less 50 ticked leaves 100 unticked.
constexpr int tickedMost = 50;
constexpr int listed = 150;
constexpr int itemsPerOrder = 20;

struct Plant {
    pcp::test::TestDatabase db;

    Plant()
    {
        const pcp::test::CheckConnection c(db);
        c.exec(QStringLiteral("insert into valto_fis.empresa (codigo_empresa, razao_social) values (1, 'Empresa 1')"));
        c.exec(QStringLiteral("insert into valto.usuario_empresa values (valto.usuario(), 1)"));
        c.exec(QStringLiteral("insert into valto_pcp.parametros (codigo_empresa, finaliza_ordem_automatico,"
                               " usa_ordem_producao_generica) values (1, 1, 0)"));
        c.exec(QStringLiteral("insert into valto_rh.funcionario values (1, 'Planejador', valto.usuario(), 1)"));
        c.exec(QStringLiteral("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao)"
                               " values (1, 'P1', 'Produto 1')"));
        c.exec(QStringLiteral("insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao,"
                               " tipo_processo) values (10, 1, 'Linha', 'I')"));
        c.exec(QStringLiteral("insert into valto_pcp.usuario_linha_producao values (10, valto.usuario())"));
        c.exec(QStringLiteral("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao,"
                               " data_programacao, descricao, prioridade, origem, liberado)"
                               " select g, 1, 10, valto.sysdate()::date, 'Ordem ' || g, g, 'I', 1"
                               " from generate_series(1, %1) g")
                    .arg(listed));
        // Joining the two series without a condition gives every order its 20 items, 150 x 20 =
        // 3,000 rows.
        c.exec(QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa,"
                               " sequencial_produto) select g, 1, 1 from generate_series(1, %1) g,"
                               " generate_series(1, %2) i")
                    .arg(listed)
                    .arg(itemsPerOrder));
        c.exec(QStringLiteral("insert into valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao)"
                               " select g, 'E' from generate_series(1, %1) g")
                    .arg(listed));
    }

    // Puts every order, item and history row back to its open state, ticked or not, so that each
    // run ends the same orders from the same start.
    void reset()
    {
        const pcp::test::CheckConnection c(db);
        c.exec(QStringLiteral("update valto_pcp.tabela_pcp set situacao = 'A', data_encerramento = null"));
        c.exec(QStringLiteral("update valto_pcp.item_tabela_pcp set situacao = 'A'"));
        c.exec(QStringLiteral("update valto_pcp.historico_horas_tabela_pcp"
                               " set data_fim = null, usuario_fim = null, situacao = 'E'"));
    }
};

Plant& plant()
{
    static Plant created;
    return created;
}

// Its constructor calls plant(), so the plant is complete before the screen is. Statics are
// destroyed in reverse, and the screen therefore goes before the database it uses.
struct Screen {
    pcp::module::TDataModule_Library dataModule{QString()};
    ScriptedMessageService messages;
    // Held by pointer so that it can be created in the constructor's body, after the application
    // exists and the session is bound.
    std::unique_ptr<pcp::schedule::TF_ProgramacaoOrdemProducao> list;

    Screen()
    {
        pcp::test::ensureApplication();
        dataModule.bindHostSession(plant().db.connection());
        list = std::make_unique<pcp::schedule::TF_ProgramacaoOrdemProducao>();
        list->show();
    }

    // Reloads the list with the first `count` orders ticked, the answers queued.
    void prepare(int count)
    {
        // The reset comes before the reload, so the list reads the orders as open again.
        plant().reset();
        list->B_Localiza->click();
        pcp::db::Dataset& rows = *list->MainTable;
        // Ticks orders 1 to `count` through the dataset, posting each row as a tick on the screen
        // would.
        for (int id = 1; id <= count; ++id) {
            rows.locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, id});
            rows.edit();
            rows.fieldByName(QStringLiteral("SELECIONADO")).setValue(1);
            rows.post();
        }
        // Both replies have to be waiting before end() is called: Yes for the question, then a
        // handler that clicks a button of the ending-day dialog. They serve one ending, so each
        // prepare() is paired with one end().
        messages.queueAnswer(pcp::module::MessageService::Answer::Yes);
        messages.queueModal([](QWidget& window) {
            dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalheEncerramento&>(window).B_Sair->click();
            return 0;
        });
    }

    void end() { list->B_EncerrarClick(); }
};

Screen& screen()
{
    static Screen created;
    return created;
}

void endTicked(benchmark::State& state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        // Resetting, reloading and ticking aren't timed. The first call to screen() also falls in
        // this pause, so building the plant and the window isn't timed either.
        state.PauseTiming();
        screen().prepare(count);
        state.ResumeTiming();
        screen().end();
    }
    // Checks the last iteration, whose result stays in the database until the next prepare(). The
    // reset set every order to 'A', so exactly `count` orders must now be 'C'.
    const QString ended = pcp::test::CheckConnection(plant().db).scalar(
        QStringLiteral("select count(*) from valto_pcp.tabela_pcp where situacao = 'C'"));
    if (ended != QString::number(count))
        state.SkipWithError("not every ticked order ended");
}

// Statements the client sent while ending `count` ticked orders.
int statementsSent(int count)
{
    // Preparation stays outside the trace, so only the statements of the ending are counted.
    screen().prepare(count);
    return statementsSentDuring(screen().dataModule.Database1().handle(), [] { screen().end(); });
}

class EndingReporter : public RatioReporter {
public:
    void Finalize() override
    {
        RatioReporter::Finalize();
        // The names carry the argument and the suffix that UseRealTime adds. With 40 ms for one
        // order and 1,500 ms for 50, the time per order is 30 ms and the ratio 0.75x.
        const double one = realTimes_["end_ticked/1/real_time"];
        const double many = realTimes_[QStringLiteral("end_ticked/%1/real_time").arg(tickedMost).toStdString()];
        std::printf("time per order: %.2f ms alone, %.2f ms of %d; ratio %.2fx (goal: at most 1.2x)\n", one,
                    many / tickedMost, tickedMost, many / tickedMost / one);
        // The benchmarks have finished by now, so tracing these two extra endings doesn't affect
        // their times.
        const int sentOne = statementsSent(1);
        const int sentMany = statementsSent(tickedMost);
        // Subtracting the single order removes what an ending sends regardless of size. For
        // example, 30 statements for 1 order and 128 for 50 give (128 - 30) / 49 = 2.0 per further
        // order.
        std::printf("statements sent: %d for 1 order, %d for %d orders (%.1f per order beyond the first; "
                    "%d items per order, %d orders listed)\n",
                    sentOne, sentMany, tickedMost, double(sentMany - sentOne) / (tickedMost - 1), itemsPerOrder, listed);
    }
};

} // namespace

BENCHMARK(endTicked)->Name("end_ticked")->Arg(1)->Arg(tickedMost)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    EndingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
