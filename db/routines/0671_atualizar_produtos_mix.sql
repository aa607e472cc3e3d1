-- Routines of production orders.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

-- An item is in use once boxes or stock entries were booked on it.
CREATE FUNCTION pkg_tabela_pcp.item_em_uso(p_id_item_tabela_pcp bigint)
RETURNS boolean
LANGUAGE sql STABLE
AS $$
    SELECT EXISTS (SELECT 1 FROM valto_pcp.lote_entrada WHERE id_item_tabela_pcp = p_id_item_tabela_pcp);
$$;

-- A raw-material line is in use once carcasses were weighed into it or
-- slaughter lots were linked to it.
CREATE FUNCTION pkg_tabela_pcp.materia_prima_em_uso(p_id_ordem_producao bigint)
RETURNS boolean
LANGUAGE sql STABLE
AS $$
    SELECT EXISTS (SELECT 1 FROM valto_pec.pesagem_desossa WHERE id_ordem_producao = p_id_ordem_producao)
        OR EXISTS (SELECT 1 FROM valto_pcp.ordem_producao_lote WHERE id_ordem_producao = p_id_ordem_producao);
$$;

-- Brings the items and raw material of an order in line with its mixes of
-- cuts. Every mix row of the order needs, for each product of its mix, a line
-- of `percentual` percent of the row's programmed quantity: an item
-- (quantidade_produzir, in kilograms, with the row's lot and slaughter date)
-- or a raw-material line (quantidade, with the row's origin, lot and
-- slaughter date). The lines generated earlier (id_item_tabela_pcp_mix set)
-- are updated to that, the missing ones added and the ones no mix row needs
-- any more removed. Lines entered by hand are never touched, nor generated
-- lines that already have production (see item_em_uso and materia_prima_em_uso): those stay as they are, and no second line is added for them.
-- Never commits: the caller does.
CREATE FUNCTION pkg_tabela_pcp.atualizar_produtos_mix(p_id_tabela_pcp bigint)
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
    v_removidos bigint[];
BEGIN
    CREATE TEMPORARY TABLE IF NOT EXISTS mix_necessidade (
        id_item_tabela_pcp_mix bigint, tipo varchar(1), sequencial_produto bigint, quantidade numeric,
        id_procedencia bigint, id_parametro_lote bigint, data_abate timestamp(0) without time zone
    ) ON COMMIT DROP;
    TRUNCATE mix_necessidade;
    INSERT INTO mix_necessidade
    SELECT im.id_item_tabela_pcp_mix, mi.tipo, mi.sequencial_produto,
           im.quantidade_programada * mi.percentual / 100, im.id_procedencia, im.id_parametro_lote, im.data_abate
      FROM valto_pcp.item_tabela_pcp_mix im
      JOIN valto_pcp.mix_corte_item mi ON mi.id_mix_corte = im.id_mix_corte
     WHERE im.id_tabela_pcp = p_id_tabela_pcp;

    -- Items.
    SELECT array_agg(i.id_item_tabela_pcp) INTO v_removidos
      FROM valto_pcp.item_tabela_pcp i
     WHERE i.id_tabela_pcp = p_id_tabela_pcp AND i.id_item_tabela_pcp_mix IS NOT NULL
       AND NOT pkg_tabela_pcp.item_em_uso(i.id_item_tabela_pcp)
       AND NOT EXISTS (SELECT 1 FROM mix_necessidade n
                        WHERE n.tipo = 'I' AND n.id_item_tabela_pcp_mix = i.id_item_tabela_pcp_mix
                          AND n.sequencial_produto = i.sequencial_produto);
    DELETE FROM valto_pcp.necessidade_bruta WHERE id_item_tabela_pcp = ANY (v_removidos);
    DELETE FROM valto_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = ANY (v_removidos);
    UPDATE valto_pcp.item_tabela_pcp i
       SET quantidade_produzir = n.quantidade, id_parametro_lote = n.id_parametro_lote, data_abate = n.data_abate
      FROM mix_necessidade n
     WHERE i.id_tabela_pcp = p_id_tabela_pcp AND n.tipo = 'I'
       AND n.id_item_tabela_pcp_mix = i.id_item_tabela_pcp_mix AND n.sequencial_produto = i.sequencial_produto
       AND NOT pkg_tabela_pcp.item_em_uso(i.id_item_tabela_pcp)
       AND (i.quantidade_produzir, i.id_parametro_lote, i.data_abate)
           IS DISTINCT FROM (n.quantidade, n.id_parametro_lote, n.data_abate);
    INSERT INTO valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote,
                                           situacao, tipo_unidade_medida, quantidade_produzir, data_abate,
                                           id_item_tabela_pcp_mix)
    SELECT t.id_tabela_pcp, t.codigo_empresa, n.sequencial_produto, n.id_parametro_lote, 'A', 'P', n.quantidade,
           n.data_abate, n.id_item_tabela_pcp_mix
      FROM mix_necessidade n
      JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = p_id_tabela_pcp
     WHERE n.tipo = 'I'
       AND NOT EXISTS (SELECT 1 FROM valto_pcp.item_tabela_pcp i
                        WHERE i.id_tabela_pcp = p_id_tabela_pcp
                          AND i.id_item_tabela_pcp_mix = n.id_item_tabela_pcp_mix
                          AND i.sequencial_produto = n.sequencial_produto)
     ORDER BY n.id_item_tabela_pcp_mix, n.sequencial_produto;

    -- Raw material.
    SELECT array_agg(o.id_ordem_producao) INTO v_removidos
      FROM valto_pcp.ordem_producao o
     WHERE o.id_tabela_pcp = p_id_tabela_pcp AND o.id_item_tabela_pcp_mix IS NOT NULL
       AND NOT pkg_tabela_pcp.materia_prima_em_uso(o.id_ordem_producao)
       AND NOT EXISTS (SELECT 1 FROM mix_necessidade n
                        WHERE n.tipo = 'M' AND n.id_item_tabela_pcp_mix = o.id_item_tabela_pcp_mix
                          AND n.sequencial_produto = o.sequencial_produto);
    DELETE FROM valto_pcp.ordem_producao_terminal WHERE id_ordem_producao = ANY (v_removidos);
    DELETE FROM valto_pcp.ordem_producao_procedencia WHERE id_ordem_producao = ANY (v_removidos);
    DELETE FROM valto_pcp.ordem_producao WHERE id_ordem_producao = ANY (v_removidos);
    UPDATE valto_pcp.ordem_producao o
       SET quantidade = n.quantidade, id_procedencia = n.id_procedencia, id_parametro_lote = n.id_parametro_lote,
           data_abate = n.data_abate
      FROM mix_necessidade n
     WHERE o.id_tabela_pcp = p_id_tabela_pcp AND n.tipo = 'M'
       AND n.id_item_tabela_pcp_mix = o.id_item_tabela_pcp_mix AND n.sequencial_produto = o.sequencial_produto
       AND NOT pkg_tabela_pcp.materia_prima_em_uso(o.id_ordem_producao)
       AND (o.quantidade, o.id_procedencia, o.id_parametro_lote, o.data_abate)
           IS DISTINCT FROM (n.quantidade, n.id_procedencia, n.id_parametro_lote, n.data_abate);
    INSERT INTO valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa, sequencial_produto, codigo_unidade_medida,
                                          quantidade, id_procedencia, id_parametro_lote, data, data_abate, sobra,
                                          id_item_tabela_pcp_mix)
    SELECT t.id_tabela_pcp, t.codigo_empresa, n.sequencial_produto,
           (SELECT u.codigo_unidade_medida FROM valto_mat.unidade_medida u WHERE u.codigo_unidade_medida = 'KG'),
           n.quantidade, n.id_procedencia, n.id_parametro_lote, t.data_programacao, n.data_abate, 0,
           n.id_item_tabela_pcp_mix
      FROM mix_necessidade n
      JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = p_id_tabela_pcp
     WHERE n.tipo = 'M'
       AND NOT EXISTS (SELECT 1 FROM valto_pcp.ordem_producao o
                        WHERE o.id_tabela_pcp = p_id_tabela_pcp
                          AND o.id_item_tabela_pcp_mix = n.id_item_tabela_pcp_mix
                          AND o.sequencial_produto = n.sequencial_produto)
     ORDER BY n.id_item_tabela_pcp_mix, n.sequencial_produto;
END;
$$;
