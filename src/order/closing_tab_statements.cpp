#include "closing_tab_statements.h"

namespace pcp::order {

QStringList consumedRawMaterialStatement()
{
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

QStringList weighedOutputStatement()
{
    return {
        QStringLiteral("select /*PRG# 7666*/ coalesce(sum(x.peso), 0) peso_saida, coalesce(sum(x.pecas), 0) pecas_saida,"),
        QStringLiteral("       coalesce(sum(x.caixas), 0) caixas_saida"),
        QStringLiteral("  from ("),
        // Boxes the order produced, leftovers included.
        QStringLiteral("    select le.sequencial_produto, 1 caixas, coalesce(le.quantidade, 0) pecas, coalesce(le.peso, 0) peso"),
        QStringLiteral("      from valto_pcp.lote_entrada le"),
        QStringLiteral("      join valto_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote"),
        QStringLiteral("     where le.id_tabela_pcp = :ID_TABELA_PCP::bigint and pl.origem = 'P' and pl.rendimento = 1"),
        QStringLiteral("       and pl.sobra_producao in (0, 1)"),
        QStringLiteral("    union all"),
        // Leftover boxes its own deboning took back in.
        QStringLiteral("    select le.sequencial_produto, -1, -coalesce(le.quantidade, 0), -coalesce(le.peso, 0)"),
        QStringLiteral("      from valto_pcp.lote_entrada le"),
        QStringLiteral("      join valto_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote"),
        QStringLiteral("     where pl.origem = 'P' and pl.rendimento = 1 and pl.sobra_producao = 1"),
        QStringLiteral("       and le.id_lote_entrada in (select pd.id_lote_entrada from valto_pec.pesagem_desossa pd"),
        QStringLiteral("              join valto_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao"),
        QStringLiteral("             where op.id_tabela_pcp = :ID_TABELA_PCP::bigint)"),
        QStringLiteral("    union all"),
        QStringLiteral("    select i.sequencial_produto, 1, coalesce(i.pecas_produzidas, 0), i.quantidade_produzida"),
        QStringLiteral("      from valto_pcp.item_tabela_pcp i"),
        QStringLiteral("      join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
        QStringLiteral("      join valto_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote"),
        QStringLiteral("     where i.id_tabela_pcp = :ID_TABELA_PCP::bigint and p.movimentacao_producao = 'M'"),
        QStringLiteral("       and pl.origem = 'P' and pl.rendimento = 1 and pl.sobra_producao = 0"),
        QStringLiteral("       and i.quantidade_produzida > 0"),
        QStringLiteral("  ) x"),
        QStringLiteral("  join valto_ven.produto p on p.sequencial_produto = x.sequencial_produto"),
        QStringLiteral("  left join valto_pcp.grupo g on g.id_grupo = p.id_grupo"),
        QStringLiteral(" where coalesce(g.apuracao_rendimento, 'P') = 'P'"),
        QStringLiteral("   and exists (select 1 from valto_pcp.tabela_pcp t join valto_pcp.familia f on f.id_familia = t.id_familia"),
        QStringLiteral("                where t.id_tabela_pcp = :ID_TABELA_PCP::bigint and f.codigo_familia = :CODIGO_FAMILIA::text)"),
    };
}

} // namespace pcp::order
