// The week planner over 2,000 orders spread over its 12 weeks: reading the
// items from the dataset and placing them (populate), and drawing a full
// window of it under the offscreen platform (repaint), also while scrolling.

#include "framework/DBPlanner2.h"
#include "framework/planner_day_source.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/session.h"
#include "test_application.h"
#include "test_database.h"

#include <benchmark/benchmark.h>

namespace {

using pcp::framework::DBPlanner2;
using pcp::framework::PlannerDaySource;
using pcp::framework::PlannerItemLook;

// Times a planner widget fed by a query, with one fixture shared by the three benchmarks. The
// fixture fills a table in an empty test database, opens a dataset on it and links dataset, data
// source, day source and planner in that order. It is built on the first call of fixture(), ahead
// of the timed loop, and keeps its state from one benchmark to the next. main() sets up the
// application before that, since the fixture creates and shows a widget.
constexpr int itemCount = 2000;

struct PlannerOverOrders {
    PlannerOverOrders()
    {
        // The remainder g % 84 picks the date and campo_resource numbers the rows of one date from
        // 0. Order 85 falls on 2025-12-02 (85 % 84 = 1) behind order 1, so it gets campo_resource
        // 1. As 2000 = 23 * 84 + 68, a date holds 23 or 24 orders.
        session->execute(QStringLiteral(
            "create table programacao as select g as id, date '2025-12-01' + (g % 84) as data_programacao,"
            " (row_number() over (partition by g % 84 order by g) - 1)::integer as campo_resource,"
            " 'OP: ' || g || E'\\r\\nProcesso: Desossa\\r\\n\\r\\nPaleta bovina desossada lote ' || g as texto,"
            " g % 3 as liberado, g % 2 as processado from generate_series(1, %1) g")
                               .arg(itemCount));
        dataset.setSql({QStringLiteral("select * from programacao order by data_programacao, id")});
        dataset.open();
        dataSource.setDataset(&dataset);
        source.setDataSource(&dataSource);
        source.setFields({QStringLiteral("ID"), QStringLiteral("DATA_PROGRAMACAO"), QStringLiteral("CAMPO_RESOURCE"),
                          QStringLiteral("TEXTO")});
        // Looked up once and captured by value, so the callback reads each row by index without a
        // search by name.
        const int released = dataset.fieldByName(QStringLiteral("LIBERADO")).index();
        const int processed = dataset.fieldByName(QStringLiteral("PROCESSADO")).index();
        source.fieldsToItem = [released, processed](pcp::db::Dataset& rows, int row, PlannerItemLook& look) {
            look.pointSize = 7;
            look.bold = true;
            // liberado is tested first and outranks processado: order 3 (0, 1) turns gray, order 1
            // (1, 1) gets the green background without bold, order 2 (2, 0) the yellow one in
            // bold.
            if (rows.valueAt(row, released).toInt() == 0) {
                look.fontColor = Qt::gray;
            } else if (rows.valueAt(row, processed).toInt() == 1) {
                look.background = QColor(0xCF, 0xFB, 0xC8);
                look.bold = false;
            } else {
                look.background = QColor(0xFF, 0xFF, 0x80);
            }
        };
        planner.setMonthAndYear(12, 2025);
        planner.setItemSource(&source);
        planner.resize(1280, 800);
        planner.show();
    }

    // Members are destroyed in reverse order, so the planner goes before its source, and the
    // dataset and session before the database whose connection they use.
    pcp::test::TestDatabase db{pcp::test::TestDatabase::Contents::Empty};
    std::unique_ptr<pcp::db::Session> session = pcp::db::Session::adopt(db.connection());
    pcp::db::Dataset dataset{*session};
    pcp::db::DataSource dataSource;
    PlannerDaySource source;
    DBPlanner2 planner;
};

PlannerOverOrders& fixture()
{
    static PlannerOverOrders planner;
    return planner;
}

void BM_PlannerPopulate(benchmark::State& state)
{
    DBPlanner2& planner = fixture().planner;
    for (auto _ : state) {
        planner.reload();
        benchmark::DoNotOptimize(planner.items().data());
    }
    state.counters["items"] = double(planner.items().size());
}

void BM_PlannerRepaint(benchmark::State& state)
{
    DBPlanner2& planner = fixture().planner;
    // The planner is shared, so the position is set explicitly; otherwise the figure would depend
    // on what ran before.
    planner.setFirstVisibleColumn(0);
    planner.setFirstVisibleLane(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(planner.grab());
}

void BM_PlannerRepaintScrolling(benchmark::State& state)
{
    DBPlanner2& planner = fixture().planner;
    int column = 0;
    for (auto _ : state) {
        // The step comes before the grab: the first frame starts at column 1, and column 0 follows
        // the last day.
        column = (column + 1) % planner.dayCount();
        planner.setFirstVisibleColumn(column);
        benchmark::DoNotOptimize(planner.grab());
    }
}

} // namespace

BENCHMARK(BM_PlannerPopulate)->Name("planner_2000_items/populate")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlannerRepaint)->Name("planner_2000_items/repaint")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlannerRepaintScrolling)
    ->Name("planner_2000_items/repaint_scrolling")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    pcp::test::ensureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
