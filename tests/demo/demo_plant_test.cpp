/*
 * Checks the demo data by querying it in SQL after loading the demo files into a test database.
 * The read-only checks share one database, loaded once for the suite, and compare single values:
 * lists of the codes present, counts of records that break a rule, or counts that must match
 * exactly. The tests that load or generate data make databases of their own, so that their changes
 * cannot disturb the shared one.
 */
#include "schema_loader.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <memory>

using pcp::dbload::findComponentFiles;
using pcp::dbload::loadComponent;
using pcp::test::CheckConnection;
using pcp::test::TestDatabase;

namespace {

// Applies the demo component alone, so the database handed in must already hold the schema, as one
// made with the default contents does.
void loadDemo(TestDatabase& db)
{
    loadComponent(db.connection(), findComponentFiles(QStringLiteral(PCP_DB_ROOT), QStringLiteral("demo")));
}

// One demo plant serves the read-only checks; loading it is the slow part.
class DemoPlant : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, and the tests then share the
    // database. A test that wrote to it would change what the later ones see, so one that needs to
    // write belongs outside this fixture.
    static void SetUpTestSuite()
    {
        database = std::make_unique<TestDatabase>();
        loadDemo(*database);
    }
    // Released here and not left to the destruction of static objects at exit, when things it
    // depends on may already be gone.
    static void TearDownTestSuite() { database.reset(); }

    // Each call makes a CheckConnection of its own, so a query must not count on session settings
    // left by an earlier one.
    static QString scalar(const QString& sql) { return CheckConnection(*database).scalar(sql); }

    static std::unique_ptr<TestDatabase> database;
};

// A static member that is not inline needs this one definition outside the class. It stays empty
// until SetUpTestSuite fills it.
std::unique_ptr<TestDatabase> DemoPlant::database;

// The situation text the schedule shows, derived as the list derives it.
const char* const situacaoExibida = R"(
    SELECT t.*,
           CASE WHEN t.origem <> 'I' THEN
                     CASE WHEN s.pacote = 'Iniciada' AND coalesce(s.historico, ' ') NOT IN ('A', 'E') THEN 'Programada'
                          ELSE s.pacote END
                WHEN t.data_encerramento IS NOT NULL AND t.data_fechamento IS NULL THEN 'Encerrada'
                WHEN t.data_encerramento IS NOT NULL AND t.data_fechamento IS NOT NULL THEN 'Fechada'
                WHEN s.pacote = 'Iniciada' AND s.historico IN ('A', 'E', 'S') THEN 'Ativa'
                WHEN s.pacote = 'Finalizada' AND s.historico = 'P' THEN 'Desativada'
                ELSE s.pacote END AS situacao_tabela_pcp
      FROM valto_pcp.tabela_pcp t
     CROSS JOIN LATERAL (SELECT substr(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp), 1, 30) AS pacote,
                                substr(pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp), 1, 1) AS historico) s)";

} // namespace

// Uses its own database because it has to see the count of the first load, which the shared
// fixture has already used up.
TEST(DemoPlantLoad, LoadsOnTheSchemaAndASecondLoadAppliesNothing)
{
    TestDatabase db;
    const auto files = findComponentFiles(QStringLiteral(PCP_DB_ROOT), QStringLiteral("demo"));
    EXPECT_EQ(loadComponent(db.connection(), files), files.files.size());
    EXPECT_EQ(loadComponent(db.connection(), files), 0);
    EXPECT_GT(CheckConnection(db).scalar(QStringLiteral("SELECT count(*) FROM valto_pcp.tabela_pcp")).toInt(), 0);
}

TEST_F(DemoPlant, EveryDemoUserSeesTheLinesOfItsRoleInTheLineSelector)
{
    // The join of the schedule's line selector: active lines of permitted
    // companies that list the user.
    const QString tipos = QStringLiteral(
        "SELECT string_agg(DISTINCT l.tipo_processo, '' ORDER BY l.tipo_processo)"
        "  FROM valto_pcp.linha_producao l"
        "  JOIN valto_pcp.usuario_linha_producao u ON u.id_linha_producao = l.id_linha_producao"
        "  JOIN valto.usuario_empresa e ON e.codigo_empresa = l.codigo_empresa AND e.usuario = u.usuario"
        " WHERE l.ativa = 1 AND u.usuario = '%1'");
    const struct {
        const char* usuario;
        const char* tipos;
    } cases[] = {
        {"ADMINISTRADOR", "BDEIMT"},
        {"PLANEJADOR", "BDEIMT"},
        {"SUPERVISOR", "DI"},
        {"CUSTOS", "BDEIMT"},
        {"CONSULTA", "BDEIMT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scalar(tipos.arg(QLatin1String(c.usuario))), QLatin1String(c.tipos)) << c.usuario;
    // Whoever loaded the demo administers it too.
    EXPECT_EQ(scalar(tipos.arg(scalar(QStringLiteral("SELECT valto.usuario()")))), QStringLiteral("BDEIMT"));
    // The application's user names above are in capitals, but the PostgreSQL roles of the same
    // users are in lower case, and pg_roles compares the case exactly.
    for (const char* login : {"administrador", "planejador", "supervisor", "custos", "consulta"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT rolcanlogin FROM pg_roles WHERE rolname = '%1'").arg(QLatin1String(login))),
                  QStringLiteral("t"))
            << login;
    // The planner needs both rights to add an order: INSERT on the table, and USAGE on the
    // sequence to draw a number from it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT has_table_privilege('planejador', 'valto_pcp.tabela_pcp', 'INSERT')"
                                    " AND has_sequence_privilege('planejador', 'valto_pcp.sq_tabela_pcp', 'USAGE')")),
              QStringLiteral("t"));
}

TEST_F(DemoPlant, OrdersAroundTodayShowEverySituationOnBothKindsOfLine)
{
    // %1 takes the whole situation query and %2 the kind of order, true for origin I. Both are
    // filled in by one call, so nothing inside the inserted query is taken for a placeholder.
    // Orders without a scheduled date have a null there and fall outside the BETWEEN.
    const QString situacoes = QStringLiteral(
        "SELECT string_agg(DISTINCT situacao_tabela_pcp, ',' ORDER BY situacao_tabela_pcp) FROM (%1) o"
        " WHERE o.data_programacao BETWEEN current_date - 30 AND current_date + 30 AND (o.origem = 'I') = %2");
    EXPECT_EQ(scalar(situacoes.arg(QLatin1String(situacaoExibida), QStringLiteral("true"))),
              QStringLiteral("Ativa,Desativada,Encerrada,Fechada,Programada"));
    // The same state reads differently by origin. Iniciada with history A shows as Ativa for
    // origin I, but stays Iniciada for the others; with history P the others show Programada. That
    // is why the two lists differ.
    EXPECT_EQ(scalar(situacoes.arg(QLatin1String(situacaoExibida), QStringLiteral("false"))),
              QStringLiteral("Encerrada,Fechada,Finalizada,Iniciada,Programada"));

    // Both sides of release, a running order today, and every order code.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT liberado::text, ',' ORDER BY liberado::text)"
                                    "  FROM valto_pcp.tabela_pcp WHERE data_programacao > current_date")),
              QStringLiteral("0,1"));
    // The lists are exact, so a code that disappears from the demo fails the check, and so does a
    // new one that nobody added here.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT situacao, '' ORDER BY situacao) FROM valto_pcp.tabela_pcp")),
              QStringLiteral("ACPWX"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT operacao, '' ORDER BY operacao) FROM valto_pcp.tabela_pcp")),
              QStringLiteral("CPR"));
    // Set against the full list above, this means that orders with the codes W and X all have a
    // scheduled date, while A, C and P also occur without one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT situacao, '' ORDER BY situacao) FROM valto_pcp.tabela_pcp"
                                    " WHERE data_programacao IS NULL")),
              QStringLiteral("ACP"));
}

// Looks for orders whose columns claim a state that the related tables do not bear out, such as a
// release without its log row. The data is reached by plain queries, so this covers rows that the
// screens may not show.
TEST_F(DemoPlant, EachStateCarriesTheRecordsThatMakeItReal)
{
    // Each query counts offenders, so a new rule is added by writing the query for its violations.
    // Where a missing value is itself a fault, the query must say so: IS DISTINCT FROM counts a
    // null partner, whereas <> would yield null and let the row pass. For origins, process type D
    // goes with P and the other types with their own letter.
    const struct {
        const char* what;
        const char* faults;  // orders that lack what their state implies
    } cases[] = {
        {"released without a release log row",
         "SELECT count(*) FROM valto_pcp.tabela_pcp t WHERE t.liberado = 1 AND (t.data_liberado IS NULL OR NOT EXISTS"
         " (SELECT FROM valto_pcp.tabela_pcp_liberacao l WHERE l.id_tabela_pcp = t.id_tabela_pcp AND l.liberado = 1))"},
        {"ended without an ending row",
         "SELECT count(*) FROM valto_pcp.tabela_pcp t WHERE t.data_encerramento IS NOT NULL AND t.data_programacao IS NOT NULL"
         " AND NOT EXISTS (SELECT FROM valto_pcp.tabela_pcp_encerramento e WHERE e.id_tabela_pcp = t.id_tabela_pcp)"},
        {"closed without its user or before its ending",
         "SELECT count(*) FROM valto_pcp.tabela_pcp t WHERE t.data_fechamento IS NOT NULL"
         " AND (t.usuario_fechamento IS NULL OR t.data_encerramento IS NULL OR t.data_fechamento < t.data_encerramento)"},
        {"activity starting in the future",
         "SELECT count(*) FROM valto_pcp.historico_horas_tabela_pcp WHERE data_inicio > localtimestamp"},
        {"without items or raw material",
         "SELECT count(*) FROM valto_pcp.tabela_pcp t WHERE NOT EXISTS"
         " (SELECT FROM valto_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp = t.id_tabela_pcp) OR (t.data_programacao IS NOT NULL"
         " AND NOT EXISTS (SELECT FROM valto_pcp.ordem_producao o WHERE o.id_tabela_pcp = t.id_tabela_pcp AND o.sobra = 0))"},
        {"on a line of another company",
         "SELECT count(*) FROM valto_pcp.tabela_pcp t JOIN valto_pcp.linha_producao l USING (id_linha_producao)"
         " WHERE l.codigo_empresa <> t.codigo_empresa"},
        {"with an origin other than the line's process type",
         "SELECT count(*) FROM valto_pcp.tabela_pcp t JOIN valto_pcp.linha_producao l USING (id_linha_producao)"
         " WHERE t.origem <> CASE l.tipo_processo WHEN 'D' THEN 'P' ELSE l.tipo_processo END"},
        {"sending goods on a note that is no remittance to its processor",
         "SELECT count(*) FROM valto_pcp.tabela_pcp_rem_beneficiamento r JOIN valto_pcp.tabela_pcp t USING (id_tabela_pcp)"
         " JOIN valto_mat.nota_saida n USING (sequencial_nota_saida) JOIN valto_fin.cliente c USING (codigo_cliente)"
         " JOIN valto_ven.pedido p USING (sequencial_pedido) JOIN valto_ven.categoria_pedido cp USING (sequencial_categoria_pedido)"
         " WHERE c.id_entidade IS DISTINCT FROM t.id_entidade_terceira OR cp.beneficiamento_externo <> 1"
         " OR n.codigo_empresa <> t.codigo_empresa"},
        {"with returned items lacking a cost type",
         "SELECT count(*) FROM valto_pcp.tabela_pcp_ret_beneficiamento r JOIN valto_mat.nota_entrada n USING (sequencial_nota_entrada)"
         " JOIN valto_nfe.item_nota i USING (id_nota_fiscal) WHERE i.tipo_retorno_producao_externa IS NULL"},
    };
    // A count of 0 also results when no order is in the state at all. That most of these
    // situations do occur is what the test before this one checks.
    for (const auto& c : cases)
        EXPECT_EQ(scalar(QLatin1String(c.faults)), QStringLiteral("0")) << c.what;

    // A partial ending closed before the final one, on the line that allows it.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT count(*) FROM valto_pcp.tabela_pcp_encerramento e"
                  "  JOIN valto_pcp.tabela_pcp t USING (id_tabela_pcp)"
                  "  JOIN valto_pcp.linha_producao l USING (id_linha_producao)"
                  " WHERE e.tipo_encerramento = 'E' AND e.data_fechamento IS NOT NULL AND l.permite_fechar_op_elaboracao = 1"
                  "   AND EXISTS (SELECT FROM valto_pcp.tabela_pcp_encerramento f WHERE f.id_tabela_pcp = e.id_tabela_pcp"
                  "                  AND f.tipo_encerramento = 'F' AND f.id_tabela_pcp_encerramento > e.id_tabela_pcp_encerramento)")),
              QStringLiteral("1"));
}

TEST_F(DemoPlant, MotherOrdersGroupOrdersOfTheirLineDateAndFamily)
{
    // A mother order counts only with at least two orders under it and a date of today or later.
    // The number is exact, so changing the demo's future groups means changing it here.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT count(*) FROM valto_pcp.tabela_pcp_mae m"
                  " WHERE (SELECT count(*) FROM valto_pcp.tabela_pcp t WHERE t.id_tabela_pcp_mae = m.id_tabela_pcp_mae) >= 2"
                  "   AND m.data_programacao >= current_date")),
              QStringLiteral("2"));
    // Counts orders that differ from their mother in line, date or family. The join leaves out
    // orders without a mother, and a null on either side of a comparison does not count as a
    // difference.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT count(*) FROM valto_pcp.tabela_pcp t JOIN valto_pcp.tabela_pcp_mae m USING (id_tabela_pcp_mae)"
                  " WHERE t.id_linha_producao <> m.id_linha_producao OR t.data_programacao <> m.data_programacao"
                  "    OR t.id_familia <> m.id_familia")),
              QStringLiteral("0"));
}

// Generating plants changes the database, so this test loads a demo of its own and keeps off the
// shared one.
TEST(LargePlant, EachCallAddsAPlantOfTheAskedSizeAndLeavesEarlierOnesAlone)
{
    TestDatabase db;
    loadDemo(db);
    CheckConnection check(db);
    // Packs six figures about one company into a single text: lines, orders, items, raw-material
    // rows, distinct process types, and the days from today to the last scheduled date. The one
    // arg call puts the company number in every %1.
    const QString volume = QStringLiteral(
        "SELECT concat_ws('/', (SELECT count(*) FROM valto_pcp.linha_producao WHERE codigo_empresa = %1),"
        " (SELECT count(*) FROM valto_pcp.tabela_pcp WHERE codigo_empresa = %1),"
        " (SELECT count(*) FROM valto_pcp.item_tabela_pcp WHERE codigo_empresa = %1),"
        " (SELECT count(*) FROM valto_pcp.ordem_producao WHERE codigo_empresa = %1),"
        " (SELECT count(DISTINCT tipo_processo) FROM valto_pcp.linha_producao WHERE codigo_empresa = %1),"
        " (SELECT max(data_programacao)::date - current_date FROM valto_pcp.tabela_pcp WHERE codigo_empresa = %1))");
    // Taken before the first large plant is made, while the table holds the demo's orders only.
    const QString demoOrders = check.scalar(QStringLiteral("SELECT count(*) FROM valto_pcp.tabela_pcp"));

    // 1 year, 7 lines, 2 orders a day: 7 × 2 × 365 orders, 5 items and 3
    // raw-material lines each, every process type, the last day yesterday.
    EXPECT_EQ(check.scalar(QStringLiteral("SELECT pcp_demo.generate_large_plant(1, 7, 2)")), QStringLiteral("5110"));
    // The demo uses companies 1 and 2, so the first generated plant is company 3. Its 5110 orders
    // give 5110 × 5 = 25550 items and 5110 × 3 = 15330 raw-material rows, and -1 is yesterday.
    EXPECT_EQ(check.scalar(volume.arg(3)), QStringLiteral("7/5110/25550/15330/6/-1"));
    EXPECT_EQ(check.scalar(QStringLiteral("SELECT pcp_demo.generate_large_plant(1, 1, 1)")), QStringLiteral("365"));
    // The second plant becomes company 4. One line with one order a day gives 365 orders, 365 × 5
    // = 1825 items and 365 × 3 = 1095 raw-material rows, and a single line can have just one
    // process type.
    EXPECT_EQ(check.scalar(volume.arg(4)), QStringLiteral("1/365/1825/1095/1/-1"));
    // Asked again after the second call, to show that company 3 did not grow or shrink when
    // company 4 was added.
    EXPECT_EQ(check.scalar(volume.arg(3)), QStringLiteral("7/5110/25550/15330/6/-1"));
    // Compares with the total from before, so this holds only if the demo's orders all belong to
    // companies 1 and 2 and neither generated plant added to them.
    EXPECT_EQ(check.scalar(QStringLiteral("SELECT count(*) FROM valto_pcp.tabela_pcp WHERE codigo_empresa IN (1, 2)")),
              demoOrders);
    // The head plant's administrator plans the new lines.
    EXPECT_EQ(check.scalar(QStringLiteral("SELECT count(*) FROM valto_pcp.usuario_linha_producao u"
                                          "  JOIN valto_pcp.linha_producao l USING (id_linha_producao)"
                                          " WHERE l.codigo_empresa = 3 AND u.usuario = 'ADMINISTRADOR'")),
              QStringLiteral("7"));
    // A plant of zero years must end in an error, which the connection helper passes on as an
    // exception. It comes last, so the checks above do not depend on the state of the session
    // after it.
    EXPECT_THROW(check.exec(QStringLiteral("SELECT pcp_demo.generate_large_plant(0)")), std::exception);
}
