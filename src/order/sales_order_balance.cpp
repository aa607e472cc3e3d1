/*
 * Builds the SQL joins that give an item its allocated and ordered quantities, as a piece to add
 * to a larger statement.
 */
#include "sales_order_balance.h"

namespace pcp::order {

QStringList salesOrderBalanceJoins()
{
    // The left join keeps items whose company has no parameter row, and coalesce then reads the
    // missing flag as 0, no distribution. The lateral select has no FROM clause of its own and so
    // yields exactly one row per item, which is why the cross join neither drops nor doubles
    // items.
    return {QStringLiteral("  left join valto_ven.parametro_exportacao pe on pe.codigo_empresa = ov.codigo_empresa"),
            QStringLiteral("  cross join lateral ("),
            QStringLiteral("    select case when ov.id_ordem_venda is null then 0"
                           " else pkg_ordem_venda.total_alocado(ov.id_ordem_venda, i.sequencial_produto,"
                           " case when coalesce(pe.distribui_producao_encomendada, 0) = 1"
                           " then t.codigo_empresa else 0 end) end total_alocado,"),
            QStringLiteral("           case when ov.id_ordem_venda is null then 0"
                           " when coalesce(pe.distribui_producao_encomendada, 0) = 1 then"
                           " coalesce((select sum(d.quantidade) from valto_ven.item_distribuicao_producao d"
                           " where d.id_ordem_venda = ov.id_ordem_venda and d.codigo_empresa = t.codigo_empresa"
                           " and d.sequencial_produto = i.sequencial_produto), 0)"),
            QStringLiteral("           else coalesce((select sum(ovi.quantidade) from valto_ven.ordem_venda_item ovi"
                           " where ovi.id_ordem_venda = ov.id_ordem_venda"
                           " and ovi.sequencial_produto = i.sequencial_produto), 0) end total_alocar) balanco")};
}

} // namespace pcp::order
