/*
 * Supplies the SQL texts of the production-order document; no query runs here. The statements
 * share fragments: rawMaterialRows() opens a WITH list that ends in materia_prima,
 * generalInputRows() is one more CTE without the keyword, and the callers add the commas and the
 * final SELECT. Renaming a CTE or one of its columns can therefore affect more than one statement.
 * Query parameters stay as named placeholders to be bound later, while Qt's %1 and %2 markers are
 * filled with SQL fragments.
 */
#include "production_order_statements.h"

#include "module/deboning_yield_statements.h"

namespace pcp::integration::production_order {
namespace {

// A code kept as text, as a number (NULL when it is not one).
QString numericCode(const QString& expression)
{
    // CASE keeps the cast away from text that fails the pattern, which would otherwise abort the
    // whole statement. So ' 0123 ' gives 123 and '12.5' gives 12.5, while 'A12', '-3' and an empty
    // text give NULL. %1 occurs twice and one arg() call fills both places.
    return QStringLiteral("CASE WHEN trim(%1::text) ~ '^[0-9]+(\\.[0-9]+)?$' THEN trim(%1::text)::numeric END")
        .arg(expression);
}

// The raw material the order consumed, one row per code, warehouse and
// process: deboning weighings, slaughter pens, quartered carcasses and the
// items of external-processing remittances.
QString rawMaterialRows()
{
    // UNION ALL keeps equal rows from different sources, so callers can sum them. :TIPO_PROCESSO
    // picks the sources: 'M' admits abate, and desossa only when operacao is 'R'; 'B' admits
    // beneficiamento; quarteio has no such condition. A desossa group reports its highest lot
    // warehouse, so lots in 3 and 7 give 7, and falls back to the product's warehouse when no lot
    // has one. A quarteio row found through its entry lot counts only if its own id_tabela_pcp is
    // null, which keeps out rows naming another order. The text stops after the last CTE; the
    // caller must add the SELECT.
    return QStringLiteral(
               "WITH t AS (SELECT * FROM valto_pcp.tabela_pcp WHERE id_tabela_pcp = :ID_TABELA_PCP),"
               " desossa AS ("
               "   SELECT p.codigo_material::numeric AS codigo, count(pd.id_pesagem_desossa)::numeric AS quantidade,"
               "          sum(pd.peso) AS peso, coalesce(max(le.codigo_almoxarifado), p.codigo_almoxarifado) AS almoxarifado,"
               "          lpp.sequencia::numeric AS id_processo"
               "     FROM t"
               "     JOIN valto_pcp.ordem_producao op ON op.id_tabela_pcp = t.id_tabela_pcp"
               "     JOIN valto_ven.produto p ON p.sequencial_produto = op.sequencial_produto"
               "     JOIN valto_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao AND pd.peso > 0"
               "     LEFT JOIN valto_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada"
               "     LEFT JOIN valto_pcp.linha_producao_processo lpp"
               "            ON lpp.id_linha_producao = t.id_linha_producao AND lpp.id_processo = op.id_processo"
               "    WHERE :TIPO_PROCESSO::varchar <> 'M' OR t.operacao = 'R'"
               "    GROUP BY p.codigo_material, p.codigo_almoxarifado, lpp.sequencia),"
               " abate AS ("
               "   SELECT eg.codigo_material_recebimento::numeric AS codigo, sum(lac.quantidade) AS quantidade,"
               "          NULL::numeric AS peso, sp.codigo_almoxarifado AS almoxarifado, NULL::numeric AS id_processo"
               "     FROM t"
               "     JOIN valto_pec.lote_abate la ON la.codigo_empresa = t.codigo_empresa"
               "                                 AND la.data::date = t.data_programacao::date"
               "     JOIN valto_pec.ordem_compra_gado_item ogi ON ogi.id_ordem_compra_gado = la.id_ordem_compra_gado"
               "     JOIN valto_pec.especie_gado eg ON eg.id_especie_gado = ogi.id_especie_gado"
               "     JOIN valto_ven.produto sp ON sp.sequencial_produto = eg.sequencial_produto"
               "     JOIN valto_pec.lote_abate_curral lac ON lac.id_lote_abate = la.id_lote_abate"
               "                                         AND lac.id_ordem_compra_gado_item = ogi.id_ordem_compra_gado_item"
               "    WHERE :TIPO_PROCESSO::varchar = 'M' AND t.operacao = 'P' AND t.origem = 'M'"
               "      AND sp.codigo_material IN (SELECT codigo_material FROM valto_pcp.familia_materia_prima)"
               "    GROUP BY eg.codigo_material_recebimento, sp.codigo_almoxarifado),"
               " quarteio AS ("
               "   SELECT %1 AS codigo, count(*)::numeric AS quantidade,"
               "          sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) AS peso,"
               "          c.codigo_almoxarifado AS almoxarifado, NULL::numeric AS id_processo"
               "     FROM t"
               "     JOIN valto_pcp.quarteio q"
               "       ON q.id_tabela_pcp = t.id_tabela_pcp"
               "       OR (q.id_tabela_pcp IS NULL AND q.id_lote_entrada IN"
               "             (SELECT le.id_lote_entrada FROM valto_pcp.lote_entrada le"
               "               WHERE le.id_tabela_pcp = t.id_tabela_pcp))"
               "     JOIN valto_pec.carcaca_pesagem c ON c.id_carcaca_pesagem = q.id_carcaca_pesagem"
               "                                    AND c.data_estorno IS NULL"
               "     JOIN valto_ven.produto sp ON sp.sequencial_produto = c.sequencial_produto"
               "    GROUP BY sp.codigo_produto, c.codigo_almoxarifado),"
               " beneficiamento AS ("
               "   SELECT i.codigo_material::numeric AS codigo, count(*)::numeric AS quantidade, sum(i.quantidade) AS peso,"
               "          m.codigo_almoxarifado AS almoxarifado, NULL::numeric AS id_processo"
               "     FROM t"
               "     JOIN valto_pcp.tabela_pcp_rem_beneficiamento r ON r.id_tabela_pcp = t.id_tabela_pcp"
               "     JOIN valto_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida"
               "     JOIN valto_nfe.item_nota i ON i.id_nota_fiscal = ns.id_nota_fiscal"
               "     LEFT JOIN valto_mat.material m ON m.codigo_material = i.codigo_material"
               "    WHERE :TIPO_PROCESSO::varchar = 'B'"
               "    GROUP BY i.codigo_material, m.codigo_almoxarifado),"
               " materia_prima AS ("
               "   SELECT codigo, quantidade, peso, almoxarifado, 'M'::varchar AS tipo, id_processo FROM desossa"
               "   UNION ALL SELECT codigo, quantidade, peso, almoxarifado, 'M', id_processo FROM abate"
               "   UNION ALL SELECT codigo, quantidade, peso, almoxarifado, 'M', id_processo FROM quarteio"
               "   UNION ALL SELECT codigo, quantidade, peso, almoxarifado, 'M', id_processo FROM beneficiamento)")
        .arg(numericCode(QStringLiteral("sp.codigo_produto")));
}

// Starts with a space and has neither WITH nor a comma, so it can open a CTE list or continue one.
// The typed NULL for id_processo gives the column the numeric type that materia_prima has, as the
// UNION ALL in consolidatedConsumption() needs.
QString generalInputRows()
{
    return QStringLiteral(" insumos_gerais AS ("
                          "   SELECT ir.codigo_material::numeric AS codigo, sum(ir.quantidade_retirada) AS quantidade,"
                          "          ir.codigo_almoxarifado AS almoxarifado, 'I'::varchar AS tipo, NULL::numeric AS id_processo"
                          "     FROM valto_mat.requisicao r"
                          "     JOIN valto_mat.item_requisicao ir ON ir.id_requisicao = r.id_requisicao"
                          "    WHERE r.tipo_requisicao = 'M' AND r.id_tabela_pcp = :ID_TABELA_PCP"
                          "    GROUP BY ir.codigo_material, ir.codigo_almoxarifado)");
}

// The yield rows of the order's family, shared out against its weighed output.
QString yieldRows()
{
    // The weighed output goes in as a parenthesised scalar subquery, usable as an expression
    // inside the yield SQL. PostgreSQL raises an error when such a subquery returns more than one
    // row, so weighedOutputStatement() must yield at most one, with a column named peso_saida.
    const QString weighedOutput =
        QStringLiteral("(SELECT w.peso_saida FROM (%1) w)").arg(module::weighedOutputStatement().join(QLatin1Char('\n')));
    return module::yieldRowsStatement(weighedOutput).join(QLatin1Char('\n'));
}

} // namespace

QString order()
{
    // An order whose operacao is 'C' gives no row; that is the value reclassification::header()
    // requires for 'OP'. The coalesce keeps orders with a null operacao, because NULL <> 'C' is
    // not true in SQL. origem recodes the line type, 'M' to 'A' and 'T' to 'Q', with other values
    // passed through, while tipo_processo is returned unchanged beside it. The family is a LEFT
    // JOIN, so an order without one still gets its row, with codigo_familia null.
    return QStringLiteral("SELECT t.codigo_empresa, l.id_linha_producao, t.id_tabela_pcp AS numero_op,"
                          "       t.data_programacao, t.data_encerramento AS data_producao,"
                          "       CASE l.tipo_processo WHEN 'M' THEN 'A' WHEN 'T' THEN 'Q' ELSE l.tipo_processo END AS origem,"
                          "       t.operacao, l.tipo_processo, f.codigo_familia"
                          "  FROM valto_pcp.tabela_pcp t"
                          "  JOIN valto_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao"
                          "  LEFT JOIN valto_pcp.familia f ON f.id_familia = t.id_familia"
                          " WHERE t.id_tabela_pcp = :ID_TABELA_PCP"
                          "   AND coalesce(t.operacao, ' ') <> 'C'"
                          "   AND l.tipo_processo <> 'E'");
}

QString rawMaterial()
{
    // Sums again because one code and warehouse can come from several sources. GROUP BY treats
    // nulls as equal, so rows without id_processo merge: quantities of 10 from quarteio and 5 from
    // beneficiamento for the same code and warehouse become one row of 15.
    return rawMaterialRows() +
           QStringLiteral(" SELECT codigo, sum(quantidade) AS quantidade, sum(peso) AS peso, almoxarifado, tipo, id_processo"
                          "   FROM materia_prima"
                          "  GROUP BY codigo, almoxarifado, tipo, id_processo"
                          "  ORDER BY codigo, almoxarifado, id_processo");
}

QString generalInputs()
{
    return QStringLiteral("WITH") + generalInputRows() +
           QStringLiteral(" SELECT codigo, quantidade, almoxarifado, tipo, id_processo FROM insumos_gerais"
                          "  ORDER BY codigo, almoxarifado");
}

QString products()
{
    // The line type selects the sources: caixas for anything but 'B', beneficiados for 'B',
    // rendimentos for 'D', so a 'D' order draws on both boxes and yields. processo_item reduces
    // the items to one row per product before the boxes are joined; with two items of one product,
    // 10 boxes would otherwise count as 20. The same join leaves out boxes whose product is not an
    // item of the order. In rendimentos, quantidade is the number of products in the group, not of
    // boxes. ORDER BY 2 means produto, the numeric code.
    return QStringLiteral(
               "WITH t AS (SELECT t.*, l.tipo_processo FROM valto_pcp.tabela_pcp t"
               "             JOIN valto_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao"
               "            WHERE t.id_tabela_pcp = :ID_TABELA_PCP),"
               " processo_item AS ("
               "   SELECT i.sequencial_produto, max(lpp.sequencia)::numeric AS id_processo"
               "     FROM t JOIN valto_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp"
               "     LEFT JOIN valto_pcp.linha_producao_processo lpp"
               "            ON lpp.id_linha_producao = t.id_linha_producao AND lpp.id_processo = i.id_processo"
               "    GROUP BY i.sequencial_produto),"
               " caixas AS ("
               "   SELECT le.sequencial_produto, count(*)::numeric AS quantidade, sum(le.peso) AS peso,"
               "          le.codigo_almoxarifado AS almoxarifado, pi.id_processo"
               "     FROM t JOIN valto_pcp.lote_entrada le ON le.id_tabela_pcp = t.id_tabela_pcp AND le.cancelado = 0"
               "     JOIN processo_item pi ON pi.sequencial_produto = le.sequencial_produto"
               "    WHERE t.tipo_processo <> 'B'"
               "    GROUP BY le.sequencial_produto, le.codigo_almoxarifado, pi.id_processo),"
               " beneficiados AS ("
               "   SELECT i.sequencial_produto, count(*)::numeric AS quantidade, i.quantidade_produzida AS peso,"
               "          p.codigo_almoxarifado AS almoxarifado, lpp.sequencia::numeric AS id_processo"
               "     FROM t JOIN valto_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp"
               "     JOIN valto_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
               "     LEFT JOIN valto_pcp.linha_producao_processo lpp"
               "            ON lpp.id_linha_producao = t.id_linha_producao AND lpp.id_processo = i.id_processo"
               "    WHERE t.tipo_processo = 'B' AND i.quantidade_produzida IS NOT NULL"
               "    GROUP BY i.sequencial_produto, i.quantidade_produzida, p.codigo_almoxarifado, lpp.sequencia),"
               // The yield rows of the order's closing: each group's product
               // with the weight its standard or the difference gives it.
               " rendimentos AS ("
               "   SELECT y.sequencial_produto,"
               "          (SELECT count(*) FROM valto_ven.produto pg WHERE pg.id_grupo = y.id_grupo)::numeric AS quantidade,"
               "          y.quantidade_produzida AS peso, p.codigo_almoxarifado AS almoxarifado, NULL::numeric AS id_processo"
               "     FROM t CROSS JOIN (%2) y"
               "     JOIN valto_ven.produto p ON p.sequencial_produto = y.sequencial_produto"
               "    WHERE t.tipo_processo = 'D' AND y.quantidade_produzida > 0)"
               " SELECT x.sequencial_produto, %1 AS produto, x.quantidade, x.peso, x.almoxarifado, x.id_processo"
               "   FROM (SELECT * FROM caixas UNION ALL SELECT * FROM beneficiados UNION ALL SELECT * FROM rendimentos) x"
               "   JOIN valto_ven.produto p ON p.sequencial_produto = x.sequencial_produto"
               "  WHERE coalesce(x.quantidade, 0) + coalesce(x.peso, 0) <> 0"
               "  ORDER BY x.almoxarifado, 2, x.id_processo")
        .arg(numericCode(QStringLiteral("p.codigo_produto")), yieldRows());
}

QString productInputs()
{
    // A null descartar or consumo_real counts as 0, so neither drops a line. HAVING tests the sum
    // and not the single lines: 5 and -2 give 3 and stay, while 2 and -2 give 0 and the group
    // disappears.
    return QStringLiteral("SELECT codigo_material::numeric AS codigo, sum(coalesce(consumo_real, 0)) AS quantidade,"
                          "       codigo_almoxarifado AS almoxarifado, especie AS tipo"
                          "  FROM valto_pcp.item_tabela_pcp_insumo"
                          " WHERE id_tabela_pcp = :ID_TABELA_PCP AND sequencial_produto = :SEQUENCIAL_PRODUTO"
                          "   AND especie <> 'M' AND coalesce(descartar, 0) = 0"
                          " GROUP BY codigo_material, codigo_almoxarifado, especie"
                          " HAVING sum(coalesce(consumo_real, 0)) > 0"
                          " ORDER BY codigo_material, codigo_almoxarifado");
}

QString consolidatedConsumption()
{
    // The comma continues the raw-material WITH list. UNION ALL matches columns by position, so
    // the three parts must keep the same order. Item inputs exclude especie 'M', so rows of tipo
    // 'M' come from materia_prima alone. Here consumo_real > 0 is tested line by line, where
    // productInputs() tests the sum. Grouping by tipo keeps a material used as both 'M' and 'I' in
    // two rows, and tipo DESC puts 'M' ahead of 'I'.
    return rawMaterialRows() + QLatin1Char(',') + generalInputRows() +
           QStringLiteral(
               " SELECT codigo, sum(quantidade) AS quantidade, sum(peso) AS peso, almoxarifado, tipo, id_processo"
               "   FROM (SELECT codigo, quantidade, peso, almoxarifado, tipo, id_processo FROM materia_prima"
               "         UNION ALL"
               "         SELECT codigo_material::numeric, consumo_real, NULL::numeric, codigo_almoxarifado, especie,"
               "                NULL::numeric"
               "           FROM valto_pcp.item_tabela_pcp_insumo"
               "          WHERE id_tabela_pcp = :ID_TABELA_PCP AND especie <> 'M' AND consumo_real > 0"
               "         UNION ALL"
               "         SELECT codigo, quantidade, NULL::numeric, almoxarifado, tipo, id_processo FROM insumos_gerais) c"
               "  GROUP BY codigo, almoxarifado, id_processo, tipo"
               "  ORDER BY tipo DESC, codigo, almoxarifado, id_processo");
}

} // namespace pcp::integration::production_order
