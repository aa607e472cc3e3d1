-- The explosion of the items' technical sheets and the writing of the input
-- rows it yields, shared by the day's theoretical consumption and the
-- recomputation of one order's inputs.

-- One item and the quantities to explode: the planned one and the one the
-- theoretical consumption follows (planned or produced).
CREATE TYPE pkg_ficha_tecnica.quantidade_item AS (
    id_item_tabela_pcp bigint,
    prevista numeric,
    teorica numeric
);

-- Consumption of one material for one produced product of an order (no
-- product for a joint production).
CREATE TYPE pkg_ficha_tecnica.consumo AS (
    id_tabela_pcp bigint,
    sequencial_produto bigint,
    codigo_material bigint,
    especie varchar(1),
    codigo_unidade_medida varchar(6),
    permite_alteracao smallint,
    consumo_previsto numeric,
    consumo_teorico numeric
);

-- Inputs (packaging 'E' and other inputs 'I') the given item quantities
-- consume. Each item is exploded through its sheet (vw_ficha_tecnica_item_pcp);
-- its quantity is turned into sheet units (ficha_tecnica_unidade, when the
-- item's unit, CX for boxes and KG for kilograms, is not the sheet's) and
-- divided by the sheet's factor; a component multiplies by its quantity and
-- divides by its own sheet's factor; a group passes its children the quantity
-- unchanged. A component already on the path is not entered again, so sheets
-- that contain each other end instead of looping. A blocked material gives way
-- to its first substitute that is not blocked. A quantity of 999999999 or more
-- is an unlimited plan and counts 0. Summed per order, product and material.
CREATE FUNCTION pkg_ficha_tecnica.consumo_itens(p_itens pkg_ficha_tecnica.quantidade_item[])
RETURNS SETOF pkg_ficha_tecnica.consumo
LANGUAGE sql STABLE
AS $$
    WITH RECURSIVE quantidade AS (
        SELECT q.id_item_tabela_pcp,
               CASE WHEN q.prevista >= 999999999 THEN 0 ELSE coalesce(q.prevista, 0) END AS prevista,
               CASE WHEN q.teorica >= 999999999 THEN 0 ELSE coalesce(q.teorica, 0) END AS teorica
          FROM unnest(p_itens) q
    ),
    item_ficha AS (
        SELECT i.id_tabela_pcp,
               CASE WHEN t.producao_conjunta = 1 THEN NULL ELSE i.sequencial_produto END AS sequencial_produto,
               vf.id_ficha_tecnica, q.prevista, q.teorica,
               CASE i.tipo_unidade_medida WHEN 'U' THEN 'CX' ELSE 'KG' END AS unidade_item
          FROM quantidade q
          JOIN valto_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = q.id_item_tabela_pcp
          JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
          JOIN valto_pcp.vw_ficha_tecnica_item_pcp vf ON vf.id_item_tabela_pcp = i.id_item_tabela_pcp
         WHERE q.prevista > 0 OR q.teorica > 0
    ),
    arvore AS (
        SELECT it.id_tabela_pcp, it.sequencial_produto, it.prevista, it.teorica, fi.id_ficha_tecnica_item,
               CASE WHEN it.unidade_item IS NOT DISTINCT FROM f.codigo_unidade_medida THEN 1
                    ELSE coalesce(u.fator, 1) END / f.fator AS multiplicador,
               ARRAY[f.id_ficha_tecnica] AS fichas
          FROM item_ficha it
          JOIN valto_pcp.ficha_tecnica f ON f.id_ficha_tecnica = it.id_ficha_tecnica
          LEFT JOIN valto_pcp.ficha_tecnica_unidade u
                 ON u.id_ficha_tecnica = f.id_ficha_tecnica AND u.codigo_unidade_medida = it.unidade_item
          JOIN valto_pcp.ficha_tecnica_item fi
            ON fi.id_ficha_tecnica = f.id_ficha_tecnica AND fi.id_ficha_tecnica_item_pai IS NULL
        UNION ALL
        SELECT a.id_tabela_pcp, a.sequencial_produto, a.prevista, a.teorica, filho.id_ficha_tecnica_item,
               CASE WHEN pai.tipo = 'C' THEN a.multiplicador * coalesce(pai.quantidade, 0) / componente.fator
                    ELSE a.multiplicador END,
               CASE WHEN pai.tipo = 'C' THEN a.fichas || componente.id_ficha_tecnica ELSE a.fichas END
          FROM arvore a
          JOIN valto_pcp.ficha_tecnica_item pai ON pai.id_ficha_tecnica_item = a.id_ficha_tecnica_item
          LEFT JOIN valto_pcp.ficha_tecnica componente
                 ON pai.tipo = 'C' AND componente.id_ficha_tecnica = pai.id_ficha_tecnica_componente
          -- The children of a component are the roots of its sheet; those of
          -- any other item hang from it. One equality each, so it hashes.
          JOIN valto_pcp.ficha_tecnica_item filho
            ON filho.id_ficha_tecnica = CASE WHEN pai.tipo = 'C' THEN componente.id_ficha_tecnica
                                             ELSE pai.id_ficha_tecnica END
           AND coalesce(filho.id_ficha_tecnica_item_pai, 0) = CASE WHEN pai.tipo = 'C' THEN 0
                                                                   ELSE pai.id_ficha_tecnica_item END
         WHERE pai.tipo <> 'C' OR componente.id_ficha_tecnica <> ALL (a.fichas)
    ),
    material_usado AS (
        SELECT a.id_tabela_pcp, a.sequencial_produto, fi.especie, fi.codigo_unidade_medida, fi.permite_alteracao,
               coalesce(sub.codigo_material, fi.codigo_material) AS codigo_material,
               a.multiplicador * coalesce(fi.quantidade, 0) AS por_unidade, a.prevista, a.teorica
          FROM arvore a
          JOIN valto_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica_item = a.id_ficha_tecnica_item
          LEFT JOIN LATERAL (
                SELECT s.codigo_material
                  FROM valto_pcp.ficha_tecnica_item_sub s
                 WHERE s.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                   AND s.codigo_material NOT IN (SELECT b.codigo_material FROM valto_mat.vw_material_bloqueado b)
                 ORDER BY s.id_ficha_tecnica_item_sub
                 LIMIT 1) sub
            ON fi.codigo_material IN (SELECT b.codigo_material FROM valto_mat.vw_material_bloqueado b)
         WHERE fi.tipo = 'M'
           AND fi.especie IN ('E', 'I')
    )
    SELECT mu.id_tabela_pcp, mu.sequencial_produto, mu.codigo_material, mu.especie,
           coalesce(mu.codigo_unidade_medida, m.codigo_unidade_medida)::varchar(6),
           min(mu.permite_alteracao)::smallint, sum(mu.por_unidade * mu.prevista), sum(mu.por_unidade * mu.teorica)
      FROM material_usado mu
      JOIN valto_mat.material m ON m.codigo_material = mu.codigo_material
     GROUP BY mu.id_tabela_pcp, mu.sequencial_produto, mu.codigo_material, mu.especie,
              coalesce(mu.codigo_unidade_medida, m.codigo_unidade_medida);
$$;

-- Writes computed consumption over the rows computed before (origin other
-- than 'M') of the orders p_ordens bound to the ending p_id_encerramento (none
-- when null); rows of origin 'M' and rows of other endings are never touched.
-- A row of the same product and material gets the new theoretical
-- consumption, and with p_substitui also the new planned one, unit and
-- permission; its species, flags and real consumption stay. Missing rows are
-- added with origin 'F', the line's input store and cost object, and the
-- input's account (CONTA_CONTABIL_INSUMO). Rows no longer required keep
-- theoretical consumption 0; with p_substitui those without real consumption
-- are deleted instead.
CREATE FUNCTION pkg_ficha_tecnica.grava_consumo(p_calculado pkg_ficha_tecnica.consumo[], p_ordens bigint[],
                                                p_id_encerramento bigint, p_substitui boolean)
RETURNS void
LANGUAGE plpgsql
AS $$
BEGIN
    -- The figures go through an indexed and analysed work table, so that
    -- matching them against the order's rows never degrades into comparing
    -- every row with every other, whatever the planner would guess of an array.
    CREATE TEMPORARY TABLE IF NOT EXISTS consumo_calculado (
        id_tabela_pcp bigint, produto bigint, sequencial_produto bigint, codigo_material bigint, especie varchar(1),
        codigo_unidade_medida varchar(6), permite_alteracao smallint, consumo_previsto numeric, consumo_teorico numeric
    ) ON COMMIT DROP;
    CREATE INDEX IF NOT EXISTS consumo_calculado_ix ON consumo_calculado (id_tabela_pcp, codigo_material, produto);
    TRUNCATE consumo_calculado;
    -- No product (joint production) is product 0, so rows match on equalities.
    INSERT INTO consumo_calculado
    SELECT k.id_tabela_pcp, coalesce(k.sequencial_produto, 0), min(k.sequencial_produto), k.codigo_material,
           min(k.especie), min(k.codigo_unidade_medida), min(k.permite_alteracao),
           sum(k.consumo_previsto), sum(k.consumo_teorico)
      FROM unnest(p_calculado) k
     WHERE k.id_tabela_pcp = ANY (p_ordens)
     GROUP BY k.id_tabela_pcp, coalesce(k.sequencial_produto, 0), k.codigo_material;
    ANALYZE consumo_calculado;

    UPDATE valto_pcp.item_tabela_pcp_insumo ins
       SET consumo_teorico = coalesce(c.consumo_teorico, 0),
           consumo_previsto = CASE WHEN p_substitui THEN coalesce(c.consumo_previsto, 0) ELSE ins.consumo_previsto END,
           codigo_unidade_medida = CASE WHEN p_substitui AND c.codigo_material IS NOT NULL
                                        THEN c.codigo_unidade_medida ELSE ins.codigo_unidade_medida END,
           permite_alteracao = CASE WHEN p_substitui AND c.codigo_material IS NOT NULL
                                    THEN c.permite_alteracao ELSE ins.permite_alteracao END
      FROM valto_pcp.item_tabela_pcp_insumo alvo
      LEFT JOIN consumo_calculado c
             ON c.id_tabela_pcp = alvo.id_tabela_pcp
            AND c.codigo_material = alvo.codigo_material
            AND c.produto = coalesce(alvo.sequencial_produto, 0)
     WHERE ins.id_item_tabela_pcp_insumo = alvo.id_item_tabela_pcp_insumo
       AND alvo.id_tabela_pcp = ANY (p_ordens)
       AND alvo.origem IS DISTINCT FROM 'M'
       AND coalesce(alvo.id_tabela_pcp_encerramento, 0) = coalesce(p_id_encerramento, 0);

    IF p_substitui THEN
        DELETE FROM valto_pcp.item_tabela_pcp_insumo ins
         WHERE ins.id_tabela_pcp = ANY (p_ordens)
           AND ins.origem IS DISTINCT FROM 'M'
           AND coalesce(ins.id_tabela_pcp_encerramento, 0) = coalesce(p_id_encerramento, 0)
           AND coalesce(ins.consumo_real, 0) = 0
           AND NOT EXISTS (SELECT 1
                             FROM consumo_calculado c
                            WHERE c.id_tabela_pcp = ins.id_tabela_pcp
                              AND c.codigo_material = ins.codigo_material
                              AND c.produto = coalesce(ins.sequencial_produto, 0));
    END IF;

    INSERT INTO valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, sequencial_produto, codigo_material, codigo_unidade_medida,
                                                  especie, origem, consumo_previsto, consumo_teorico, consumo_real,
                                                  descartar, requisicao, permite_alteracao, insumo_rastreado,
                                                  codigo_almoxarifado, codigo_objeto_custo, codigo_conta_contabil,
                                                  id_tabela_pcp_encerramento)
    SELECT c.id_tabela_pcp, c.sequencial_produto, c.codigo_material, c.codigo_unidade_medida,
           c.especie, 'F', c.consumo_previsto, c.consumo_teorico, 0,
           0, 0, c.permite_alteracao, 0,
           l.codigo_almoxarifado_insumo, l.codigo_objeto_custo,
           coalesce(l.codigo_conta_contabil_consumo,
                    pkg_tabela_pcp.conta_contabil_insumo(c.codigo_material, l.codigo_objeto_custo, t.codigo_empresa)),
           p_id_encerramento
      FROM consumo_calculado c
      JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = c.id_tabela_pcp
      LEFT JOIN valto_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
     WHERE NOT EXISTS (SELECT 1
                         FROM valto_pcp.item_tabela_pcp_insumo ins
                        WHERE ins.id_tabela_pcp = c.id_tabela_pcp
                          AND ins.codigo_material = c.codigo_material
                          AND coalesce(ins.sequencial_produto, 0) = c.produto
                          AND ins.origem IS DISTINCT FROM 'M'
                          AND coalesce(ins.id_tabela_pcp_encerramento, 0) = coalesce(p_id_encerramento, 0));
END
$$;

-- The day's theoretical consumption, as before, through the shared explosion
-- and writing: the company's orders programmed on the day of p_data_base that
-- are neither cancelled, closed nor finished in consumption get their open
-- computed rows' theoretical consumption from the items' planned quantities
-- (planned consumption kept; missing rows added with both), and every item's
-- gross requirement is marked processed. Returns the number of orders.
CREATE OR REPLACE FUNCTION pkg_ficha_tecnica.consumo_teorico(p_codigo_empresa bigint, p_data_base timestamp without time zone)
RETURNS integer
LANGUAGE plpgsql
AS $$
DECLARE
    v_ordens bigint[];
BEGIN
    v_ordens := ARRAY(SELECT t.id_tabela_pcp
                        FROM valto_pcp.tabela_pcp t
                       WHERE t.codigo_empresa = p_codigo_empresa
                         AND t.data_programacao >= date_trunc('day', p_data_base)
                         AND t.data_programacao < date_trunc('day', p_data_base) + interval '1 day'
                         AND t.situacao <> 'X'
                         AND t.data_fechamento IS NULL
                         AND t.data_finalizacao_consumo IS NULL);

    PERFORM pkg_ficha_tecnica.grava_consumo(
        ARRAY(SELECT c
                FROM pkg_ficha_tecnica.consumo_itens(
                         ARRAY(SELECT ROW(i.id_item_tabela_pcp, i.quantidade_produzir, i.quantidade_produzir)
                                          ::pkg_ficha_tecnica.quantidade_item
                                 FROM valto_pcp.item_tabela_pcp i
                                WHERE i.id_tabela_pcp = ANY (v_ordens))) c),
        v_ordens, NULL, false);

    UPDATE valto_pcp.necessidade_bruta n
       SET processado = 1
      FROM valto_pcp.item_tabela_pcp i
     WHERE n.id_item_tabela_pcp = i.id_item_tabela_pcp
       AND i.id_tabela_pcp = ANY (v_ordens)
       AND n.processado <> 1;

    INSERT INTO valto_pcp.necessidade_bruta (id_item_tabela_pcp, processado)
    SELECT i.id_item_tabela_pcp, 1
      FROM valto_pcp.item_tabela_pcp i
     WHERE i.id_tabela_pcp = ANY (v_ordens)
       AND NOT EXISTS (SELECT 1 FROM valto_pcp.necessidade_bruta n WHERE n.id_item_tabela_pcp = i.id_item_tabela_pcp);

    RETURN cardinality(v_ordens);
END
$$;
