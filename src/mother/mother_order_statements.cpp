/*
 * Builds the SQL texts with which a mother order is read and written, as lists of lines or as
 * finished strings; nothing is run here. The statements that read a mother's data share one
 * condition on the alias t, so each of them has to bring in tabela_pcp under that name. The three
 * that add rows up also share the process columns and joins, and they group by position, which
 * ties the order of their select columns to the numbers in group by. The write texts change either
 * the mother's own row or an order's link to it.
 */
#include "mother_order_statements.h"

#include "order/sales_order_balance.h"

namespace pcp::mother {
namespace {

// An SQL comment placed behind the verb, so it travels to the server with the statement and leaves
// the result unchanged.
const QString programTag = QStringLiteral("/*PRG# 7174*/");

// The step of a process on the order's line (t), for the grouped rows.
QStringList processJoins(const QString& process)
{
    // The argument is pasted in as SQL text, a column such as op.id_processo, and is not a bound
    // value. Both joins are left joins: a row without a process, or whose process has no step on
    // the line, stays in the totals with null step data instead of dropping out.
    return {QStringLiteral("  left join valto_pcp.linha_producao_processo lpp"),
            QStringLiteral("    on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = %1").arg(process),
            QStringLiteral("  left join valto_pcp.processo pr on pr.id_processo = %1").arg(process)};
}

// concat skips nulls, so step 3 of a process X reads '3 - X' and a row with neither reads ' - '.
// The number is also selected on its own for sorting, because as text '10' would come before '2';
// coalesce turns a missing step into 0 and so puts those rows first.
const QString processColumns =
    QStringLiteral("concat(lpp.sequencia, ' - ', pr.descricao) processo, coalesce(lpp.sequencia, 0) sequencia_processo");
// A null mother id equals nothing, so the statements that use this condition then return no rows.
const QString motherCondition = QStringLiteral(" where t.id_tabela_pcp_mae = :ID_TABELA_PCP_MAE::bigint");

} // namespace

QStringList relatedOrdersStatement()
{
    // The family is joined from the left so that an order without one is still listed.
    return {QStringLiteral("select %1 t.id_tabela_pcp, t.id_tabela_pcp_mae, f.codigo_familia,").arg(programTag),
            QStringLiteral("       f.descricao descricao_familia, t.data_programacao, t.descricao"),
            QStringLiteral("  from valto_pcp.tabela_pcp t"),
            QStringLiteral("  left join valto_pcp.familia f on f.id_familia = t.id_familia"),
            motherCondition,
            QStringLiteral(" order by t.id_tabela_pcp")};
}

db::UpdateStatements relatedOrdersUpdateStatements()
{
    // The insert and delete texts hold only an SQL comment and so change no row. The update finds
    // the order by its OLD_ key, the value the row was read with, and writes the mother id the row
    // holds now; a null there is what detaches the order.
    return db::UpdateStatements({QStringLiteral("/* orders are attached by the mother screen */")},
                                {QStringLiteral("update %1 valto_pcp.tabela_pcp").arg(programTag),
                                 QStringLiteral("   set id_tabela_pcp_mae = :ID_TABELA_PCP_MAE::bigint"),
                                 QStringLiteral(" where id_tabela_pcp = :OLD_ID_TABELA_PCP::bigint")},
                                {QStringLiteral("/* an order leaves its mother, it is never deleted here */")});
}

db::UpdateStatements motherOrderUpdateStatements()
{
    // The key is listed among the written columns too, so an insert carries the row's own id
    // rather than leaving it to the database.
    std::vector<db::WrittenColumn> columns;
    for (const char* name : {"id_tabela_pcp_mae", "codigo_empresa", "descricao", "id_linha_producao",
                             "data_programacao", "id_familia", "data_criacao", "usuario_criacao"})
        columns.emplace_back(QString::fromLatin1(name));
    return db::UpdateStatements::forTable(QStringLiteral("valto_pcp.tabela_pcp_mae"),
                                          {QStringLiteral("id_tabela_pcp_mae")}, columns, programTag);
}

QString freeOrdersStatement()
{
    // The date test is a half-open range, so a time of day does not matter: for 10 March it takes
    // everything from 10 March 00:00 up to, but not including, 11 March 00:00. The other
    // conditions are plain equalities, so a mother without a family, company or line finds no
    // order at all.
    return QStringLiteral("select %1 t.id_tabela_pcp \"Código\", t.descricao \"Descrição\"\n"
                          "  from valto_pcp.tabela_pcp t\n"
                          " where t.data_programacao >= :DATA_PROGRAMACAO::date\n"
                          "   and t.data_programacao < :DATA_PROGRAMACAO::date + 1\n"
                          "   and t.id_familia = :ID_FAMILIA::bigint\n"
                          "   and t.codigo_empresa = :CODIGO_EMPRESA::bigint\n"
                          "   and t.id_linha_producao = :ID_LINHA_PRODUCAO::bigint\n"
                          "   and T.ID_TABELA_PCP_MAE IS NULL\n"
                          " order by t.id_tabela_pcp")
        .arg(programTag);
}

QStringList motherRawMaterialStatement()
{
    // The weighings are counted in a lateral subquery that gives exactly one row per raw material
    // row. Joined directly they would repeat that row: 100 planned with 3 weighings would add up
    // as 300, while here it gives 100 and 3.
    QStringList lines{
        QStringLiteral("select %1 %2,").arg(programTag, processColumns),
        QStringLiteral("       p.codigo_produto, p.descricao descricao_produto, op.codigo_unidade_medida unidade_medida,"),
        QStringLiteral("       op.ignora_pesagem_conferencia, op.ignora_leitura_etiqueta, pl.descricao descricao_lote,"),
        QStringLiteral("       pc.descricao descricao_procedencia, op.data_abate, op.placa,"),
        QStringLiteral("       substr(op.observacao, 1, 250) observacao, op.id_recepcao_produto,"),
        QStringLiteral("       ent.nome nome_fornecedor, pec.nome pecuarista,"),
        QStringLiteral("       sum(op.quantidade) quantidade, sum(pesagens.quantidade) quantidade_consumida"),
        QStringLiteral("  from valto_pcp.ordem_producao op"),
        QStringLiteral("  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp"),
        QStringLiteral("  left join valto_ven.produto p on p.sequencial_produto = op.sequencial_produto"),
        QStringLiteral("  left join valto_pcp.parametro_lote pl on pl.id_parametro_lote = op.id_parametro_lote"),
        QStringLiteral("  left join valto_pcp.procedencia pc on pc.id_procedencia = op.id_procedencia"),
        QStringLiteral("  left join valto_ven.recepcao_produto rp on rp.id_recepcao_produto = op.id_recepcao_produto"),
        QStringLiteral("  left join valto_ven.entidade ent on ent.id_entidade = rp.id_entidade"),
        QStringLiteral("  left join valto_pec.pecuarista pec on pec.id_pecuarista = rp.id_pecuarista"),
        QStringLiteral("  cross join lateral (select count(*) quantidade from valto_pec.pesagem_desossa pd"),
        QStringLiteral("                       where pd.id_ordem_producao = op.id_ordem_producao) pesagens")};
    // Positions 1 to 15 run from processo to pecuarista, and the two sums follow them. A plain
    // column added to the select must go before the sums and raise the last number. A null sobra
    // counts as 0, so such rows belong to the raw material and not to the leftovers.
    lines << processJoins(QStringLiteral("op.id_processo")) << motherCondition
          << QStringLiteral("   and coalesce(op.sobra, 0) = :SOBRA::integer")
          << QStringLiteral(" group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15")
          << QStringLiteral(" order by sequencia_processo, p.codigo_produto");
    return lines;
}

QStringList motherItemsStatement()
{
    // An item's own sales order goes before the one of its production order, and the join to
    // ordem_venda repeats that same choice so the balance fits the id shown. A unit type other
    // than 'U' or 'P' gets a null unit and a produced quantity of 0.
    QStringList lines{
        QStringLiteral("select %1 %2,").arg(programTag, processColumns),
        QStringLiteral("       p.codigo_produto, p.descricao nome_produto,"),
        QStringLiteral("       case i.tipo_unidade_medida when 'U' then 'CX' when 'P' then 'KG' end unidade_medida,"),
        QStringLiteral("       coalesce(i.id_ordem_venda, t.id_ordem_venda) id_ordem_venda, i.sif,"),
        QStringLiteral("       i.turno1, i.turno2, i.turno3, i.turno4,"),
        QStringLiteral("       sum(balanco.total_alocado) total_alocado,"),
        QStringLiteral("       sum(balanco.total_alocar - balanco.total_alocado) saldo_contrato,"),
        QStringLiteral("       sum(i.quantidade_produzir) quantidade_produzir, sum(produzido.quantidade) quantidade_produzida"),
        QStringLiteral("  from valto_pcp.item_tabela_pcp i"),
        QStringLiteral("  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("  join valto_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
        // Boxes count for items in boxes, weight for items by weight; a generic list counts nothing.
        QStringLiteral("  cross join lateral ("),
        QStringLiteral("    select case when :TIPO_ORDEM::text = 'G' then 0"),
        QStringLiteral("                when i.tipo_unidade_medida = 'U' then count(le.id_lote_entrada)"),
        QStringLiteral("                when i.tipo_unidade_medida = 'P' then coalesce(sum(le.peso), 0)"),
        QStringLiteral("                else 0 end quantidade"),
        QStringLiteral("      from valto_pcp.lote_entrada le"),
        QStringLiteral("     where le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.producao = 1) produzido"),
        QStringLiteral("  left join valto_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)")};
    // The alias balanco used in the sums above is defined by none of the other lines, so it has to
    // come from these joins; they stand after the one that brings in ov.
    lines << order::salesOrderBalanceJoins();
    lines << processJoins(QStringLiteral("i.id_processo")) << motherCondition
          << QStringLiteral(" group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11")
          << QStringLiteral(" order by sequencia_processo, p.codigo_produto");
    return lines;
}

QStringList motherInputsStatement()
{
    // An input gets its process from the items of the same order and product. The distinct keeps
    // one row per order, product and process: with a product on two item lines of one process, a
    // consumption of 50 would otherwise add up as 100.
    QStringList lines{
        QStringLiteral("select %1 %2,").arg(programTag, processColumns),
        QStringLiteral("       substr(concat(p.codigo_produto, ' - ', p.descricao), 1, 255) produto,"),
        QStringLiteral("       substr(concat(m.codigo_material, ' - ', m.nome), 1, 255) material,"),
        QStringLiteral("       ins.codigo_unidade_medida, ins.especie, ins.descartar, ins.requisicao,"),
        QStringLiteral("       ins.permite_alteracao, ins.origem,"),
        QStringLiteral("       sum(ins.consumo_previsto) consumo_previsto, sum(ins.consumo_teorico) consumo_teorico,"),
        QStringLiteral("       sum(ins.consumo_real) consumo_real"),
        QStringLiteral("  from valto_pcp.item_tabela_pcp_insumo ins"),
        QStringLiteral("  join valto_pcp.tabela_pcp t on t.id_tabela_pcp = ins.id_tabela_pcp"),
        QStringLiteral("  join valto_mat.material m on m.codigo_material = ins.codigo_material"),
        QStringLiteral("  left join valto_ven.produto p on p.sequencial_produto = ins.sequencial_produto"),
        QStringLiteral("  left join (select distinct it.id_tabela_pcp, it.sequencial_produto, it.id_processo"),
        QStringLiteral("               from valto_pcp.item_tabela_pcp it) it"),
        QStringLiteral("    on it.id_tabela_pcp = ins.id_tabela_pcp and it.sequencial_produto = ins.sequencial_produto")};
    lines << processJoins(QStringLiteral("it.id_processo")) << motherCondition
          << QStringLiteral(" group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10")
          << QStringLiteral(" order by sequencia_processo, material");
    return lines;
}

} // namespace pcp::mother
