/*
 * Reads the PostgreSQL catalogue for foreign keys pointing at valto_pcp.tabela_pcp and checks that
 * none passes a delete or a key change on to the referring rows, and that the known child tables
 * are among them.
 */
#include "db/session.h"
#include "test_database.h"

#include <gtest/gtest.h>

using pcp::db::Session;

namespace {

// Deleting an order must never take its children with it: every table that
// refers to an order refuses the delete instead.
TEST(ProductionOrderChildrenTest, NoTableReferringToAnOrderCascades)
{
    pcp::test::TestDatabase database;
    const auto session = Session::open(database.conninfo());
    // In pg_constraint 'a' is NO ACTION and 'r' is RESTRICT; other codes, such as 'c' for cascade
    // or 'n' for set null, are counted in the second column.
    const auto result = session->execute(QStringLiteral(
        "SELECT count(*), count(*) FILTER (WHERE confdeltype NOT IN ('a', 'r') OR confupdtype NOT IN ('a', 'r')),"
        "       string_agg(conrelid::regclass::text, ',' ORDER BY conrelid::regclass::text)"
        "  FROM pg_constraint WHERE contype = 'f' AND confrelid = 'valto_pcp.tabela_pcp'::regclass"));

    EXPECT_EQ(result.value(0, 1).toInt(), 0);
    // The zero above would also hold for a table without a foreign key, so the known children are
    // looked up by name.
    for (const char* child : {"valto_pcp.item_tabela_pcp", "valto_pcp.ordem_producao", "valto_pcp.item_tabela_pcp_insumo",
                              "valto_pcp.tabela_pcp_encerramento", "valto_pcp.item_tabela_pcp_mix",
                              "valto_pcp.tabela_pcp_rem_beneficiamento", "valto_pcp.tabela_pcp_ret_beneficiamento",
                              "valto_pcp.historico_horas_tabela_pcp", "valto_pcp.tabela_pcp_liberacao",
                              "valto_pcp.tabela_pcp_rendimento", "valto_pcp.lote_entrada"})
        EXPECT_TRUE(result.value(0, 2).toString().split(QLatin1Char(',')).contains(QLatin1String(child))) << child;
}

} // namespace
