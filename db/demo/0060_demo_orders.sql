-- Demo plant: two orders a day on every active line from two months ago to
-- two months ahead, then the cases the bulk rule does not make: sales orders,
-- mother orders, generic orders, partial endings, reprocess, reclassification
-- and cancelled orders, a release undone and redone, yields, outside
-- processing, mixes of cuts, receptions, extra slaughter lots and weighings.

SELECT pcp_demo.gerar_ordens(ARRAY(SELECT id_linha_producao FROM valto_pcp.linha_producao
                                    WHERE ativa = 1 AND codigo_empresa IN (1, 2) ORDER BY id_linha_producao),
                             current_date - 60, 121, 2, 5, 3, 3);

-- Sales orders: the first order of each day of a line produces for one; the
-- export cuts go to the Chinese order with its counter-mark.
UPDATE valto_pcp.tabela_pcp t
   SET id_ordem_venda = v.id_ordem_venda
  FROM (VALUES (1, 1), (2, 2), (5, 5), (8, 6), (9, 7)) AS v(id_linha_producao, id_ordem_venda)
 WHERE t.id_linha_producao = v.id_linha_producao AND t.prioridade = 1;

UPDATE valto_pcp.item_tabela_pcp i
   SET id_ordem_venda = 3, id_ov_contra_marca_item = cmi.id_ov_contra_marca_item, contra_marca = cm.contra_marca,
       id_idioma = 4, dias_congelamento = 2
  FROM valto_ven.ordem_venda_contra_marca_item cmi
  JOIN valto_ven.ordem_venda_contra_marca cm ON cm.id_ov_contra_marca = cmi.id_ov_contra_marca
 WHERE cm.id_ordem_venda = 3 AND cmi.sequencial_produto = i.sequencial_produto;

INSERT INTO valto_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate)
SELECT DISTINCT o.id_ordem_producao, 2
  FROM valto_pcp.ordem_producao o
  JOIN valto_pcp.item_tabela_pcp i ON i.id_tabela_pcp = o.id_tabela_pcp
 WHERE i.id_ordem_venda = 3 AND o.sobra = 0;

-- Mother orders: today's and tomorrow's orders of the hamburger and the
-- deboning line, and a closed group three weeks ago.
CREATE TEMPORARY TABLE demo_mae ON COMMIT DROP AS
SELECT nextval('valto_pcp.sq_tabela_pcp_mae') AS id_tabela_pcp_mae, m.id_linha_producao, m.dia, m.id_familia, m.descricao
  FROM (VALUES (5, current_date, 7, 'HAMBÚRGUER E ALMÔNDEGA - PRODUÇÃO DO DIA'),
               (1, current_date + 1, 1, 'DESOSSA BOI - PROGRAMAÇÃO EXPORTAÇÃO'),
               (5, current_date - 21, 7, 'HAMBÚRGUER - CAMPANHA DE PROMOÇÃO')) AS m(id_linha_producao, dia, id_familia, descricao);

INSERT INTO valto_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, id_linha_producao, data_programacao,
                                      id_familia, data_criacao, usuario_criacao)
SELECT m.id_tabela_pcp_mae, l.codigo_empresa, m.descricao, m.id_linha_producao, m.dia, m.id_familia,
       m.dia - 5 + time '14:00', 'PLANEJADOR'
  FROM demo_mae m
  JOIN valto_pcp.linha_producao l ON l.id_linha_producao = m.id_linha_producao;

UPDATE valto_pcp.tabela_pcp t
   SET id_tabela_pcp_mae = m.id_tabela_pcp_mae, id_familia = m.id_familia,
       descricao = m.descricao || ' - ' || t.prioridade || 'ª OP'
  FROM demo_mae m
 WHERE t.id_linha_producao = m.id_linha_producao AND t.data_programacao = m.dia;

-- Generic orders (no programming date) of the plant that uses them.
CREATE TEMPORARY TABLE demo_generica ON COMMIT DROP AS
SELECT nextval('valto_pcp.sq_tabela_pcp') AS id_tabela_pcp, g.*
  FROM (VALUES (1, 'A', 1, 'DESOSSA DE VACAS DE DESCARTE - CONFORME CHEGADA', 0),
               (1, 'A', 2, 'REPROCESSO DE CORTES COM EMBALAGEM DANIFICADA', 0),
               (1, 'C', 1, 'DESOSSA DE BOIS RASTREADOS - LOTE ESPECIAL', 1),
               (5, 'P', 7, 'HAMBÚRGUER PARA TESTE DE NOVA RECEITA', 0),
               (5, 'A', 7, 'ALMÔNDEGA PARA MERENDA ESCOLAR', 0))
       AS g(id_linha_producao, situacao, id_familia, descricao, encerrada);

INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_abertura, data_programacao,
                                  descricao, prioridade, origem, operacao, situacao, finaliza_ordem_automatico, id_familia,
                                  quantidade, liberado, data_encerramento)
SELECT g.id_tabela_pcp, l.codigo_empresa, g.id_linha_producao, localtimestamp(0) - interval '20 days', NULL,
       g.descricao, 1, CASE l.tipo_processo WHEN 'D' THEN 'P' ELSE l.tipo_processo END, 'P', g.situacao, 0, g.id_familia,
       40, 0, CASE WHEN g.encerrada = 1 THEN localtimestamp(0) - interval '3 days' END
  FROM demo_generica g
  JOIN valto_pcp.linha_producao l ON l.id_linha_producao = g.id_linha_producao;

INSERT INTO valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote, id_processo,
                                       situacao, tipo_unidade_medida, quantidade_produzir, prioridade_producao,
                                       dias_validade, formato_data_etiqueta, imprime_validade, imprime_data_producao,
                                       id_layout_exp, tara_embalagem, tara_ordem_producao, turno1)
SELECT g.id_tabela_pcp, l.codigo_empresa, pr.sequencial_produto, l.codigo_empresa * 10 + 1,
       (SELECT lp.id_processo FROM valto_pcp.linha_producao_processo lp
         WHERE lp.id_linha_producao = g.id_linha_producao ORDER BY lp.sequencia DESC LIMIT 1),
       g.situacao, CASE pr.codigo_unidade_medida WHEN 'CX' THEN 'U' ELSE 'P' END,
       CASE pr.codigo_unidade_medida WHEN 'CX' THEN 120 ELSE 1500 END, n.n, pr.dias_validade, 'DD/MM/YYYY', 1, 1, 1,
       pr.embalagem_individual * pr.quantidade_embalagem + pr.embalagem_coletiva,
       pr.embalagem_individual * pr.quantidade_embalagem + pr.embalagem_coletiva, 1
  FROM demo_generica g
  JOIN valto_pcp.linha_producao l ON l.id_linha_producao = g.id_linha_producao
  JOIN pcp_demo.linha_modelo m ON m.id_linha_producao = g.id_linha_producao
 CROSS JOIN generate_series(1, 2) AS n(n)
  JOIN valto_ven.produto pr ON pr.sequencial_produto = m.produtos[n.n];

-- Partial endings on the line that closes production in progress: the order
-- of two days ago was ended "em elaboração" at noon, and that part closed,
-- before the final ending of the afternoon, which is still open.
CREATE TEMPORARY TABLE demo_parcial ON COMMIT DROP AS
SELECT t.id_tabela_pcp, t.data_programacao, e.id_tabela_pcp_encerramento AS id_elaboracao
  FROM valto_pcp.tabela_pcp t
  JOIN valto_pcp.tabela_pcp_encerramento e ON e.id_tabela_pcp = t.id_tabela_pcp
 WHERE t.id_linha_producao = 5 AND t.data_programacao = current_date - 2
 ORDER BY t.id_tabela_pcp
 LIMIT 1;

UPDATE valto_pcp.tabela_pcp_encerramento e
   SET tipo_encerramento = 'E', data_encerramento = p.data_programacao + time '12:00',
       data_fechamento = p.data_programacao + time '18:00', usuario_fechamento = 'CUSTOS',
       data_finalizacao_consumo = p.data_programacao + time '17:30', usuario_finalizacao_consumo = 'CUSTOS'
  FROM demo_parcial p
 WHERE e.id_tabela_pcp_encerramento = p.id_elaboracao;

INSERT INTO valto_pcp.tabela_pcp_encerramento (id_tabela_pcp, tipo_encerramento, data_encerramento, usuario_encerramento)
SELECT p.id_tabela_pcp, 'F', p.data_programacao + time '16:30', 'SUPERVISOR'
  FROM demo_parcial p;

UPDATE valto_pcp.item_tabela_pcp_insumo ins
   SET id_tabela_pcp_encerramento = e.id_tabela_pcp_encerramento
  FROM demo_parcial p
  JOIN valto_pcp.tabela_pcp_encerramento e ON e.id_tabela_pcp = p.id_tabela_pcp AND e.tipo_encerramento = 'F'
 WHERE ins.id_tabela_pcp = p.id_tabela_pcp
   AND ins.sequencial_produto IN (SELECT i.sequencial_produto FROM valto_pcp.item_tabela_pcp i
                                   WHERE i.id_tabela_pcp = p.id_tabela_pcp AND i.prioridade_producao > 2);

-- Reprocess awaiting approval, reclassification, and two cancelled orders.
UPDATE valto_pcp.tabela_pcp
   SET operacao = 'R', situacao = 'W',
       justificativa_reprocesso = 'CAIXAS COM LACRE VIOLADO NA EXPEDIÇÃO - REEMBALAR E REETIQUETAR'
 WHERE id_linha_producao = 1 AND data_programacao = current_date + 2 AND prioridade = 2;

UPDATE valto_pcp.item_tabela_pcp i
   SET id_parametro_lote = 14, id_layout_exp_reprocesso = 5, imprimir_data_abate_reprocesso = 1
  FROM valto_pcp.tabela_pcp t
 WHERE t.id_tabela_pcp = i.id_tabela_pcp AND t.operacao = 'R';

UPDATE valto_pcp.tabela_pcp
   SET operacao = 'C', descricao = 'RECLASSIFICAÇÃO DE QUARTOS TRASEIROS PARA INDÚSTRIA'
 WHERE id_linha_producao = 3 AND data_programacao = current_date + 3 AND prioridade = 2;

UPDATE valto_pcp.item_tabela_pcp i
   SET id_parametro_lote = 15
  FROM valto_pcp.tabela_pcp t
 WHERE t.id_tabela_pcp = i.id_tabela_pcp AND t.operacao = 'C';

UPDATE valto_pcp.tabela_pcp
   SET situacao = 'X', descricao = 'CANCELADA - ' || descricao
 WHERE id_linha_producao IN (1, 4) AND data_programacao = current_date + 12 AND prioridade = 2;

-- Tomorrow's first deboning order was released, sent back to data entry and
-- released again.
INSERT INTO valto_pcp.tabela_pcp_liberacao (id_tabela_pcp, data, usuario, estacao_trabalho, liberado)
SELECT t.id_tabela_pcp, t.data_liberado - l.antes, 'SUPERVISOR', 'PCP-ESTACAO-02', l.liberado
  FROM valto_pcp.tabela_pcp t
 CROSS JOIN (VALUES (interval '3 hours', 1), (interval '2 hours', 0)) AS l(antes, liberado)
 WHERE t.id_linha_producao = 1 AND t.data_programacao = current_date + 1 AND t.prioridade = 1;

-- Yields of the closed orders, from the boxes they produced.
INSERT INTO valto_pcp.tabela_pcp_rendimento (id_tabela_pcp, sequencial_produto, quantidade, peso)
SELECT le.id_tabela_pcp, le.sequencial_produto, sum(le.quantidade), sum(le.peso)
  FROM valto_pcp.lote_entrada le
  JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = le.id_tabela_pcp
 WHERE t.data_fechamento IS NOT NULL
 GROUP BY le.id_tabela_pcp, le.sequencial_produto;

-- Outside processing: the processor, the goods receptions, and the notes that
-- sent the meat out and brought it back for the ended orders.
UPDATE valto_pcp.tabela_pcp SET id_entidade_terceira = 5, id_recepcao_produto = 2 WHERE id_linha_producao = 6;
UPDATE valto_pcp.tabela_pcp SET id_recepcao_produto = 3 WHERE id_linha_producao = 4 AND prioridade = 1;

UPDATE valto_pcp.ordem_producao o
   SET id_recepcao_produto = 2, id_recepcao_item_rastreado = r.id_recepcao_item_rastreado,
       numero_certificado = 'CSN-22871', placa = 'QRT-4A21'
  FROM valto_pcp.recepcao_item_rastreado r, valto_pcp.tabela_pcp t
 WHERE t.id_tabela_pcp = o.id_tabela_pcp AND t.id_linha_producao = 6
   AND r.id_recepcao_produto = 2 AND r.sequencial_produto = o.sequencial_produto;

INSERT INTO valto_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp, sequencial_nota_saida, usuario, data_criacao)
SELECT t.id_tabela_pcp, n.sequencial_nota_saida, 'PLANEJADOR', n.data_emissao
  FROM valto_pcp.tabela_pcp t
  JOIN valto_mat.nota_saida n ON n.data_emissao = t.data_programacao
 WHERE t.id_linha_producao = 6 AND t.prioridade = 1;

INSERT INTO valto_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp, sequencial_nota_entrada, tipo_retorno, usuario,
                                                     data_criacao)
SELECT t.id_tabela_pcp, n.sequencial_nota_entrada, CASE WHEN n.sequencial_nota_entrada % 4 = 0 THEN 'I' ELSE 'A' END,
       'PLANEJADOR', n.data_entrada
  FROM valto_pcp.tabela_pcp t
  JOIN valto_mat.nota_entrada n ON n.data_entrada = t.data_programacao + interval '3 days'
 WHERE t.id_linha_producao = 6 AND t.prioridade = 1 AND t.data_encerramento IS NOT NULL;

-- Mixes of cuts on the deboning line, from today on.
INSERT INTO valto_pcp.item_tabela_pcp_mix (id_tabela_pcp, id_mix_corte, id_procedencia, id_parametro_lote, data_abate,
                                           quantidade_programada)
SELECT t.id_tabela_pcp, 1 + t.id_tabela_pcp % 3, 1, 11, t.data_programacao - interval '1 day', 2000 + (t.id_tabela_pcp % 4) * 500
  FROM valto_pcp.tabela_pcp t
 WHERE t.id_linha_producao = 1 AND t.data_programacao BETWEEN current_date AND current_date + 14 AND t.prioridade = 2;

-- Deboning raw material of the last ten days: a second slaughter lot, the
-- scales that may weigh it and the carcasses weighed in (a few by hand).
INSERT INTO valto_pcp.ordem_producao_lote (id_ordem_producao, id_linha_producao_abate, id_lote_abate)
SELECT o.id_ordem_producao, 1, la.id_lote_abate
  FROM valto_pcp.ordem_producao o
  JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  JOIN valto_pec.lote_abate la ON la.codigo_empresa = t.codigo_empresa AND la.data = o.data_abate - interval '1 day'
 WHERE t.id_linha_producao = 1 AND o.sobra = 0 AND o.data >= current_date - 10;

INSERT INTO valto_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)
SELECT o.id_ordem_producao, b.id_parametro_balanca
  FROM valto_pcp.ordem_producao o
  JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
 CROSS JOIN (VALUES (1), (2)) AS b(id_parametro_balanca)
 WHERE t.id_linha_producao IN (1, 8) AND o.sobra = 0 AND o.data >= current_date - 10;

INSERT INTO valto_pec.pesagem_desossa (id_ordem_producao, numero, peso, usuario, sequencial_produto, id_parametro_lote,
                                       data_movimento, forma_entrada, banda, tara_gancheira, tara_carretilha,
                                       etiqueta_rastreabilidade)
SELECT o.id_ordem_producao, n.n, 128 + (n.n * 37 + o.id_ordem_producao) % 40 + 0.35 * (n.n % 3),
       CASE WHEN n.n <= 3 THEN 'SUPERVISOR' ELSE 'BALANCA' END, o.sequencial_produto, o.id_parametro_lote,
       o.data + time '06:00' + n.n * interval '2 minutes', CASE WHEN n.n <= 3 THEN 'M' ELSE 'B' END,
       CASE WHEN n.n % 2 = 0 THEN 'A' ELSE 'B' END, 2.4, 1.1,
       '105' || to_char(o.data_abate, 'YYDDD') || lpad(n.n::text, 4, '0')
  FROM valto_pcp.ordem_producao o
  JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
 CROSS JOIN generate_series(1, 24) AS n(n)
 WHERE t.id_linha_producao = 1 AND o.sobra = 0 AND o.data BETWEEN current_date - 3 AND current_date
   AND t.data_liberado IS NOT NULL
   AND (t.data_programacao < current_date OR EXISTS (SELECT FROM valto_pcp.historico_horas_tabela_pcp h
                                                      WHERE h.id_tabela_pcp = t.id_tabela_pcp));
