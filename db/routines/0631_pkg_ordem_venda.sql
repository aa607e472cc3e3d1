-- Sales-order figures the planning screens show and check.
CREATE SCHEMA pkg_ordem_venda;

-- The quantity already planned for a sales order and product: the quantity to
-- produce of every item of a live order (not cancelled) that produces the
-- product for that sales order, the item's own sales order or, when it has
-- none, its order's. With a company other than 0 only the orders of lines of
-- that company count (production distributed among plants). 0 when none.
CREATE FUNCTION pkg_ordem_venda.total_alocado(p_id_ordem_venda bigint, p_sequencial_produto bigint,
                                              p_codigo_empresa bigint)
RETURNS numeric
LANGUAGE sql
STABLE
AS $$
    SELECT coalesce(sum(i.quantidade_produzir), 0)
      FROM valto_pcp.item_tabela_pcp i
      JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
      JOIN valto_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
     WHERE coalesce(i.id_ordem_venda, t.id_ordem_venda) = p_id_ordem_venda
       AND i.sequencial_produto = p_sequencial_produto
       AND t.situacao <> 'X'
       AND (coalesce(p_codigo_empresa, 0) = 0 OR l.codigo_empresa = p_codigo_empresa)
$$;

-- Whether the sales order's prepayment must be checked before it is produced
-- or invoiced: 1 when its export payment form asks for an advance, 0 otherwise.
CREATE FUNCTION pkg_ordem_venda.valida_pre_pagto_faturamento(p_id_ordem_venda bigint)
RETURNS smallint
LANGUAGE sql
STABLE
AS $$
    SELECT CASE WHEN coalesce(max(f.percentual_adiantamento), 0) > 0 THEN 1 ELSE 0 END::smallint
      FROM valto_ven.ordem_venda ov
      LEFT JOIN valto_ven.forma_pagamento_exportacao f
        ON f.id_forma_pagamento_exportacao = ov.id_forma_pagamento_exportacao
     WHERE ov.id_ordem_venda = p_id_ordem_venda
$$;
