// Releasing 100 selected orders from the schedule list, permission dialog and
// reload included, against raw libpq sending the same updates and log inserts
// in one transaction.

#include "ratio_reporter.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"
#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "module/TDataModule_Library.h"

#include "db/dataset.h"
#include "db/session.h"
#include "scripted_message_service.h"
#include "statement_trace.h"
#include "test_application.h"
#include "test_database.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// Compares two ways of releasing the same orders in the same test database. The raw benchmark
// sends an update and a log insert per order between BEGIN and COMMIT, while the other drives the
// schedule screen and answers its dialogs from a script. Both work on the single plant() and put
// it back to the unreleased state before each iteration with the timer paused. The screen
// benchmark ends with one extra, untimed release that counts statements and checks the outcome.
constexpr int orderCount = 100;
const QString password = QStringLiteral("Senha.Forte9");

// Accepts commands and queries alike and throws on any other status. The status is read before
// PQclear frees the result; the error text belongs to the connection and is still there
// afterwards.
void exec(PGconn* connection, const QString& sql)
{
    PGresult* result = PQexec(connection, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(result);
    PQclear(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQerrorMessage(connection));
}

struct Plant {
    pcp::test::TestDatabase db;
    QString login;

    Plant()
    {
        PGconn* c = db.connection();
        exec(c, QStringLiteral("insert into valto_fis.empresa (codigo_empresa, razao_social) values (1, 'Empresa 1')"));
        exec(c, QStringLiteral("insert into valto.usuario_empresa values (valto.usuario(), 1)"));
        exec(c, QStringLiteral("insert into valto_pcp.parametros (codigo_empresa, finaliza_ordem_automatico,"
                               " usa_ordem_producao_generica) values (1, 1, 0)"));
        exec(c, QStringLiteral("insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao)"
                               " values (1, 'P1', 'Produto 1')"));
        exec(c, QStringLiteral("insert into valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao,"
                               " tipo_processo) values (10, 1, 'Linha', 'I')"));
        exec(c, QStringLiteral("insert into valto_pcp.usuario_linha_producao values (10, valto.usuario())"));
        // The ids run from 1 to orderCount, which the loop of the raw benchmark relies on when it
        // addresses orders by number.
        exec(c, QStringLiteral("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao,"
                               " data_programacao, descricao, prioridade, origem, liberado)"
                               " select g, 1, 10, valto.sysdate()::date, 'Ordem ' || g, g, 'I', 0"
                               " from generate_series(1, %1) g")
                    .arg(orderCount));
        exec(c, QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa,"
                               " sequencial_produto) select g, 1, 1 from generate_series(1, %1) g")
                    .arg(orderCount));
        login = db.createPasswordLogin(password);
        // This row names the login that prepareRelease() later types into the permission dialog;
        // it is stored in upper case.
        exec(c, QStringLiteral("insert into valto_pcp.parametro_usuario_liberacao values (upper('%1'), 'L')").arg(login));
    }

    // Empties the log as well as the release columns, so the log afterwards holds just the rows of
    // the releases made since.
    void reset()
    {
        exec(db.connection(), QStringLiteral("delete from valto_pcp.tabela_pcp_liberacao"));
        exec(db.connection(),
             QStringLiteral("update valto_pcp.tabela_pcp set liberado = 0, data_liberado = null, usuario_liberado = null"));
    }
};

// Built on the first call and then kept, so both benchmarks measure against the same database and
// connection.
Plant& plant()
{
    static Plant created;
    return created;
}

void BM_Release100_raw(benchmark::State& state)
{
    PGconn* c = plant().db.connection();
    for (auto _ : state) {
        state.PauseTiming();
        plant().reset();
        state.ResumeTiming();
        exec(c, QStringLiteral("BEGIN"));
        for (int id = 1; id <= orderCount; ++id) {
            // Owns the digits that both parameter arrays point to, so it has to live until the
            // second PQexecParams has returned.
            const QByteArray order = QByteArray::number(id);
            const char* update[] = {order.constData(), "2026-12-15 10:00:00", "PLANEJADOR"};
            // With no types, lengths or formats given, the values travel as text and the casts in
            // the statement fix their types.
            PQclear(PQexecParams(c,
                                 "UPDATE VALTO_PCP.TABELA_PCP SET LIBERADO = 1, DATA_LIBERADO = $2::timestamp,"
                                 " USUARIO_LIBERADO = $3 WHERE ID_TABELA_PCP = $1::bigint",
                                 3, nullptr, update, nullptr, nullptr, 0));
            const char* log[] = {order.constData(), "PLANEJADOR", "ESTACAO"};
            PQclear(PQexecParams(c,
                                 "INSERT INTO VALTO_PCP.TABELA_PCP_LIBERACAO (ID_TABELA_PCP_LIBERACAO, ID_TABELA_PCP,"
                                 " DATA, USUARIO, ESTACAO_TRABALHO, LIBERADO) VALUES"
                                 " (nextval('valto_pcp.sq_tabela_pcp_liberacao'), $1::bigint, valto.sysdate(), $2,"
                                 " $3, 1)",
                                 3, nullptr, log, nullptr, nullptr, 0));
        }
        exec(c, QStringLiteral("COMMIT"));
    }
}

// Every order unreleased and selected on the list, the confirmation and the
// permission dialog answered.
void prepareRelease(pcp::schedule::TF_ProgramacaoOrdemProducao& screen, ScriptedMessageService& messages)
{
    // The database is reset before the list is searched again, so the screen reads the orders as
    // unreleased before they are selected.
    plant().reset();
    screen.B_Localiza->click();
    screen.SelecionarOP(1);
    // The answers are queued ahead of the release because btnLiberarOPClick() does not return
    // until its dialogs are closed; one preparation serves one release.
    messages.queueAnswer(pcp::module::MessageService::Answer::Yes);
    messages.queueModal([](QWidget& window) {
        // The cast to a reference throws std::bad_cast if another window turns up here, so a
        // changed dialog sequence does not go unnoticed.
        auto& dialog = dynamic_cast<pcp::order::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao&>(window);
        dialog.Edit1->setText(plant().login);
        dialog.Edit2->setText(password);
        dialog.SpeedButton2->click();
        return dialog.result();
    });
}

void BM_Release100_ours(benchmark::State& state)
{
    pcp::test::ensureApplication();
    pcp::module::TDataModule_Library dataModule{QString()};
    dataModule.bindHostSession(plant().db.connection());
    ScriptedMessageService messages;
    pcp::schedule::TF_ProgramacaoOrdemProducao screen;
    screen.show();
    for (auto _ : state) {
        // Reset, search, selection and queued answers stay out of the figure; only the click
        // handler is timed.
        state.PauseTiming();
        prepareRelease(screen, messages);
        state.ResumeTiming();
        screen.btnLiberarOPClick();
    }
    // The statements of one more release of the 100 orders.
    prepareRelease(screen, messages);
    // Traced after the loop, so writing the trace does not slow the timed iterations.
    state.counters["statements"] =
        double(statementsSentDuring(plant().db.connection(), [&screen] { screen.btnLiberarOPClick(); }));
    // The last prepareRelease() emptied the log, so this count covers the extra release alone and
    // must be exactly 100.
    const QString released = pcp::test::CheckConnection(plant().db).scalar(
        QStringLiteral("select count(*) from valto_pcp.tabela_pcp_liberacao"));
    if (released != QString::number(orderCount))
        state.SkipWithError("not every order was released");
}

} // namespace

// RatioReporter pairs the two by name. UseRealTime adds a suffix, so
// "release_100_selected/ours/real_time" is matched with "release_100_selected/raw/real_time"; a
// setting changed on one line only would alter one name and drop the ratio.
BENCHMARK(BM_Release100_raw)->Name("release_100_selected/raw")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Release100_ours)->Name("release_100_selected/ours")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runBenchmarksWithRatios(argc, argv);
}
