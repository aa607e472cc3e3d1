// Recomputing the inputs of an order with 5 items and of one with 200 items,
// on the demo plant plus a year of history. Every item's sheet has 20 entries
// and nests a component that nests another (3 levels, 20 entries each).
// Prints both times of a recomputation that finds the rows of the one before,
// the ratio of the large order to the small one (40 times the items: a cost
// that grows no faster than the items keeps it at or below 40) and the
// statements the client sent for one recomputation.

#include "order/input_recomputation.h"

#include "db/session.h"

#include <benchmark/benchmark.h>
#include "schema_loader.h"
#include "statement_trace.h"
#include "test_database.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr int smallOrder = 900001;
constexpr int largeOrder = 900002;

// Sheets 900100 (level 3) and 900101 (level 2, nesting it); each product
// 900200 + n has a sheet 900200 + n of its own nesting the level-2 sheet.
const char* const orders[] = {
    "insert into valto_mat.material (codigo_material, nome, codigo_unidade_medida)"
    " select 900000 + m, 'INSUMO ' || m, 'UN' from generate_series(1, 100) m",
    "insert into valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, codigo_unidade_medida, fator) values"
    " (900100, 'NÍVEL 3', 'C', 'KG', 10), (900101, 'NÍVEL 2', 'C', 'KG', 10)",
    "insert into valto_pcp.ficha_tecnica_item (id_ficha_tecnica, tipo, codigo_material, especie, quantidade)"
    " select 900100, 'M', 900000 + m, case when m % 2 = 0 then 'E' else 'I' end, 0.01 * m from generate_series(1, 20) m"
    " union all"
    " select 900101, 'M', 900020 + m, 'I', 0.02 * m from generate_series(1, 19) m",
    "insert into valto_pcp.ficha_tecnica_item (id_ficha_tecnica, tipo, id_ficha_tecnica_componente, quantidade)"
    " values (900101, 'C', 900100, 5)",
    "insert into valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, codigo_unidade_medida, fator)"
    " select 900200 + n, 'PRODUTO ' || n, 'P', 'CX', 1 from generate_series(1, 200) n",
    "insert into valto_pcp.ficha_tecnica_item (id_ficha_tecnica, tipo, codigo_material, especie, quantidade)"
    " select 900200 + n, 'M', 900040 + (n + m) % 60, 'E', 1 from generate_series(1, 200) n, generate_series(1, 19) m",
    "insert into valto_pcp.ficha_tecnica_item (id_ficha_tecnica, tipo, id_ficha_tecnica_componente, quantidade)"
    " select 900200 + n, 'C', 900101, 2 from generate_series(1, 200) n",
    "insert into valto_ven.produto (sequencial_produto, codigo_produto, descricao, id_ficha_tecnica)"
    " select 900200 + n, 'B' || n, 'PRODUTO ' || n, 900200 + n from generate_series(1, 200) n",
    "insert into valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, descricao,"
    " situacao, operacao, producao_conjunta)"
    " select o, l.codigo_empresa, l.id_linha_producao, date_trunc('day', valto.sysdate()), 'Bancada', 'A', 'P', 0"
    "   from (select * from valto_pcp.linha_producao order by id_linha_producao limit 1) l,"
    "        (values (900001), (900002)) v (o)",
    "insert into valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto, tipo_unidade_medida,"
    " quantidade_produzir)"
    " select o.id, t.codigo_empresa, 900200 + n, 'U', 10 + n"
    "   from (values (900001, 5), (900002, 200)) o (id, items)"
    "   join valto_pcp.tabela_pcp t on t.id_tabela_pcp = o.id, generate_series(1, o.items) n",
    "analyze",
};

pcp::db::Session& session()
{
    static pcp::test::TestDatabase database;
    static const std::unique_ptr<pcp::db::Session> opened = [] {
        PGconn* connection = database.connection();
        pcp::dbload::loadComponent(connection,
                                   pcp::dbload::findComponentFiles(QStringLiteral(PCP_DB_ROOT), QStringLiteral("demo")));
        pcp::dbload::generateLargePlant(connection, 1);
        for (const char* statement : orders)
            PQclear(PQexec(connection, statement));
        auto adopted = pcp::db::Session::adopt(connection);
        // The first recomputation inserts every row; the ones measured find them.
        for (const int order : {smallOrder, largeOrder})
            pcp::order::recomputeOrderInputs(*adopted, order, false, false);
        return adopted;
    }();
    return *opened;
}

void recompute(benchmark::State& state, int order)
{
    for (auto _ : state)
        pcp::order::recomputeOrderInputs(session(), order, false, false);
}

// Statements the client sent during one recomputation.
int statementsSent(int order)
{
    return statementsSentDuring(session().handle(),
                                [order] { pcp::order::recomputeOrderInputs(session(), order, false, false); });
}

class InputsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double small = times_["order_inputs/5_items/real_time"];
        const double large = times_["order_inputs/200_items/real_time"];
        std::printf("200-item order / 5-item order: %.1fx (goal: at most 40x)\n", large / small);
        std::printf("per item: %.3f ms (5 items), %.3f ms (200 items)\n", small / 5, large / 200);
        std::printf("statements sent per recomputation: %d (5 items), %d (200 items)\n", statementsSent(smallOrder),
                    statementsSent(largeOrder));
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

BENCHMARK_CAPTURE(recompute, 5_items, smallOrder)->Name("order_inputs/5_items")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(recompute, 200_items, largeOrder)->Name("order_inputs/200_items")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    session();
    benchmark::Initialize(&argc, argv);
    InputsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
