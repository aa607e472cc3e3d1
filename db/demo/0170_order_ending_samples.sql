-- Ending orders in the demo plant: production boxes dated as production
-- movements, a reactivation window on every line, and the box sampling of
-- the China destination with two separation lots of pre-labelled boxes on
-- the first open order that produces for China (one lot still to sample,
-- one whose samples were collected).

UPDATE valto_pcp.lote_entrada SET especie_movimento = 'PRD' WHERE producao = 1;

UPDATE valto_pcp.linha_producao SET reabertura_producao = 10;

UPDATE valto_pec.destino_abate
   SET utiliza_coleta_lote = 1, coleta_primeira_caixa_lote = 1, coleta_ultima_caixa_lote = 1,
       coleta_aleatoria_caixa_lote = 1, qtde_caixa_coleta_lote = 2
 WHERE id_destino_abate = 2;

INSERT INTO valto_pcp.lote_separacao (id_lote_separacao, descricao, peso_limite_lote, situacao)
VALUES (1, 'LOTE SEPARAÇÃO CHINA 1', 240, 'A'),
       (2, 'LOTE SEPARAÇÃO CHINA 2', 120, 'A');
SELECT setval('valto_pcp.sq_lote_separacao', 2);

WITH alvo AS (
    SELECT i.id_tabela_pcp, i.sequencial_produto
      FROM valto_pcp.item_tabela_pcp i
      JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
     WHERE i.id_ordem_venda = 3 AND t.data_encerramento IS NULL AND t.situacao = 'A'
     ORDER BY t.data_programacao, i.id_item_tabela_pcp
     LIMIT 1
), produto AS (
    UPDATE valto_ven.produto p SET utiliza_pre_pesagem = 1
      FROM alvo a WHERE p.sequencial_produto = a.sequencial_produto
    RETURNING p.sequencial_produto
)
INSERT INTO valto_pcp.pre_etiqueta (id_tabela_pcp, sequencial_produto, id_lote_separacao, sequencia_etiqueta,
                                    peso_liquido, ultima_etiqueta_lote, amostra, data_coleta_amostra)
SELECT a.id_tabela_pcp, a.sequencial_produto, l.lote, b.b, 19.5 + (b.b % 4) * 0.5, l.caixas,
       CASE WHEN l.lote = 2 AND b.b IN (1, 6) THEN 'S' END,
       CASE WHEN l.lote = 2 AND b.b IN (1, 6) THEN current_date END
  FROM alvo a
 CROSS JOIN (VALUES (1, 12), (2, 6)) AS l(lote, caixas)
 CROSS JOIN LATERAL generate_series(1, l.caixas) AS b(b);
