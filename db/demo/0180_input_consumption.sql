-- Demo plant: what booking the real consumption of inputs needs. The lines
-- requisition inputs with a stock movement booked to accounting (plant 1) or
-- not (plant 2); cost objects of the lines, given to every demo login;
-- the consumption accounts sum into group accounts, and the deboning account
-- asks for a cost object among two; the ended orders still pending carry the
-- accounts of their inputs; one recent industrialised order has a traced
-- input with its shop-floor entries and a discarded one.

INSERT INTO valto_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, contabilizar)
VALUES (1, 'REQUISIÇÃO DE INSUMOS PARA PRODUÇÃO', 1),
       (2, 'REQUISIÇÃO DE INSUMOS SEM CONTABILIZAÇÃO', 0);

UPDATE valto_pcp.linha_producao SET tipo_movimentacao_requisicao = CASE codigo_empresa WHEN 1 THEN 1 ELSE 2 END;

INSERT INTO valto_ger.objeto_custo (codigo_objeto_custo, descricao, ativo)
VALUES (101, 'DESOSSA BOVINA', 1), (102, 'MIÚDOS BOVINOS', 1), (103, 'TENDAL', 1), (104, 'EMBUTIDOS', 1),
       (105, 'INDUSTRIALIZADOS', 1), (106, 'BENEFICIAMENTO EXTERNO', 1), (199, 'OBJETO DESATIVADO', 0),
       (201, 'DESOSSA SUÍNA', 1), (202, 'EMBUTIDOS SERRA', 1), (203, 'INDUSTRIALIZADOS SERRA', 1);

INSERT INTO valto_ger.objeto_custo_funcionario (codigo_objeto_custo, id_funcionario)
SELECT o.codigo_objeto_custo, f.id_funcionario
  FROM valto_ger.objeto_custo o
 CROSS JOIN valto_rh.funcionario f;

INSERT INTO valto_fis.conta_contabil (codigo_empresa, codigo_conta_contabil, descricao)
SELECT e.codigo_empresa, g.codigo, g.descricao
  FROM valto_fis.empresa e
 CROSS JOIN (VALUES ('3', 'CUSTOS'), ('3.1', 'CUSTOS DE PRODUÇÃO'), ('3.1.01', 'CONSUMO DE MATERIAIS')) AS g (codigo, descricao)
 WHERE e.codigo_empresa IN (1, 2);

UPDATE valto_fis.conta_contabil
   SET codigo_conta_contabil_pai = CASE codigo_conta_contabil WHEN '3' THEN NULL WHEN '3.1' THEN '3'
                                        WHEN '3.1.01' THEN '3.1' ELSE '3.1.01' END
 WHERE codigo_empresa IN (1, 2);

UPDATE valto_fis.conta_contabil SET possui_centro_custo = 1 WHERE codigo_conta_contabil = '3.1.01.101';

INSERT INTO valto_fis.conta_contabil_objeto_custo (codigo_empresa, codigo_conta_contabil, codigo_objeto_custo)
VALUES (1, '3.1.01.101', 101), (1, '3.1.01.101', 102);

INSERT INTO valto_ger.empenho (codigo_empenho, descricao_empenho)
SELECT DISTINCT codigo_conta_contabil, descricao FROM valto_fis.conta_contabil WHERE codigo_conta_contabil LIKE '3.1.01.%';

-- The accounts of the inputs of ended orders whose consumption is pending.
UPDATE valto_pcp.item_tabela_pcp_insumo i
   SET codigo_conta_contabil = coalesce(l.codigo_conta_contabil_consumo,
                                        pkg_tabela_pcp.conta_contabil_insumo(i.codigo_material, i.codigo_objeto_custo,
                                                                             t.codigo_empresa))
  FROM valto_pcp.tabela_pcp t
  JOIN valto_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
 WHERE t.id_tabela_pcp = i.id_tabela_pcp
   AND t.data_encerramento IS NOT NULL
   AND t.data_finalizacao_consumo IS NULL
   AND i.codigo_conta_contabil IS NULL;

-- Yesterday's first order of the hamburger line: its first input is traced
-- (two shop-floor entries), its second one discarded.
CREATE TEMPORARY TABLE demo_consumo ON COMMIT DROP AS
SELECT i.id_item_tabela_pcp_insumo, row_number() OVER (ORDER BY i.id_item_tabela_pcp_insumo) AS n
  FROM valto_pcp.item_tabela_pcp_insumo i
 WHERE i.id_tabela_pcp = (SELECT t.id_tabela_pcp FROM valto_pcp.tabela_pcp t
                           WHERE t.id_linha_producao = 5 AND t.data_programacao = current_date - 1
                             AND t.data_encerramento IS NOT NULL
                           ORDER BY t.prioridade, t.id_tabela_pcp LIMIT 1);

UPDATE valto_pcp.item_tabela_pcp_insumo i
   SET insumo_rastreado = CASE d.n WHEN 1 THEN 1 ELSE 0 END, descartar = CASE d.n WHEN 2 THEN 1 ELSE 0 END
  FROM demo_consumo d
 WHERE d.id_item_tabela_pcp_insumo = i.id_item_tabela_pcp_insumo AND d.n <= 2;

INSERT INTO valto_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumos, quantidade, data, usuario)
SELECT d.id_item_tabela_pcp_insumo, q.quantidade, current_date - 1 + q.hora, 'SUPERVISOR'
  FROM demo_consumo d
 CROSS JOIN (VALUES (12.5, time '10:15'), (7.25, time '14:40')) AS q (quantidade, hora)
 WHERE d.n = 1;
