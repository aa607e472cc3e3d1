/*
 * Starts the database function that recomputes an order's inputs, choosing between two variants;
 * the row it returns is not used.
 */
#include "input_recomputation.h"

#include "db/scratch_query.h"

namespace pcp::order {

void recomputeOrderInputs(db::Session& session, const QVariant& order, bool ending, bool partialEndings)
{
    // The newest ending is read in the same statement, of this order only.
    const QString statement =
        partialEndings
            ? QStringLiteral("select /*PRG# 7994*/ pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(:ID_TABELA_PCP::bigint,"
                             " :ENCERRANDO::integer, e.id_tabela_pcp_encerramento)"
                             "  from (select max(u.id_tabela_pcp_encerramento) id_tabela_pcp_encerramento"
                             "          from valto_pcp.tabela_pcp_encerramento u"
                             "         where u.id_tabela_pcp = :ID_TABELA_PCP::bigint) e"
                             " where e.id_tabela_pcp_encerramento is not null")
            : QStringLiteral("select /*PRG# 7994*/ pkg_tabela_pcp.calc_ficha_tecnica_consumido(:ID_TABELA_PCP::bigint,"
                             " :ENCERRANDO::integer)");
    // With partial endings, max() gives one row even when the order has no ending, holding null.
    // The outer where drops that row, so the function is not called at all. The number sent as
    // ENCERRANDO is 1 while ending, otherwise 0.
    db::scratchQuery(session, statement,
                     {{QStringLiteral("ID_TABELA_PCP"), order}, {QStringLiteral("ENCERRANDO"), ending ? 1 : 0}});
}

} // namespace pcp::order
