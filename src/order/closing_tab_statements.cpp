/*
 * Builds the query that totals deboning weighings by product, unit and process, as a list of SQL
 * lines; production orders without a weighing drop out through the inner join.
 */
#include "closing_tab_statements.h"

namespace pcp::order {

QStringList consumedRawMaterialStatement()
{
    // concat skips nulls, so without a process the text is ' - ' rather than null, and
    // possui_processo tells such rows apart. That flag is why id_processo must stay in the group
    // by. The coalesce sorts a missing sequence as 0, where a plain ascending order would put
    // nulls last.
    return {
        QStringLiteral("select /*PRG# 7666*/ p.codigo_produto, p.descricao descricao_produto, op.codigo_unidade_medida,"),
        QStringLiteral("       sum(pd.peso) quantidade, concat(lpp.sequencia, ' - ', pr.descricao) processo,"),
        QStringLiteral("       case when op.id_processo is not null then 1 else 0 end possui_processo"),
        QStringLiteral("  from valto_pcp.ordem_producao op"),
        QStringLiteral("  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp"),
        QStringLiteral("  join valto_ven.produto p on p.sequencial_produto = op.sequencial_produto"),
        QStringLiteral("  join valto_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao"),
        QStringLiteral("  left join valto_pcp.linha_producao_processo lpp"),
        QStringLiteral("    on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = op.id_processo"),
        QStringLiteral("  left join valto_pcp.processo pr on pr.id_processo = op.id_processo"),
        QStringLiteral(" where op.id_tabela_pcp = :ID_TABELA_PCP::bigint"),
        QStringLiteral(" group by p.codigo_produto, p.descricao, op.codigo_unidade_medida, lpp.sequencia, pr.descricao,"),
        QStringLiteral("          op.id_processo"),
        QStringLiteral(" order by coalesce(lpp.sequencia, 0), p.codigo_produto"),
    };
}

} // namespace pcp::order
