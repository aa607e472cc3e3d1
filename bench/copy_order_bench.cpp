// Copying an order of 20 items, 10 raw-material lines and 40 inputs once and
// 30 times with the database routine (one statement each, in a transaction
// rolled back after every iteration), and the time per copy of the 30 against the single copy.

#include "test_database.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Builds the database and its fixture on the first call and hands the same one to every later
// call. The two statics are initialized in order, so the lambda that fills the tables already
// finds an open connection.
pcp::test::TestDatabase& database()
{
    static pcp::test::TestDatabase db;
    static const bool filled = [] {
        // The statements run in this order because later rows refer to earlier ones. The order
        // itself is inserted without an id and its items, raw-material lines and inputs name it as
        // 1, so it has to be the first row to draw an id. The 40 inputs fall two to a product: g =
        // 1 and g = 21 both give product 2.
        const char* fixture[] = {
            "INSERT INTO valto_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Matriz')",
            "INSERT INTO valto_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)"
            " VALUES (10, 1, 'DESOSSA', 'D')",
            "INSERT INTO valto_mat.material (codigo_material, nome, tipo_material) VALUES (1, 'CARNE', 'P'), (2, 'CAIXA', 'E')",
            "INSERT INTO valto_ven.linha (sequencial_linha, codigo_linha, descricao, origem) VALUES (1, 'C', 'CORTES', 'P')",
            "INSERT INTO valto_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha, codigo_material)"
            " SELECT g, 'P' || g, 'PRODUTO ' || g, 1, 1 FROM generate_series(1, 20) g",
            "INSERT INTO valto_pcp.procedencia (id_procedencia, descricao) VALUES (1, 'PROPRIA')",
            "INSERT INTO valto_pcp.tabela_pcp (codigo_empresa, id_linha_producao, data_programacao, descricao,"
            " prioridade, origem, operacao) VALUES (1, 10, '2030-05-10', 'DESOSSA', 1, 'P', 'P')",
            "INSERT INTO valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto,"
            " tipo_unidade_medida, quantidade_produzir) SELECT 1, 1, g, 'U', g * 10 FROM generate_series(1, 20) g",
            "INSERT INTO valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa, sequencial_produto, id_procedencia,"
            " quantidade) SELECT 1, 1, g, 1, 100 FROM generate_series(1, 10) g",
            "INSERT INTO valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, sequencial_produto, codigo_material,"
            " consumo_previsto) SELECT 1, (g % 20) + 1, 2, g FROM generate_series(1, 40) g",
            "ANALYZE",
        };
        for (const char* statement : fixture)
            PQclear(PQexec(db.connection(), statement));
        return true;
    }();
    (void)filled;
    return db;
}

void BM_CopyOrder(benchmark::State& state)
{
    PGconn* connection = database().connection();
    // The call text is built once, outside the timed loop; its last argument is the benchmark's
    // Arg, 1 or 30.
    const std::string call = "SELECT pkg_tabela_pcp.copiar_ordem_producao(1, '2030-06-20', NULL, '2030-06-21', 10,"
                             " NULL, 1, " + std::to_string(state.range(0)) + ")";
    for (auto _ : state) {
        // BEGIN and ROLLBACK are part of the measured time. The rollback removes the copies, so
        // every iteration starts from the same tables.
        PQclear(PQexec(connection, "BEGIN"));
        PGresult* result = PQexec(connection, call.c_str());
        // Kept in a variable because the result is cleared before the loop is left. The error text
        // belongs to the result, so it is reported before PQclear, and the ROLLBACK still runs so
        // that the shared connection doesn't stay in an aborted transaction.
        const bool failed = PQresultStatus(result) != PGRES_TUPLES_OK;
        if (failed)
            state.SkipWithError(PQresultErrorMessage(result));
        PQclear(result);
        PQclear(PQexec(connection, "ROLLBACK"));
        if (failed)
            break;
    }
    state.counters["copies"] = static_cast<double>(state.range(0));
}
// The arguments become part of the reported names, BM_CopyOrder/1 and BM_CopyOrder/30, which
// Finalize looks up.
BENCHMARK(BM_CopyOrder)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

// The console table, then the time per copy of the 30 copies against one.
class PerCopyReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Aggregate runs such as means are left out. With repetitions the last one reported
        // replaces those before it.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                realTimes_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Uses find because a filter on the command line can leave out either run, and then no
        // ratio is printed. With 10 ms for one copy and 150 ms for 30, the line shows 150 / 30 /
        // 10 = 0.50x.
        const auto one = realTimes_.find("BM_CopyOrder/1");
        const auto thirty = realTimes_.find("BM_CopyOrder/30");
        if (one != realTimes_.end() && thirty != realTimes_.end())
            std::printf("time per copy, 30 copies against one: %.2fx\n", thirty->second / 30 / one->second);
    }

private:
    std::map<std::string, double> realTimes_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    PerCopyReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
