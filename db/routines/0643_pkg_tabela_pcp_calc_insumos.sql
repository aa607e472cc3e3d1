-- Recomputing the inputs of one order from its items' technical sheets.

-- What each item of an order produced within a stage: boxes entered after
-- p_desde (from the start when null) up to p_ate (with no end when null),
-- counted for items in boxes and weighed for items in kilograms, and what it
-- produced up to p_desde. An item without any produced box counts the
-- quantity stored by the manual closing, in the first stage only.
CREATE FUNCTION pkg_tabela_pcp.producao_itens(p_id_tabela_pcp bigint, p_desde timestamp without time zone,
                                              p_ate timestamp without time zone)
RETURNS TABLE (id_item_tabela_pcp bigint, quantidade_produzir numeric, produzida numeric, produzida_antes numeric)
LANGUAGE sql STABLE
AS $$
    SELECT i.id_item_tabela_pcp, i.quantidade_produzir,
           CASE WHEN caixas.todas = 0 THEN CASE WHEN p_desde IS NULL THEN coalesce(i.quantidade_produzida, 0) ELSE 0 END
                ELSE caixas.na_etapa END,
           caixas.antes
      FROM valto_pcp.item_tabela_pcp i
     CROSS JOIN LATERAL (
           SELECT count(*) AS todas,
                  coalesce(sum(CASE WHEN i.tipo_unidade_medida = 'U' THEN 1 ELSE le.peso END)
                               FILTER (WHERE (p_desde IS NULL OR le.data_producao > p_desde)
                                         AND (p_ate IS NULL OR le.data_producao <= p_ate)), 0) AS na_etapa,
                  coalesce(sum(CASE WHEN i.tipo_unidade_medida = 'U' THEN 1 ELSE le.peso END)
                               FILTER (WHERE le.data_producao <= p_desde), 0) AS antes
             FROM valto_pcp.lote_entrada le
            WHERE le.id_item_tabela_pcp = i.id_item_tabela_pcp
              AND le.producao = 1) caixas
     WHERE i.id_tabela_pcp = p_id_tabela_pcp;
$$;

-- The inputs of an order not bound to an ending, from its items: planned
-- consumption from the planned quantities, theoretical consumption from the
-- produced ones while the order is being ended (p_encerrando 1) and from the
-- planned ones otherwise. Computed rows are replaced (pkg_ficha_tecnica.
-- grava_consumo); rows entered by hand stay.
CREATE FUNCTION pkg_tabela_pcp.calc_ficha_tecnica_consumido(p_id_tabela_pcp bigint, p_encerrando integer)
RETURNS void
LANGUAGE sql
AS $$
    SELECT pkg_ficha_tecnica.grava_consumo(
        ARRAY(SELECT c
                FROM pkg_ficha_tecnica.consumo_itens(
                         ARRAY(SELECT ROW(p.id_item_tabela_pcp, p.quantidade_produzir,
                                          CASE WHEN p_encerrando = 1 THEN p.produzida ELSE p.quantidade_produzir END)
                                          ::pkg_ficha_tecnica.quantidade_item
                                 FROM pkg_tabela_pcp.producao_itens(p_id_tabela_pcp, NULL, NULL) p)) c),
        ARRAY[p_id_tabela_pcp], NULL, true);
$$;

-- The inputs of an order ended in stages, bound to the ending p_id_encerramento
-- of that order. The ending's stage runs from the order's previous ending (by
-- key) and, unless it is the newest, up to its own date. Planned consumption
-- comes from what the items still had to produce when the stage began;
-- theoretical consumption from what they produced in the stage while the order
-- is being ended (p_encerrando 1), from the planned quantities otherwise. Only
-- the computed rows of that ending are replaced.
CREATE FUNCTION pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(p_id_tabela_pcp bigint, p_encerrando integer,
                                                              p_id_encerramento bigint)
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
    v_desde timestamp without time zone;
    v_ate timestamp without time zone;
BEGIN
    IF NOT EXISTS (SELECT 1
                     FROM valto_pcp.tabela_pcp_encerramento e
                    WHERE e.id_tabela_pcp_encerramento = p_id_encerramento
                      AND e.id_tabela_pcp = p_id_tabela_pcp) THEN
        RAISE EXCEPTION 'O encerramento % não pertence à Ordem de Produção %.', p_id_encerramento, p_id_tabela_pcp;
    END IF;
    SELECT max(e.data_encerramento) FILTER (WHERE e.id_tabela_pcp_encerramento = (
                SELECT max(a.id_tabela_pcp_encerramento) FROM valto_pcp.tabela_pcp_encerramento a
                 WHERE a.id_tabela_pcp = p_id_tabela_pcp AND a.id_tabela_pcp_encerramento < p_id_encerramento)),
           max(e.data_encerramento) FILTER (WHERE e.id_tabela_pcp_encerramento = p_id_encerramento
                                              AND EXISTS (SELECT 1 FROM valto_pcp.tabela_pcp_encerramento d
                                                           WHERE d.id_tabela_pcp = p_id_tabela_pcp
                                                             AND d.id_tabela_pcp_encerramento > p_id_encerramento))
      INTO v_desde, v_ate
      FROM valto_pcp.tabela_pcp_encerramento e
     WHERE e.id_tabela_pcp = p_id_tabela_pcp;

    PERFORM pkg_ficha_tecnica.grava_consumo(
        ARRAY(SELECT c
                FROM pkg_ficha_tecnica.consumo_itens(
                         ARRAY(SELECT ROW(p.id_item_tabela_pcp, greatest(p.quantidade_produzir - p.produzida_antes, 0),
                                          CASE WHEN p_encerrando = 1 THEN p.produzida
                                               ELSE greatest(p.quantidade_produzir - p.produzida_antes, 0) END)
                                          ::pkg_ficha_tecnica.quantidade_item
                                 FROM pkg_tabela_pcp.producao_itens(p_id_tabela_pcp, v_desde, v_ate) p)) c),
        ARRAY[p_id_tabela_pcp], p_id_encerramento, true);
END
$$;
