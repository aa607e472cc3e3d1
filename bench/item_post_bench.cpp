// Posting one changed item of an order in the detail screen (the rules of a
// posted item, the write and its commit) on the demo plant with one year of
// history: an order of 1 item against an order of 200 items. Prints the ratio
// of their times (goal: at most 1.3) and the number of statements each post
// sends, which must not grow with the order.

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "order/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "framework/DBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"

#include "module/TDataModule_Library.h"

#include "db/dataset.h"
#include "db/eabort.h"
#include "schema_loader.h"
#include "statement_trace.h"
#include "scripted_message_service.h"
#include "test_application.h"
#include "test_database.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

using Detail = pcp::order::TF_ProgramacaoOrdemProducaoDetalhe;

// The state below is global because a benchmark function receives nothing but its State. The
// pointers refer to objects that live in main or belong to the modal window, and are set before
// the benchmark that uses them runs.
PGconn* connection = nullptr;
Detail* shownDetail = nullptr;
ScriptedMessageService* messages = nullptr;
std::map<std::string, double> realTimes;
std::map<std::string, long> statementsPerPost;
std::string currentCase;

// Returns the first column of the first row, or a null string when the query gives no row.
QString scalar(const QString& sql)
{
    PGresult* result = PQexec(connection, sql.toUtf8().constData());
    const QString value = PQntuples(result) > 0 ? QString::fromUtf8(PQgetvalue(result, 0, 0)) : QString();
    PQclear(result);
    return value;
}

void exec(const QString& sql)
{
    PQclear(PQexec(connection, sql.toUtf8().constData()));
}

// An order of the line of item `item`, programmed today, with `items` copies of that item.
int addOrder(int id, const QString& item, int items)
{
    // Company, line and origin come from the order that holds the model item, so the new order
    // belongs on the same line of the list. Each arg() call fills every occurrence of the lowest
    // marker left: the id goes into both the key and the description, then the item into %2.
    exec(QStringLiteral("insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
                        " descricao, prioridade, origem, operacao, situacao, liberado, quantidade)"
                        " select %1, t.codigo_empresa, t.id_linha_producao, valto.sysdate()::date, 'Bench %1', 1, t.origem,"
                        " 'P', 'A', 0, 10 from valto_pcp.tabela_pcp t"
                        " join valto_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp"
                        " where i.id_item_tabela_pcp = %2")
             .arg(id)
             .arg(item));
    // The cross join repeats the one model item and uses the counter as its priority, so 200 items
    // get priorities 1 to 200. Each starts with a quantity of 100, which the benchmark then
    // changes.
    exec(QStringLiteral("insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto,"
                        " id_parametro_lote, id_processo, situacao, tipo_unidade_medida, quantidade_produzir,"
                        " prioridade_producao, id_idioma, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso,"
                        " limite_maximo_peso, imprime_etiqueta_pallet, enderecar_automaticamente,"
                        " gera_consumo_auto_op_destino)"
                        " select %1, i.codigo_empresa, i.sequencial_produto, i.id_parametro_lote, i.id_processo, 'A',"
                        " i.tipo_unidade_medida, 100, g, 1, 1, 10, 1, 30, 0, 0, 0"
                        " from valto_pcp.item_tabela_pcp i cross join generate_series(1, %3) g"
                        " where i.id_item_tabela_pcp = %2")
             .arg(id)
             .arg(item)
             .arg(items));
    return id;
}

// Edits the first item of the open detail window through its own dataset, so the rules attached to
// posting run as they do for a user. The caller passes a new quantity each time, or the post would
// have no change to write.
void postChangedItem(benchmark::State& state, int quantity)
{
    pcp::db::Dataset& items = *shownDetail->Q_ItemTabelaPCP;
    items.first();
    items.edit();
    items.fieldByName(QStringLiteral("QUANTIDADE_PRODUZIR")).setValue(quantity);
    try {
        items.post();
    } catch (const std::exception& error) {
        // Takes the dataset out of edit mode after a refused post. The last message shown is added
        // to the error because the exception's own text may not carry the reason.
        items.cancel();
        const QString shown = messages->shown().isEmpty() ? QString() : messages->shown().last().text;
        state.SkipWithError((QString::fromUtf8(error.what()) + QLatin1Char(' ') + shown).toUtf8().constData());
    }
}

void BM_PostItem(benchmark::State& state)
{
    // The library may call this function several times to settle the number of iterations, and
    // each call starts again at 101. The call before it left at least 102 behind, one traced post
    // and one timed, so the first post is still a change.
    int quantity = 100;
    // One post is traced before the timed loop, so counting the statements doesn't disturb the
    // times; it also warms up the first timed post.
    statementsPerPost[currentCase] = statementsSentDuring(connection, [&] { postChangedItem(state, ++quantity); });
    for (auto _ : state)
        postChangedItem(state, ++quantity);
}

class Reporter : public benchmark::ConsoleReporter {
public:
    // Stores each time under the name without its suffix, so post_item/1_item/real_time is kept as
    // post_item/1_item. A name without the suffix stays whole, since rfind then returns npos.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Runs are reported as "<name>/real_time".
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                realTimes[run.benchmark_name().substr(0, run.benchmark_name().rfind("/real_time"))] =
                    run.GetAdjustedRealTime();
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    pcp::test::ensureApplication();
    pcp::test::TestDatabase db;
    connection = db.connection();
    pcp::dbload::loadComponent(connection,
                               pcp::dbload::findComponentFiles(QStringLiteral(PCP_DB_ROOT), QStringLiteral("demo")));
    std::printf("generating 1 year of history...\n");
    pcp::dbload::generateLargePlant(connection, 1);
    // Refreshes the planner's statistics after the bulk load.
    exec(QStringLiteral("ANALYZE"));
    // A complete item of an order of plant 1's deboning line that has no sales order.
    const QString item = scalar(QStringLiteral(
        "select i.id_item_tabela_pcp from valto_pcp.item_tabela_pcp i"
        " join valto_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp"
        " join valto_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"
        " where l.codigo_empresa = 1 and l.tipo_processo = 'D' and l.ativa = 1 and t.id_ordem_venda is null"
        "   and i.id_ordem_venda is null and t.operacao = 'P'"
        " order by i.id_item_tabela_pcp limit 1"));
    // The line of the model item, used below as the filter of the list so that the two added
    // orders show up on it.
    const QString line = scalar(QStringLiteral("select t.id_linha_producao from valto_pcp.tabela_pcp t join"
                                               " valto_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp"
                                               " where i.id_item_tabela_pcp = %1")
                                    .arg(item));
    // Building the map also inserts both orders, which has to happen before the list is loaded.
    // The map sorts by name, so the order with 1 item is measured first.
    const std::map<std::string, int> orders = {{"post_item/1_item", addOrder(900001, item, 1)},
                                               {"post_item/200_items", addOrder(900002, item, 200)}};

    // The module is bound to the connection before the screens are created. The message service
    // and the lookup are declared before the list and therefore outlive it.
    pcp::module::TDataModule_Library dataModule{QString()};
    dataModule.bindHostSession(connection);
    ScriptedMessageService scripted;
    messages = &scripted;
    pcp::framework::TF_PesquisaGlobal5 lookup;
    pcp::framework::registerF_PesquisaGlobal5(&lookup);
    pcp::schedule::TF_ProgramacaoOrdemProducao list;
    list.show();
    list.DBLookupComboBox1->setKeyValue(line.toLongLong());
    list.B_LocalizaClick();
    Reporter reporter;
    for (const auto& [name, order] : orders) {
        // The list must stand on the order before its edit button is used; an order that isn't
        // listed ends the program with code 1.
        if (!list.MainTable->locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, order})) {
            std::printf("order %d is not on the list\n", order);
            return 1;
        }
        // Queued before the click that opens the detail window, because the benchmark runs inside
        // this handler while that window is open. The name is copied into a capture of its own,
        // since C++17 doesn't let a lambda capture a structured binding.
        scripted.queueModal([&, benchmarkName = name](QWidget& window) {
            // The cast to a reference throws if some other window is opened instead.
            shownDetail = &dynamic_cast<Detail&>(window);
            shownDetail->show();
            currentCase = benchmarkName;
            // Drops the case registered for the previous order, which would otherwise run again
            // here against this order's window.
            benchmark::ClearRegisteredBenchmarks();
            benchmark::RegisterBenchmark(benchmarkName.c_str(), BM_PostItem)->Unit(benchmark::kMillisecond)->UseRealTime();
            benchmark::RunSpecifiedBenchmarks(&reporter);
            shownDetail->hide();
            return 0;
        });
        list.B_AlteraClick();
    }
    for (const auto& [name, statements] : statementsPerPost)
        std::printf("%s: %ld statements per post\n", name.c_str(), statements);
    // The counts are checked first because a filter can leave out a case, and operator[] would
    // then add a time of 0. Times of 10 ms and 12 ms print a ratio of 1.20x.
    if (realTimes.count("post_item/1_item") && realTimes.count("post_item/200_items"))
        std::printf("ratio post_item: %.2fx (200 items against 1)\n",
                    realTimes["post_item/200_items"] / realTimes["post_item/1_item"]);
    // Withdraws the registered pointer before `lookup` is destroyed at the end of main.
    pcp::framework::registerF_PesquisaGlobal5(nullptr);
    benchmark::Shutdown();
    return 0;
}
