/*
 * Builds the SQL text for the yield of a deboning order, as lists of lines; nothing runs here.
 * weighedOutputStatement totals the output of groups measured by weight, and yieldRowsStatement
 * spreads the input over the 'R' and 'D' groups, so no group is counted by both. The second takes
 * the result of the first as an expression put into its text. Both use the same two parameters,
 * cast to a fixed type wherever they stand.
 */
#include "deboning_yield_statements.h"

namespace pcp::module {

// Three branches give one row per box or item, negative for leftovers taken back in, and the outer
// select adds them up. Boxes of 20 and 15 kg and a leftover of 5 kg that goes back in give 20 + 15
// + 5 - 5 = 35 kg and 3 - 1 = 2 boxes. The branches need "union all": a plain union would merge
// two boxes of equal product, pieces and weight into one. The "in" test takes a leftover off once,
// however many weighings name it.
QStringList weighedOutputStatement()
{
    // A product without a group, or whose group has no `apuracao_rendimento`, counts as 'P'
    // through the left join and coalesce. The family test does not depend on x, so it keeps all
    // rows or none; with none, the sums are null and coalesce makes them 0, still in one row. An
    // item entered by hand counts as one box whatever its quantity.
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

// With 1000 kg of input, 600 kg weighed out, two 'R' groups at 10 and 5 percent and two 'D' groups
// without a standard, the 'R' rows get 100 and 50, `padrao_total` is 150 and each 'D' row gets
// (1000 - 600 - 150) / 2 = 125. `weighedOutput` lands bare after a minus sign, so an expression
// that is itself a sum or difference must bring its own parentheses.
QStringList yieldRowsStatement(const QString& weighedOutput)
{
    // The division runs on 'D' rows only, where `diferencas` is at least 1. Each standard is
    // rounded to 4 decimals before the window sum, so the total matches the rows it is made of.
    // With no weighings the input is null: the rows still come, with null quantities.
    return {
        // A difference row takes what neither the weighed output nor the
        // standard yields account for, shared evenly.
        QStringLiteral("select r.id_grupo, r.tipo, r.sequencial_produto,"),
        QStringLiteral("       case r.tipo when 'R' then r.padrao"
                       " else (r.peso - %1 - r.padrao_total) / r.diferencas end quantidade_produzida,")
            .arg(weighedOutput),
        QStringLiteral("       case r.tipo when 'R' then r.padrao_total else 0 end quantidade_produzida_padrao"),
        QStringLiteral("  from (select g.id_grupo, g.apuracao_rendimento tipo, g.sequencial_produto, e.peso, y.padrao,"),
        QStringLiteral("               sum(y.padrao) over () padrao_total,"),
        QStringLiteral("               count(*) filter (where g.apuracao_rendimento = 'D') over () diferencas"),
        QStringLiteral("          from valto_pcp.grupo g"),
        QStringLiteral("          join valto_pcp.familia f on f.id_familia = g.id_familia"),
        // The deboning input counts the weighings of products that are raw
        // material of one of the family's yield groups, each weighing once.
        QStringLiteral("          cross join (select sum(pd.peso) peso from valto_pec.pesagem_desossa pd"),
        QStringLiteral("                        join valto_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao"),
        QStringLiteral("                       where op.id_tabela_pcp = :ID_TABELA_PCP::bigint and pd.id_parametro_lote is not null"),
        QStringLiteral("                         and exists (select 1 from valto_pcp.grupo_materia_prima gm"),
        QStringLiteral("                                       join valto_pcp.grupo gf on gf.id_grupo = gm.id_grupo"),
        QStringLiteral("                                       join valto_pcp.familia ff on ff.id_familia = gf.id_familia"),
        QStringLiteral("                                      where gm.sequencial_produto = pd.sequencial_produto"),
        QStringLiteral("                                        and ff.codigo_familia = :CODIGO_FAMILIA::text"),
        QStringLiteral("                                        and gf.apuracao_rendimento in ('R', 'D'))) e"),
        QStringLiteral("          cross join lateral (select round(e.peso * coalesce(g.rendimento_padrao, 0) / 100, 4) padrao) y"),
        QStringLiteral("         where f.codigo_familia = :CODIGO_FAMILIA::text and g.apuracao_rendimento in ('R', 'D')) r"),
    };
}

} // namespace pcp::module
