/*
 * Supplies two SQL texts for an order's reclassification document: header() decides whether the
 * document exists, and items() lists the product moves in it. :TIPO chooses the branch, 'OP' for
 * the boxes of an order with operacao 'C' and 'EP' for deboning weighings of composition parents.
 * Both statements are built on the same two FROM fragments, so a join changed there changes both.
 * The table aliases in the fragments are used by the surrounding SQL, and reclassifiedBoxes in
 * turn expects that SQL to supply t.
 */
#include "reclassification_statements.h"

namespace pcp::integration::reclassification {
namespace {

// Raw material of a reclassification order turned into its items' boxes
// (cancelled ones left out, as in every count of the production), restricted
// to raw material whose material has an EFD item type.
const char* const reclassifiedBoxes =
    "   FROM valto_pcp.ordem_producao op"
    "   JOIN valto_ven.produto mp ON mp.sequencial_produto = op.sequencial_produto"
    "   JOIN valto_mat.material m ON m.codigo_material = mp.codigo_material"
    "   JOIN valto_fis.tipo_item_efd te ON te.id_tipo_item_efd = m.id_tipo_item_efd"
    "   JOIN valto_pcp.item_tabela_pcp i ON i.id_tabela_pcp = op.id_tabela_pcp"
    "   JOIN valto_ven.produto ip ON ip.sequencial_produto = i.sequencial_produto"
    "   JOIN valto_pcp.lote_entrada le ON le.id_tabela_pcp = op.id_tabela_pcp"
    "                                 AND le.sequencial_produto = i.sequencial_produto"
    "                                 AND le.cancelado = 0"
    "  WHERE op.id_tabela_pcp = t.id_tabela_pcp";

// Deboning weighings of raw material that is a composition parent, each with
// the stock movement of the child product it reclassified.
const char* const compositionWeighings =
    "   FROM valto_pcp.ordem_producao op"
    "   JOIN valto_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao"
    "   JOIN valto_ven.produto mp ON mp.sequencial_produto = op.sequencial_produto"
    "   JOIN valto_ven.composicao c ON c.sequencial_produto = mp.sequencial_produto"
    "   JOIN valto_ven.produto cp ON cp.sequencial_produto = c.sequencial_produto_filho";

} // namespace

QString header()
{
    // reclassifiedBoxes already ends in a WHERE on the order, while compositionWeighings has none,
    // so the second EXISTS must add its own; without it, a matching weighing of another order
    // would be enough. EXISTS also keeps the result free of repeats, however many boxes match.
    // documento is the type followed by the id: 'OP' and order 123 give 'OP123'. A :TIPO other
    // than these two meets neither branch and gives no row.
    return QStringLiteral("SELECT t.codigo_empresa, t.data_abertura AS data, :TIPO::varchar || t.id_tabela_pcp AS documento"
                          "  FROM valto_pcp.tabela_pcp t"
                          " WHERE t.id_tabela_pcp = :ID_TABELA_PCP"
                          "   AND ((:TIPO::varchar = 'OP' AND t.operacao = 'C' AND EXISTS (SELECT 1 %1))"
                          "        OR (:TIPO::varchar = 'EP' AND EXISTS (SELECT 1 %2 WHERE op.id_tabela_pcp = t.id_tabela_pcp)))")
        .arg(QLatin1String(reclassifiedBoxes), QLatin1String(compositionWeighings));
}

QString items()
{
    // LATERAL lets the subqueries refer to t. In 'OP' a box goes from the raw material's product
    // code to the item's; in 'EP' a weighing goes from the child's material code to the parent's
    // product code, and counts only with an 'S' movement of classificacao 'R' for that child,
    // order and weighing. That movement condition is applied here and not in header(). Grouping by
    // composicao, which is not output, keeps different composition warehouses in separate rows.
    // Codes are compared as text, so '7' and '07' differ, and IS DISTINCT FROM keeps a row where
    // just one code is null.
    return QStringLiteral(
               "SELECT origem AS codigo_produto_origem, almoxarifado AS codigo_almoxarifado_origem,"
               "       ' '::varchar AS id_endereco_origem, destino AS codigo_produto_destino,"
               "       almoxarifado AS codigo_almoxarifado_destino, ' '::varchar AS id_endereco_destino,"
               "       quantidade, peso"
               "  FROM (SELECT b.origem, b.almoxarifado, b.destino, count(*)::numeric AS quantidade, sum(b.peso) AS peso"
               "          FROM valto_pcp.tabela_pcp t,"
               "               LATERAL (SELECT mp.codigo_produto::text AS origem, le.codigo_almoxarifado AS almoxarifado,"
               "                               ip.codigo_produto::text AS destino, le.peso %1) b"
               "         WHERE t.id_tabela_pcp = :ID_TABELA_PCP AND :TIPO::varchar = 'OP' AND t.operacao = 'C'"
               "         GROUP BY b.origem, b.destino, b.almoxarifado"
               "        UNION ALL"
               "        SELECT b.origem, b.almoxarifado, b.destino, count(*)::numeric, sum(b.peso)"
               "          FROM valto_pcp.tabela_pcp t,"
               "               LATERAL (SELECT cp.codigo_material::text AS origem, mp.codigo_almoxarifado AS almoxarifado,"
               "                               mp.codigo_produto::text AS destino, c.codigo_almoxarifado AS composicao,"
               "                               pd.peso %2"
               "                         WHERE op.id_tabela_pcp = t.id_tabela_pcp"
               "                           AND EXISTS (SELECT 1 FROM valto_ven.conta_corrente_produto ccp"
               "                                         JOIN valto_mat.tipo_movimentacao tm"
               "                                           ON tm.codigo_tipo_movimentacao = ccp.id_tipo_movimentacao"
               "                                        WHERE ccp.sequencial_produto = cp.sequencial_produto"
               "                                          AND ccp.documento = t.id_tabela_pcp::text"
               "                                          AND ccp.quantidade > 0 AND ccp.quantidade2 > 0"
               "                                          AND ccp.operacao = 'S'"
               "                                          AND ccp.id_pesagem_desossa = pd.id_pesagem_desossa"
               "                                          AND tm.classificacao = 'R')) b"
               "         WHERE t.id_tabela_pcp = :ID_TABELA_PCP AND :TIPO::varchar = 'EP'"
               "         GROUP BY b.origem, b.composicao, b.destino, b.almoxarifado) x"
               " WHERE origem IS DISTINCT FROM destino"
               " ORDER BY origem, destino")
        .arg(QLatin1String(reclassifiedBoxes), QLatin1String(compositionWeighings));
}

} // namespace pcp::integration::reclassification
