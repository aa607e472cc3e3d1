-- Weight of a traced received item still to be produced: what entered stock
-- from it at receiving minus what orders already produced from it (returns
-- left out). An ignored item, or one with no entries, has 0.
CREATE FUNCTION pkg_tabela_pcp.saldo_item_rastreado(p_id_recepcao_item_rastreado bigint) RETURNS numeric
LANGUAGE sql STABLE
AS $$
    SELECT coalesce(sum(CASE WHEN le.id_item_recepcao_produto IS NOT NULL THEN le.peso
                             WHEN le.id_tabela_pcp IS NOT NULL AND le.id_item_lote_devolucao IS NULL THEN -le.peso
                             ELSE 0 END), 0)
      FROM valto_pcp.recepcao_item_rastreado i
      JOIN valto_ven.recepcao_produto r ON r.id_recepcao_produto = i.id_recepcao_produto
      JOIN valto_pcp.lote_entrada le ON le.id_rastreio_origem = i.id_recepcao_item_rastreado
     WHERE i.id_recepcao_item_rastreado = p_id_recepcao_item_rastreado
       AND coalesce(i.ignorar_recepcao, 0) = 0
$$;
