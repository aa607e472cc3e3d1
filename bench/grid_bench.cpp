// A grid over 50,000 orders grouped by mother order and process: the first
// paint (model build and a grab of the widget) against raw libpq reading the
// same rows, then regrouping, scrolling a page and a check box that posts.

#include "ratio_reporter.h"

#include "framework/data_grid.h"
#include "framework/grid_tree_view.h"

#include "db/data_source.h"
#include "db/dataset.h"
#include "db/session.h"
#include "test_application.h"
#include "test_database.h"

#include <QScrollBar>

namespace {

// Has to equal the upper end of generate_series in database(): the raw run checks its row count
// against it and the check box run picks its row by it.
constexpr int rowCount = 50000;
const char* const selectAll = "SELECT * FROM ordem ORDER BY id";

// Fills the table once per process. Mother order and process repeat together every 1,200 rows, the
// least common multiple of 400 and 12, so grouping by both gives 400 outer groups of 3 processes
// each, with about 42 rows in every inner group.
pcp::test::TestDatabase& database()
{
    static pcp::test::TestDatabase db(pcp::test::TestDatabase::Contents::Empty);
    static const bool filled = [] {
        PQclear(PQexec(db.connection(),
                       "CREATE TABLE ordem AS SELECT g AS id, (g % 400) + 1 AS id_tabela_pcp_mae,"
                       " 'Processo ' || (g % 12) AS processo, 'Ordem de produção ' || g AS descricao,"
                       " date '2024-01-01' + g % 90 AS data_programacao, (g % 997) * 1.5 AS quantidade,"
                       " (g % 3 = 0)::int AS selecionado, (g % 2)::int AS liberado"
                       " FROM generate_series(1, 50000) g"));
        return true;
    }();
    (void)filled;
    return db;
}

QList<pcp::framework::GridColumn> columns()
{
    using namespace pcp::framework;
    GridColumn selected(QStringLiteral("SELECIONADO"), QString(), 24);
    selected.editor = GridEditorKind::CheckBox;
    // The two columns the grid is grouped by are defined like the others but hidden.
    GridColumn mother(QStringLiteral("ID_TABELA_PCP_MAE"), QStringLiteral("OP Mãe"));
    mother.visible = false;
    GridColumn process(QStringLiteral("PROCESSO"), QStringLiteral("Processo"));
    process.visible = false;
    GridColumn quantity(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 100);
    quantity.displayFormat = QStringLiteral(",0.000");
    // The sum is asked for in the grid's footer and in each group's footer, so building the groups
    // includes totalling the quantities.
    quantity.footerSummary = GridSummaryKind::Sum;
    quantity.groupFooterSummary = GridSummaryKind::Sum;
    return {selected, mother, GridColumn(QStringLiteral("ID"), QStringLiteral("O. P."), 60),
            GridColumn(QStringLiteral("DATA_PROGRAMACAO"), QStringLiteral("Programação"), 90),
            GridColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 220), process, quantity};
}

// The dataset and a grid over it, built once per benchmark.
struct GridOverOrders {
    GridOverOrders()
        : session(pcp::db::Session::adopt(database().connection()))
        , rows(*session)
    {
        rows.setSql({QString::fromLatin1(selectAll)});
        // The query runs here, before any timed loop, so the grid benchmarks work on rows already
        // loaded.
        rows.open();
        source.setDataset(&rows);
    }

    // Columns, groups and footer are set before the data source, so the rows arrive at a grid that
    // is fully configured. The grid is given the address of `source`, so it must not outlive this
    // object; the benchmarks declare it after `orders` and so destroy it first.
    std::unique_ptr<pcp::framework::DataGrid> makeGrid()
    {
        auto grid = std::make_unique<pcp::framework::DataGrid>();
        grid->resize(1000, 700);
        grid->setColumns(columns());
        grid->setGroupColumns({QStringLiteral("ID_TABELA_PCP_MAE"), QStringLiteral("PROCESSO")});
        grid->setFooterVisible(true);
        grid->setDataSource(&source);
        return grid;
    }

    // The declaration order matters: `rows` is built from the session, and on destruction the
    // source goes first, then the dataset it points to, then the session.
    std::unique_ptr<pcp::db::Session> session;
    pcp::db::Dataset rows;
    pcp::db::DataSource source;
};

void BM_FirstPaint_raw(benchmark::State& state)
{
    // Creates and fills the table before the timing starts.
    database();
    for (auto _ : state) {
        PGresult* result = PQexec(database().connection(), selectAll);
        if (PQntuples(result) != rowCount)
            state.SkipWithError("wrong row count");
        PQclear(result);
    }
}

void BM_FirstPaint_ours(benchmark::State& state)
{
    // Qt needs its application object before the first widget is made.
    pcp::test::ensureApplication();
    GridOverOrders orders;
    for (auto _ : state) {
        // A new grid per iteration, so its construction and destruction are both timed.
        auto grid = orders.makeGrid();
        // grab() renders the widget into a pixmap, which makes it lay out and paint without being
        // shown on a screen.
        benchmark::DoNotOptimize(grid->grab());
    }
}

void BM_Regroup(benchmark::State& state)
{
    pcp::test::ensureApplication();
    GridOverOrders orders;
    auto grid = orders.makeGrid();
    bool swapped = false;
    for (auto _ : state) {
        // Swaps the two levels every time, so each call is a real change of grouping. With the
        // process outside there are 12 groups of 100 mother orders instead of 400 groups of 3
        // processes.
        swapped = !swapped;
        grid->setGroupColumns(swapped ? QStringList{QStringLiteral("PROCESSO"), QStringLiteral("ID_TABELA_PCP_MAE")}
                                      : QStringList{QStringLiteral("ID_TABELA_PCP_MAE"), QStringLiteral("PROCESSO")});
        benchmark::DoNotOptimize(grid->grab());
    }
}

void BM_ScrollPage(benchmark::State& state)
{
    pcp::test::ensureApplication();
    GridOverOrders orders;
    auto grid = orders.makeGrid();
    // Does the first layout and paint before the timing, so the loop measures scrolling alone.
    grid->grab();
    QScrollBar* bar = grid->view().verticalScrollBar();
    for (auto _ : state) {
        // Goes back to the top when another page would pass the end: with a page of 20 and a
        // maximum of 100, the value 90 is followed by 0.
        bar->setValue(bar->value() + bar->pageStep() > bar->maximum() ? 0 : bar->value() + bar->pageStep());
        benchmark::DoNotOptimize(grid->view().viewport()->grab());
    }
}

// A ticked box posts the row, and the dataset announces a reload the grid
// must absorb without rebuilding the view.
void BM_CheckBoxPost(benchmark::State& state)
{
    pcp::test::ensureApplication();
    GridOverOrders orders;
    auto grid = orders.makeGrid();
    const int column = grid->model().modelColumnOf(QStringLiteral("SELECIONADO"));
    // The row in the middle, 25,000. Qt doesn't update a plain QModelIndex when a model changes,
    // so reusing it in the loop relies on the post leaving the model's structure in place.
    const QModelIndex box = grid->model().indexOfRow(rowCount / 2, column);
    for (auto _ : state)
        grid->model().toggleCheck(box);
}

} // namespace

// Only the first paint has a raw counterpart to form a ratio with; the other cases are reported as
// times alone.
BENCHMARK(BM_FirstPaint_raw)->Name("first_paint_50k/raw")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstPaint_ours)->Name("first_paint_50k/ours")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Regroup)->Name("regroup_50k")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScrollPage)->Name("scroll_page_50k")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheckBoxPost)->Name("check_box_post_50k")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runBenchmarksWithRatios(argc, argv);
}
