-- Demo plant: a newcomer opens the schedule of plant 1 (the launcher's
-- default company). A plant that uses generic orders opens on the generic
-- list, which holds no programmed order, so plant 1's first screen showed an
-- empty week. Plant 2 uses generic orders instead, and they move to its
-- deboning and industrialised lines with the families, lots, processes and
-- products of those lines.

UPDATE valto_pcp.parametros
   SET usa_ordem_producao_generica = CASE codigo_empresa WHEN 2 THEN 1 ELSE 0 END
 WHERE codigo_empresa IN (1, 2);

CREATE TEMPORARY TABLE demo_mudanca_generica ON COMMIT DROP AS
SELECT t.id_tabela_pcp, m.linha_nova, m.id_familia, coalesce(d.descricao_nova, t.descricao) AS descricao
  FROM valto_pcp.tabela_pcp t
  JOIN (VALUES (1, 8, 3), (5, 10, 7)) AS m(linha_antiga, linha_nova, id_familia) ON m.linha_antiga = t.id_linha_producao
  LEFT JOIN (VALUES ('DESOSSA DE VACAS DE DESCARTE - CONFORME CHEGADA', 'DESOSSA DE MATRIZES DE DESCARTE - CONFORME CHEGADA'),
                    ('DESOSSA DE BOIS RASTREADOS - LOTE ESPECIAL', 'DESOSSA DE SUÍNOS RASTREADOS - LOTE ESPECIAL'),
                    ('HAMBÚRGUER PARA TESTE DE NOVA RECEITA', 'TEMPERADO PARA TESTE DE NOVA RECEITA'))
       AS d(descricao_antiga, descricao_nova) ON d.descricao_antiga = t.descricao
 WHERE t.data_programacao IS NULL;

UPDATE valto_pcp.item_tabela_pcp i
   SET codigo_empresa = l.codigo_empresa,
       sequencial_produto = pr.sequencial_produto,
       id_parametro_lote = l.codigo_empresa * 10 + 1,
       id_processo = (SELECT lp.id_processo FROM valto_pcp.linha_producao_processo lp
                       WHERE lp.id_linha_producao = l.id_linha_producao ORDER BY lp.sequencia DESC LIMIT 1),
       tipo_unidade_medida = CASE pr.codigo_unidade_medida WHEN 'CX' THEN 'U' ELSE 'P' END,
       quantidade_produzir = CASE pr.codigo_unidade_medida WHEN 'CX' THEN 120 ELSE 1500 END,
       dias_validade = pr.dias_validade,
       tara_embalagem = pr.embalagem_individual * pr.quantidade_embalagem + pr.embalagem_coletiva,
       tara_ordem_producao = pr.embalagem_individual * pr.quantidade_embalagem + pr.embalagem_coletiva
  FROM demo_mudanca_generica g
  JOIN valto_pcp.linha_producao l ON l.id_linha_producao = g.linha_nova
  JOIN pcp_demo.linha_modelo m ON m.id_linha_producao = g.linha_nova,
       valto_ven.produto pr
 WHERE i.id_tabela_pcp = g.id_tabela_pcp
   AND pr.sequencial_produto = m.produtos[i.prioridade_producao];

UPDATE valto_pcp.tabela_pcp t
   SET id_linha_producao = g.linha_nova, codigo_empresa = l.codigo_empresa, id_familia = g.id_familia,
       descricao = g.descricao
  FROM demo_mudanca_generica g
  JOIN valto_pcp.linha_producao l ON l.id_linha_producao = g.linha_nova
 WHERE t.id_tabela_pcp = g.id_tabela_pcp;
