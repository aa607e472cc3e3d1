-- The raw material an order's items need by their technical sheets: per
-- product of each raw material ('M' rows of species 'M' of the item's sheet,
-- the sales-order line's sheet first), the items' planned quantities times
-- the row's quantity over the sheet's factor. An unlimited plan (999999999 or
-- more) counts 0.
CREATE FUNCTION pkg_tabela_pcp.materia_prima_fichas(p_id_tabela_pcp bigint)
RETURNS TABLE (sequencial_produto bigint, quantidade numeric)
LANGUAGE sql STABLE
AS $$
    SELECT mp.sequencial_produto,
           trim_scale(sum(CASE WHEN i.quantidade_produzir >= 999999999 THEN 0 ELSE coalesce(i.quantidade_produzir, 0) END
               * coalesce(fi.quantidade, 0) / f.fator))
      FROM valto_pcp.item_tabela_pcp i
      JOIN valto_ven.produto p ON p.sequencial_produto = i.sequencial_produto
      JOIN valto_pcp.ficha_tecnica f
        ON f.id_ficha_tecnica = coalesce((SELECT ovi.id_ficha_tecnica FROM valto_ven.ordem_venda_item ovi
                                           WHERE ovi.id_ordem_venda = i.id_ordem_venda
                                             AND ovi.sequencial_produto = i.sequencial_produto
                                           ORDER BY ovi.id_ordem_venda_item LIMIT 1), p.id_ficha_tecnica)
      JOIN valto_pcp.ficha_tecnica_item fi
        ON fi.id_ficha_tecnica = f.id_ficha_tecnica AND fi.tipo = 'M' AND fi.especie = 'M'
      JOIN LATERAL (SELECT pm.sequencial_produto FROM valto_ven.produto pm
                     WHERE pm.codigo_material = fi.codigo_material
                     ORDER BY pm.sequencial_produto LIMIT 1) mp ON true
     WHERE i.id_tabela_pcp = p_id_tabela_pcp
     GROUP BY mp.sequencial_produto
$$;

-- Replaces an order's raw-material lines by what its items' sheets need: the
-- first line of a needed product takes the new quantity, a needed product
-- without a line gets one (with the origin of the order's first line, else
-- the first origin), and a line no longer needed is removed unless weighings,
-- slaughter lots or terminals hang from it. Leftover lines are left alone.
CREATE FUNCTION pkg_tabela_pcp.calc_ficha_tecnica_mat_prima(p_id_tabela_pcp bigint) RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
    v_procedencia bigint;
BEGIN
    SELECT op.id_procedencia INTO v_procedencia FROM valto_pcp.ordem_producao op
     WHERE op.id_tabela_pcp = p_id_tabela_pcp AND op.id_procedencia IS NOT NULL
     ORDER BY op.id_ordem_producao LIMIT 1;
    IF v_procedencia IS NULL THEN
        SELECT pc.id_procedencia INTO v_procedencia FROM valto_pcp.procedencia pc ORDER BY pc.id_procedencia LIMIT 1;
    END IF;

    UPDATE valto_pcp.ordem_producao op SET quantidade = n.quantidade
      FROM pkg_tabela_pcp.materia_prima_fichas(p_id_tabela_pcp) n
     WHERE op.id_ordem_producao = (SELECT min(o.id_ordem_producao) FROM valto_pcp.ordem_producao o
                                    WHERE o.id_tabela_pcp = p_id_tabela_pcp AND coalesce(o.sobra, 0) = 0
                                      AND o.sequencial_produto = n.sequencial_produto);

    DELETE FROM valto_pcp.ordem_producao_procedencia d
     USING valto_pcp.ordem_producao op
     WHERE d.id_ordem_producao = op.id_ordem_producao AND op.id_tabela_pcp = p_id_tabela_pcp
       AND coalesce(op.sobra, 0) = 0
       AND NOT EXISTS (SELECT 1 FROM pkg_tabela_pcp.materia_prima_fichas(p_id_tabela_pcp) n
                        WHERE n.sequencial_produto = op.sequencial_produto)
       AND NOT EXISTS (SELECT 1 FROM valto_pec.pesagem_desossa pd WHERE pd.id_ordem_producao = op.id_ordem_producao)
       AND NOT EXISTS (SELECT 1 FROM valto_pcp.ordem_producao_lote l WHERE l.id_ordem_producao = op.id_ordem_producao)
       AND NOT EXISTS (SELECT 1 FROM valto_pcp.ordem_producao_terminal t WHERE t.id_ordem_producao = op.id_ordem_producao);
    DELETE FROM valto_pcp.ordem_producao op
     WHERE op.id_tabela_pcp = p_id_tabela_pcp AND coalesce(op.sobra, 0) = 0
       AND NOT EXISTS (SELECT 1 FROM pkg_tabela_pcp.materia_prima_fichas(p_id_tabela_pcp) n WHERE n.sequencial_produto = op.sequencial_produto)
       AND NOT EXISTS (SELECT 1 FROM valto_pec.pesagem_desossa pd WHERE pd.id_ordem_producao = op.id_ordem_producao)
       AND NOT EXISTS (SELECT 1 FROM valto_pcp.ordem_producao_lote l WHERE l.id_ordem_producao = op.id_ordem_producao)
       AND NOT EXISTS (SELECT 1 FROM valto_pcp.ordem_producao_terminal t WHERE t.id_ordem_producao = op.id_ordem_producao);

    INSERT INTO valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa, sequencial_produto, codigo_unidade_medida,
                                          quantidade, id_procedencia, data, situacao, sobra, ignora_pesagem_conferencia,
                                          ignora_leitura_etiqueta, turno1, turno2, turno3, turno4, id_recepcao_produto)
    SELECT t.id_tabela_pcp, t.codigo_empresa, n.sequencial_produto, p.codigo_unidade_medida, n.quantidade,
           v_procedencia, t.data_programacao, 'P', 0, 0, 0, coalesce(t.turno1, 0), coalesce(t.turno2, 0),
           coalesce(t.turno3, 0), coalesce(t.turno4, 0), t.id_recepcao_produto
      FROM pkg_tabela_pcp.materia_prima_fichas(p_id_tabela_pcp) n
      JOIN valto_ven.produto p ON p.sequencial_produto = n.sequencial_produto
      JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = p_id_tabela_pcp
     WHERE NOT EXISTS (SELECT 1 FROM valto_pcp.ordem_producao o
                        WHERE o.id_tabela_pcp = p_id_tabela_pcp AND coalesce(o.sobra, 0) = 0
                          AND o.sequencial_produto = n.sequencial_produto)
     ORDER BY p.codigo_produto;
END
$$;
