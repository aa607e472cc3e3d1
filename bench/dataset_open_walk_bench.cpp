// Opening and walking 100,000 rows of 20 columns through the dataset, reading
// every field of every row, against raw PQexec + PQgetvalue of the same rows.

#include "ratio_reporter.h"

#include "db/dataset.h"
#include "db/session.h"
#include "test_database.h"

#include <cstring>
#include <malloc.h>

namespace {

// Has to equal the upper end of generate_series in database(); the dataset benchmark fails its run
// when the counts differ.
constexpr int rowCount = 100000;
const char* const selectAll = "SELECT * FROM wide ORDER BY id";

// Creates the table once per process, outside the timed loops, since both benchmarks call this
// before their first iteration. The 20 columns mix integers, numerics, texts, dates and
// timestamps, and t4 is NULL in every fifth row.
pcp::test::TestDatabase& database()
{
    static pcp::test::TestDatabase db(pcp::test::TestDatabase::Contents::Empty);
    static const bool filled = [] {
        PQclear(PQexec(db.connection(),
                       "CREATE TABLE wide AS SELECT g AS id,"
                       " g % 1000 AS i1, g * 7 AS i2, (g % 3)::smallint AS i3, g::bigint * 1000 AS i4,"
                       " (g * 1.25)::numeric(14,3) AS n1, (g / 7.0)::numeric(14,5) AS n2, g * 0.5 AS n3,"
                       " 'Produto ' || g AS t1, md5(g::text) AS t2, repeat('x', g % 40) AS t3,"
                       " CASE WHEN g % 5 = 0 THEN NULL ELSE 'Linha ' || (g % 17) END AS t4,"
                       " 'Família ' || (g % 50) AS t5, chr(65 + g % 26) AS t6,"
                       " date '2024-01-01' + g % 365 AS d1, date '2020-06-30' + g % 1000 AS d2,"
                       " timestamp '2024-01-01 06:00' + g * interval '1 minute' AS ts1,"
                       " timestamp '2023-05-01' + g * interval '17 seconds' AS ts2,"
                       " (g % 2)::smallint AS flag1, g % 100 AS i5"
                       " FROM generate_series(1, 100000) g"));
        return true;
    }();
    (void)filled;
    return db;
}

// Counts what malloc has handed out across the whole process, so only the difference between two
// readings tells what one step allocated.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void BM_OpenAndWalk_raw(benchmark::State& state)
{
    PGconn* connection = database().connection();
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        PGresult* result = PQexec(connection, selectAll);
        // PQexec returns with the whole result in client memory and the walk below only reads it,
        // so the heap is measured here.
        peak = std::max(peak, heapInUse() - before);
        const int rows = PQntuples(result);
        const int columns = PQnfields(result);
        size_t characters = 0;
        for (int row = 0; row < rows; ++row) {
            // Taking the length of each value touches its characters; a NULL reads as an empty
            // string and adds 0.
            for (int column = 0; column < columns; ++column)
                characters += std::strlen(PQgetvalue(result, row, column));
        }
        // Keeps the compiler from dropping the walk, whose sum is otherwise unused.
        benchmark::DoNotOptimize(characters);
        PQclear(result);
    }
    state.counters["heap_MB"] = double(peak) / (1024 * 1024);
}

void BM_OpenAndWalk_ours(benchmark::State& state)
{
    auto session = pcp::db::Session::adopt(database().connection());
    // The dataset outlives the iterations, so its construction isn't timed, while open, walk and
    // close are.
    pcp::db::Dataset dataset(*session);
    dataset.setSql({QString::fromLatin1(selectAll)});
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        dataset.open();
        const int fields = dataset.fieldCount();
        size_t nulls = 0;
        for (dataset.first(); !dataset.eof(); dataset.next()) {
            // Asks for the value of every field, so the cost of producing it is part of the walk.
            for (int field = 0; field < fields; ++field)
                nulls += dataset.field(field).value().isNull();
        }
        // Read after the walk, so that memory still held from reading the fields counts too, and
        // before close() can release the rows.
        peak = std::max(peak, heapInUse() - before);
        benchmark::DoNotOptimize(nulls);
        if (dataset.recordCount() != rowCount)
            state.SkipWithError("wrong row count");
        dataset.close();
    }
    state.counters["heap_MB"] = double(peak) / (1024 * 1024);
}

} // namespace

// Names "<case>/raw" and "<case>/ours" pair the runs for the ratio.
BENCHMARK(BM_OpenAndWalk_raw)->Name("open_walk_100k_x20/raw")->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
// Real time is used because the server works in another process, whose CPU time wouldn't show up
// in this one's.
BENCHMARK(BM_OpenAndWalk_ours)->Name("open_walk_100k_x20/ours")->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

int main(int argc, char** argv)
{
    return runBenchmarksWithRatios(argc, argv);
}
