// Refreshing the schedule list of one line over its two-month window, on a
// plant with years of history (PCP_BENCH_YEARS, 5 by default), against the
// same statement run raw through libpq. Prints the statement's plan first.

#include "ratio_reporter.h"

#include "schedule/schedule_list_statements.h"

#include "db/dataset.h"
#include "db/named_parameters.h"
#include "db/session.h"
#include "schema_loader.h"
#include "test_database.h"

#include <QDate>
#include <cstdio>
#include <cstring>

namespace {

// Compares reading the schedule list through a Dataset with running the same statement through
// libpq, both over one generated plant. The plant is built on the first call of plant(), which
// also picks the production line and the middle date that parameters() turns into the statement's
// values. rawStatement() converts the named statement and those values to the form libpq takes,
// for the plan and the raw benchmark. Both benchmarks visit every cell and report their row count,
// so the two can be checked against each other.
struct Plant {
    pcp::test::TestDatabase db;
    qlonglong line = 0;
    QDate base;
};

Plant& plant()
{
    static Plant loaded;
    // The initializer of this second static does the filling, so it runs once, after the database
    // object exists. A static local needs no capture in the lambda.
    static const bool filled = [] {
        PGconn* connection = loaded.db.connection();
        pcp::dbload::loadComponent(connection,
                                   pcp::dbload::findComponentFiles(QStringLiteral(PCP_DB_ROOT), QStringLiteral("demo")));
        // The variable is tested first because qEnvironmentVariableIntValue gives 0 for an unset
        // one, which would hide the default.
        const int years = qEnvironmentVariableIsSet("PCP_BENCH_YEARS") ? qEnvironmentVariableIntValue("PCP_BENCH_YEARS") : 5;
        std::printf("generating %d year(s) of history...\n", years);
        pcp::dbload::generateLargePlant(connection, years);
        // Refreshes the statistics after the bulk load, so the server plans with the real table
        // sizes.
        PQclear(PQexec(connection, "ANALYZE"));
        // A deboning line of the generated company, and a date in the middle of its history.
        PGresult* line = PQexec(connection,
                                "select l.id_linha_producao, (select min(data_programacao)::date + (max(data_programacao)::date"
                                " - min(data_programacao)::date) / 2 from valto_pcp.tabela_pcp t"
                                " where t.id_linha_producao = l.id_linha_producao)"
                                " from valto_pcp.linha_producao l where l.codigo_empresa = (select max(codigo_empresa)"
                                " from valto_fis.empresa) and l.tipo_processo = 'D' order by l.id_linha_producao limit 1");
        loaded.line = QByteArray(PQgetvalue(line, 0, 0)).toLongLong();
        loaded.base = QDate::fromString(QString::fromLatin1(PQgetvalue(line, 0, 1)), Qt::ISODate);
        PQclear(line);
        return true;
    }();
    (void)filled;
    return loaded;
}

// Both benchmarks take their values from here, so they ask for the same rows. A base of 2024-07-01
// gives the window 2024-06-01 to 2024-08-01; addMonths falls back to the last day of a shorter
// month.
QVariantMap parameters()
{
    const Plant& p = plant();
    return {{QStringLiteral("TIPO"), QStringLiteral("P")},           {QStringLiteral("SITUACAO"), QStringLiteral("A")},
            {QStringLiteral("ID_LINHA_PRODUCAO"), p.line},           {QStringLiteral("DATA_BASE"), p.base},
            {QStringLiteral("DATA_INICIO"), p.base.addMonths(-1)},   {QStringLiteral("DATA_FINAL"), p.base.addMonths(1)}};
}

// The statement with $n placeholders and its values in order, as raw libpq takes them.
struct RawStatement {
    QByteArray text;
    std::vector<QByteArray> values;
};

RawStatement rawStatement()
{
    const pcp::db::ParsedStatement parsed =
        pcp::db::parseNamedParameters(pcp::schedule::scheduleListStatement().join(QLatin1Char('\n')));
    RawStatement raw{parsed.text.toUtf8(), {}};
    const QVariantMap values = parameters();
    // The values follow the order of parsed.names, the first one for $1. Dates go out as ISO text
    // such as 2024-07-01, and a name that parameters() does not hold would go out as empty text.
    for (const QString& name : parsed.names) {
        const QVariant value = values.value(name);
        raw.values.push_back(value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate).toUtf8()
                                                                 : value.toString().toUtf8());
    }
    return raw;
}

void printPlan()
{
    const RawStatement raw = rawStatement();
    // Holds bare pointers into raw.values, so raw must stay alive and unchanged until the call is
    // done.
    std::vector<const char*> values;
    for (const QByteArray& value : raw.values)
        values.push_back(value.constData());
    // EXPLAIN plans the statement without running it, and with the same bound values the plan
    // suits the window being measured.
    PGresult* plan = PQexecParams(plant().db.connection(), ("EXPLAIN " + raw.text).constData(), int(values.size()),
                                  nullptr, values.data(), nullptr, nullptr, 0);
    for (int row = 0; row < PQntuples(plan); ++row)
        std::printf("%s\n", PQgetvalue(plan, row, 0));
    PQclear(plan);
}

void BM_Refresh_raw(benchmark::State& state)
{
    const RawStatement raw = rawStatement();
    std::vector<const char*> values;
    for (const QByteArray& value : raw.values)
        values.push_back(value.constData());
    size_t rows = 0;
    for (auto _ : state) {
        PGresult* result = PQexecParams(plant().db.connection(), raw.text.constData(), int(values.size()), nullptr,
                                        values.data(), nullptr, nullptr, 0);
        rows = size_t(PQntuples(result));
        size_t characters = 0;
        // Touches each cell, as the Dataset benchmark does, so that both figures include reading
        // the rows and not just receiving them.
        for (int row = 0; row < PQntuples(result); ++row)
            for (int column = 0; column < PQnfields(result); ++column)
                characters += std::strlen(PQgetvalue(result, row, column));
        benchmark::DoNotOptimize(characters);
        // Freeing the result is part of the timed work, and it keeps a single result in memory at
        // a time.
        PQclear(result);
    }
    state.counters["rows"] = double(rows);
}

void BM_Refresh_ours(benchmark::State& state)
{
    auto session = pcp::db::Session::adopt(plant().db.connection());
    pcp::db::Dataset mainTable(*session);
    mainTable.setSql(pcp::schedule::scheduleListStatement());
    const QVariantMap values = parameters();
    // The parameters are set once before the loop; each open() in it uses them again.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        mainTable.setParam(it.key(), it.value());
    size_t rows = 0;
    for (auto _ : state) {
        // Closing first makes open() run the statement again instead of staying on the rows
        // already read.
        mainTable.close();
        mainTable.open();
        rows = size_t(mainTable.recordCount());
        size_t nulls = 0;
        for (mainTable.first(); !mainTable.eof(); mainTable.next())
            for (int field = 0; field < mainTable.fieldCount(); ++field)
                nulls += mainTable.field(field).isNull();
        benchmark::DoNotOptimize(nulls);
    }
    state.counters["rows"] = double(rows);
}

} // namespace

// At least 3 seconds each. MinTime and UseRealTime become part of the name, so both lines need the
// same settings for the ratio to find its pair.
BENCHMARK(BM_Refresh_raw)->Name("schedule_refresh/raw")->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(BM_Refresh_ours)->Name("schedule_refresh/ours")->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

int main(int argc, char** argv)
{
    // Runs before the benchmark options are read, so the plant is generated here, whatever filter
    // is given.
    printPlan();
    return runBenchmarksWithRatios(argc, argv);
}
