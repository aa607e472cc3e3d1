-- Consumption of inputs computed from the technical sheets of the products.
CREATE SCHEMA pkg_ficha_tecnica;

-- Theoretical consumption of the inputs (packaging 'E' and other inputs 'I')
-- of the company's orders programmed on the day of p_data_base. Cancelled
-- orders, closed orders and orders whose consumption was finished are left
-- alone. For each remaining order:
--
-- * every item of limited quantity (below 999999999) is exploded through its
--   sheet: the item's sales-order line sheet for the product (the item's sales
--   order, else the order's), else the product's own sheet. The quantity is
--   turned into sheet units (ficha_tecnica_unidade, when the item's unit, CX
--   for boxes and KG for kilograms, is not the sheet's) and divided by the
--   sheet's factor; a component multiplies by its quantity and divides by its
--   own sheet's factor; a group passes its children the quantity unchanged.
--   A component already on the path is not entered again, so sheets that
--   contain each other end instead of looping;
-- * the open input rows generated from sheets (origin other than 'M', no
--   ending) get the new theoretical consumption, one per produced product and
--   material, or one per material for a joint production; rows still missing
--   are added with origin 'F' and the same planned consumption; generated rows
--   no longer required keep their row with theoretical consumption 0, as real
--   consumption may already be booked on them;
-- * the gross requirements of every item are marked processed.
--
-- Returns the number of orders computed. Never commits: the caller does.
CREATE FUNCTION pkg_ficha_tecnica.consumo_teorico(p_codigo_empresa bigint, p_data_base timestamp without time zone)
RETURNS integer
LANGUAGE plpgsql
AS $$
DECLARE
    v_ordens integer;
BEGIN
    CREATE TEMPORARY TABLE IF NOT EXISTS consumo_teorico_ordem (id_tabela_pcp bigint PRIMARY KEY) ON COMMIT DROP;
    CREATE TEMPORARY TABLE IF NOT EXISTS consumo_teorico_calculado (
        id_tabela_pcp bigint, sequencial_produto bigint, codigo_material bigint, especie varchar(1),
        codigo_unidade_medida varchar(6), permite_alteracao smallint, consumo numeric
    ) ON COMMIT DROP;
    TRUNCATE consumo_teorico_ordem, consumo_teorico_calculado;

    INSERT INTO consumo_teorico_ordem (id_tabela_pcp)
    SELECT t.id_tabela_pcp
      FROM valto_pcp.tabela_pcp t
     WHERE t.codigo_empresa = p_codigo_empresa
       AND t.data_programacao >= date_trunc('day', p_data_base)
       AND t.data_programacao < date_trunc('day', p_data_base) + interval '1 day'
       AND t.situacao <> 'X'
       AND t.data_fechamento IS NULL
       AND t.data_finalizacao_consumo IS NULL;
    GET DIAGNOSTICS v_ordens = ROW_COUNT;

    INSERT INTO consumo_teorico_calculado
    WITH RECURSIVE item_ficha AS (
        SELECT i.id_item_tabela_pcp, i.id_tabela_pcp,
               CASE WHEN t.producao_conjunta = 1 THEN NULL ELSE i.sequencial_produto END AS sequencial_produto,
               coalesce((SELECT ovi.id_ficha_tecnica
                           FROM valto_ven.ordem_venda_item ovi
                          WHERE ovi.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)
                            AND ovi.sequencial_produto = i.sequencial_produto
                          ORDER BY ovi.id_ordem_venda_item
                          LIMIT 1),
                        p.id_ficha_tecnica) AS id_ficha_tecnica,
               i.quantidade_produzir,
               CASE i.tipo_unidade_medida WHEN 'U' THEN 'CX' ELSE 'KG' END AS unidade_item
          FROM consumo_teorico_ordem o
          JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
          JOIN valto_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
          JOIN valto_ven.produto p ON p.sequencial_produto = i.sequencial_produto
         WHERE i.quantidade_produzir > 0
           AND i.quantidade_produzir < 999999999
    ),
    arvore AS (
        SELECT it.id_tabela_pcp, it.sequencial_produto, fi.id_ficha_tecnica_item,
               it.quantidade_produzir
                   * CASE WHEN it.unidade_item IS NOT DISTINCT FROM f.codigo_unidade_medida THEN 1
                          ELSE coalesce(u.fator, 1) END
                   / f.fator AS multiplicador,
               ARRAY[f.id_ficha_tecnica] AS fichas
          FROM item_ficha it
          JOIN valto_pcp.ficha_tecnica f ON f.id_ficha_tecnica = it.id_ficha_tecnica
          LEFT JOIN valto_pcp.ficha_tecnica_unidade u
                 ON u.id_ficha_tecnica = f.id_ficha_tecnica AND u.codigo_unidade_medida = it.unidade_item
          JOIN valto_pcp.ficha_tecnica_item fi
            ON fi.id_ficha_tecnica = f.id_ficha_tecnica AND fi.id_ficha_tecnica_item_pai IS NULL
        UNION ALL
        SELECT a.id_tabela_pcp, a.sequencial_produto, filho.id_ficha_tecnica_item,
               CASE WHEN pai.tipo = 'C' THEN a.multiplicador * coalesce(pai.quantidade, 0) / componente.fator
                    ELSE a.multiplicador END,
               CASE WHEN pai.tipo = 'C' THEN a.fichas || componente.id_ficha_tecnica ELSE a.fichas END
          FROM arvore a
          JOIN valto_pcp.ficha_tecnica_item pai ON pai.id_ficha_tecnica_item = a.id_ficha_tecnica_item
          LEFT JOIN valto_pcp.ficha_tecnica componente
                 ON pai.tipo = 'C' AND componente.id_ficha_tecnica = pai.id_ficha_tecnica_componente
          JOIN valto_pcp.ficha_tecnica_item filho
            ON (pai.tipo = 'C' AND filho.id_ficha_tecnica = componente.id_ficha_tecnica
                AND filho.id_ficha_tecnica_item_pai IS NULL
                AND componente.id_ficha_tecnica <> ALL (a.fichas))
            OR (pai.tipo <> 'C' AND filho.id_ficha_tecnica_item_pai = pai.id_ficha_tecnica_item)
    )
    SELECT a.id_tabela_pcp, a.sequencial_produto, fi.codigo_material, fi.especie,
           coalesce(fi.codigo_unidade_medida, m.codigo_unidade_medida),
           min(fi.permite_alteracao), sum(a.multiplicador * coalesce(fi.quantidade, 0))
      FROM arvore a
      JOIN valto_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica_item = a.id_ficha_tecnica_item
      JOIN valto_mat.material m ON m.codigo_material = fi.codigo_material
     WHERE fi.tipo = 'M'
       AND fi.especie IN ('E', 'I')
     GROUP BY a.id_tabela_pcp, a.sequencial_produto, fi.codigo_material, fi.especie,
              coalesce(fi.codigo_unidade_medida, m.codigo_unidade_medida);

    UPDATE valto_pcp.item_tabela_pcp_insumo ins
       SET consumo_teorico = coalesce((SELECT sum(c.consumo)
                                         FROM consumo_teorico_calculado c
                                        WHERE c.id_tabela_pcp = ins.id_tabela_pcp
                                          AND c.sequencial_produto IS NOT DISTINCT FROM ins.sequencial_produto
                                          AND c.codigo_material = ins.codigo_material), 0)
      FROM consumo_teorico_ordem o
     WHERE ins.id_tabela_pcp = o.id_tabela_pcp
       AND ins.origem IS DISTINCT FROM 'M'
       AND ins.id_tabela_pcp_encerramento IS NULL;

    INSERT INTO valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, sequencial_produto, codigo_material, codigo_unidade_medida,
                                                  especie, origem, consumo_previsto, consumo_teorico, consumo_real,
                                                  descartar, requisicao, permite_alteracao, insumo_rastreado,
                                                  codigo_almoxarifado, codigo_objeto_custo)
    SELECT c.id_tabela_pcp, c.sequencial_produto, c.codigo_material, min(c.codigo_unidade_medida),
           min(c.especie), 'F', sum(c.consumo), sum(c.consumo), 0,
           0, 0, min(c.permite_alteracao), 0,
           min(l.codigo_almoxarifado_insumo), min(l.codigo_objeto_custo)
      FROM consumo_teorico_calculado c
      JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = c.id_tabela_pcp
      LEFT JOIN valto_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
     WHERE NOT EXISTS (SELECT 1
                         FROM valto_pcp.item_tabela_pcp_insumo ins
                        WHERE ins.id_tabela_pcp = c.id_tabela_pcp
                          AND ins.sequencial_produto IS NOT DISTINCT FROM c.sequencial_produto
                          AND ins.codigo_material = c.codigo_material
                          AND ins.origem IS DISTINCT FROM 'M'
                          AND ins.id_tabela_pcp_encerramento IS NULL)
     GROUP BY c.id_tabela_pcp, c.sequencial_produto, c.codigo_material;

    UPDATE valto_pcp.necessidade_bruta n
       SET processado = 1
      FROM valto_pcp.item_tabela_pcp i
      JOIN consumo_teorico_ordem o ON o.id_tabela_pcp = i.id_tabela_pcp
     WHERE n.id_item_tabela_pcp = i.id_item_tabela_pcp
       AND n.processado <> 1;

    INSERT INTO valto_pcp.necessidade_bruta (id_item_tabela_pcp, processado)
    SELECT i.id_item_tabela_pcp, 1
      FROM valto_pcp.item_tabela_pcp i
      JOIN consumo_teorico_ordem o ON o.id_tabela_pcp = i.id_tabela_pcp
     WHERE NOT EXISTS (SELECT 1 FROM valto_pcp.necessidade_bruta n WHERE n.id_item_tabela_pcp = i.id_item_tabela_pcp);

    RETURN v_ordens;
END
$$;
