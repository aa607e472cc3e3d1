// Applying 1,000 cached modifications inside one transaction (the apply under
// a savepoint of its own, each statement under one more, each modify writing
// the changed columns guarded by their values as read) against a raw loop of
// PQexecParams without savepoints or guards doing the same updates.

#include "ratio_reporter.h"

#include "db/dataset.h"
#include "db/session.h"
#include "db/update_statements.h"
#include "test_database.h"

#include <string>

namespace {

constexpr int rowCount = 1000;

pcp::test::TestDatabase& database()
{
    static pcp::test::TestDatabase db(pcp::test::TestDatabase::Contents::Empty);
    static const bool filled = [] {
        PQclear(PQexec(db.connection(),
                       "CREATE TABLE item AS SELECT g::bigint AS id, g % 10 AS a, 'Produto ' || g AS b,"
                       " (g * 1.5)::numeric AS c FROM generate_series(1, 1000) g"));
        PQclear(PQexec(db.connection(), "ALTER TABLE item ADD PRIMARY KEY (id)"));
        return true;
    }();
    (void)filled;
    return db;
}

void BM_ApplyModifications_raw(benchmark::State& state)
{
    PGconn* connection = database().connection();
    const char* update = "UPDATE item SET a = $1, b = $2, c = $3 WHERE id = $4";
    for (auto _ : state) {
        PQclear(PQexec(connection, "BEGIN"));
        for (int id = 1; id <= rowCount; ++id) {
            const std::string a = std::to_string(id % 7), b = "Alterado " + std::to_string(id),
                              c = std::to_string(id * 2.5), key = std::to_string(id);
            const char* values[] = {a.c_str(), b.c_str(), c.c_str(), key.c_str()};
            PGresult* result = PQexecParams(connection, update, 4, nullptr, values, nullptr, nullptr, 0);
            if (PQresultStatus(result) != PGRES_COMMAND_OK)
                state.SkipWithError(PQresultErrorMessage(result));
            PQclear(result);
        }
        PQclear(PQexec(connection, "ROLLBACK"));
    }
}

void BM_ApplyModifications_ours(benchmark::State& state)
{
    auto session = pcp::db::Session::adopt(database().connection());
    const auto statements = pcp::db::UpdateStatements::forTable(
        QStringLiteral("item"), {QStringLiteral("id")},
        {{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}});
    pcp::db::Dataset dataset(*session);
    dataset.setSql({QStringLiteral("SELECT id, a, b, c FROM item ORDER BY id")});
    dataset.setUpdateStatements(&statements);
    dataset.open();
    for (dataset.first(); !dataset.eof(); dataset.next()) {
        const qint64 id = dataset.field(0).asInteger();
        dataset.edit();
        dataset.field(1).setValue(id % 7);
        dataset.field(2).setValue(QStringLiteral("Alterado %1").arg(id));
        dataset.field(3).setValue(id * 2.5);
        dataset.post();
    }
    // Apply clears nothing, so every iteration writes the same 1,000 rows.
    for (auto _ : state) {
        session->startTransaction();
        dataset.applyUpdates();
        session->rollback();
    }
}

} // namespace

// Names "<case>/raw" and "<case>/ours" pair the runs for the ratio.
BENCHMARK(BM_ApplyModifications_raw)->Name("apply_1000_modifications/raw")->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(BM_ApplyModifications_ours)->Name("apply_1000_modifications/ours")->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

int main(int argc, char** argv)
{
    return runBenchmarksWithRatios(argc, argv);
}
