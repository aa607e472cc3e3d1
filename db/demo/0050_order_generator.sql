-- Production orders for the demo plant and the large plant, made in bulk.
--
-- The state of an order follows its programming date, as on a real shop
-- floor seen today:
--   more than a week ahead   data entry, not released        "Programada"
--   up to a week ahead       released, not started           "Programada"
--   today                    released; running, stopped or still waiting
--   the last ten days        ended ("Encerrada"), a few stopped ("Desativada")
--   older                    ended, closed ("Fechada") and inputs finished
-- Every order gets `itens` items and `materias` raw-material lines taken in
-- turn from its line's model (pcp_demo.linha_modelo), and each item a
-- packaging input and, once production started, `caixas` produced boxes.

-- Today the first order of a line runs; the others alternate between
-- stopped and waiting.
CREATE FUNCTION pcp_demo.estado_ordem(p_dia date, p_ordem_do_dia integer, p_id_tabela_pcp bigint) RETURNS text
LANGUAGE sql STABLE
AS $$
    SELECT CASE
               WHEN p_dia > current_date + 7 THEN 'DIGITACAO'
               WHEN p_dia > current_date THEN 'LIBERADA'
               WHEN p_dia = current_date AND p_ordem_do_dia = 1 THEN 'EM_PRODUCAO'
               WHEN p_dia = current_date THEN (ARRAY['LIBERADA', 'PARADA'])[1 + (p_id_tabela_pcp / 2) % 2]
               WHEN p_dia >= current_date - 3 AND p_id_tabela_pcp % 5 = 4 THEN 'PARADA'
               WHEN p_dia >= current_date - 10 THEN 'ENCERRADA'
               ELSE 'FECHADA'
           END
$$;

CREATE FUNCTION pcp_demo.gerar_ordens(p_linhas bigint[], p_primeiro_dia date, p_dias integer, p_ordens_por_dia integer,
                                      p_itens integer, p_materias integer, p_caixas integer)
RETURNS bigint
LANGUAGE plpgsql
AS $$
DECLARE
    v_ordens bigint;
BEGIN
    CREATE TEMPORARY TABLE plano_ordem ON COMMIT DROP AS
    SELECT o.id_tabela_pcp, o.dia, o.k, pcp_demo.estado_ordem(o.dia, o.k, o.id_tabela_pcp) AS estado,
           o.id_linha_producao, l.codigo_empresa, l.tipo_processo, l.codigo_almoxarifado_insumo, l.codigo_objeto_custo,
           m.produtos, m.materias_primas,
           m.familias[1 + o.id_tabela_pcp % cardinality(m.familias)] AS id_familia,
           (SELECT lp.id_processo FROM valto_pcp.linha_producao_processo lp
             WHERE lp.id_linha_producao = o.id_linha_producao ORDER BY lp.sequencia DESC LIMIT 1) AS processo_item,
           (SELECT lp.id_processo FROM valto_pcp.linha_producao_processo lp
             WHERE lp.id_linha_producao = o.id_linha_producao ORDER BY lp.sequencia LIMIT 1) AS processo_materia,
           (SELECT pl.id_parametro_lote FROM valto_pcp.parametro_lote pl
             WHERE pl.codigo_empresa = l.codigo_empresa AND pl.operacao = 'PR' AND coalesce(pl.sobra_producao, 0) = 0
             ORDER BY pl.id_parametro_lote LIMIT 1) AS lote_producao,
           (SELECT pl.id_parametro_lote FROM valto_pcp.parametro_lote pl
             WHERE pl.codigo_empresa = l.codigo_empresa AND pl.operacao = 'PR' AND pl.sobra_producao = 1
             ORDER BY pl.id_parametro_lote LIMIT 1) AS lote_sobra,
           -- a clock that never runs ahead of now for today's orders
           least(o.dia + time '06:00', localtimestamp(0) - interval '4 hours') AS inicio
      FROM (SELECT nextval('valto_pcp.sq_tabela_pcp') AS id_tabela_pcp, d.dia, k.k, linha.id_linha_producao
              FROM generate_series(0, p_dias - 1) AS n
             CROSS JOIN LATERAL (SELECT p_primeiro_dia + n AS dia) AS d
             CROSS JOIN unnest(p_linhas) AS linha(id_linha_producao)
             CROSS JOIN generate_series(1, p_ordens_por_dia) AS k(k)
             ORDER BY d.dia, linha.id_linha_producao, k.k) AS o
      JOIN valto_pcp.linha_producao l ON l.id_linha_producao = o.id_linha_producao
      JOIN pcp_demo.linha_modelo m ON m.id_linha_producao = o.id_linha_producao;
    ANALYZE plano_ordem;
    SELECT count(*) INTO v_ordens FROM plano_ordem;

    INSERT INTO valto_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_abertura, data_programacao,
                                      descricao, prioridade, origem, operacao, situacao, finaliza_ordem_automatico,
                                      id_familia, quantidade, lote_abate_etiqueta, turno1, turno2, turno3, turno4,
                                      ativa_entrada, ativa_saida, producao_conjunta, liberado, data_liberado,
                                      usuario_liberado, data_encerramento, data_fechamento, usuario_fechamento,
                                      data_finalizacao_consumo, usuario_finalizacao_consumo)
    SELECT p.id_tabela_pcp, p.codigo_empresa, p.id_linha_producao, least(p.dia - 7 + time '08:00', p.inicio - interval '1 day'),
           p.dia, f.descricao || ' - ' || to_char(p.dia, 'DD/MM/YYYY') || ' - ' || p.k || 'ª OP DO DIA',
           p.k, CASE p.tipo_processo WHEN 'D' THEN 'P' ELSE p.tipo_processo END, 'P',
           CASE p.estado WHEN 'PARADA' THEN 'P' WHEN 'ENCERRADA' THEN 'C' WHEN 'FECHADA' THEN 'C' ELSE 'A' END,
           coalesce(par.finaliza_ordem_automatico, 0), p.id_familia,
           CASE WHEN p.tipo_processo IN ('D', 'M', 'T') THEN 60 + (p.id_tabela_pcp % 8) * 10 ELSE 20 + (p.id_tabela_pcp % 5) * 10 END,
           coalesce(l.lote_abate_etiqueta_op_default, 0), 1, (p.id_tabela_pcp % 2)::smallint, 0, 0,
           CASE WHEN p.tipo_processo = 'I' AND p.estado = 'EM_PRODUCAO' THEN 1 ELSE 0 END,
           CASE WHEN p.tipo_processo = 'I' AND p.estado = 'EM_PRODUCAO' THEN 1 ELSE 0 END,
           coalesce(l.producao_conjunta, 0),
           CASE WHEN p.estado = 'DIGITACAO' THEN 0 ELSE 1 END,
           CASE WHEN p.estado <> 'DIGITACAO' THEN least(p.dia - 1 + time '16:00', p.inicio - interval '2 hours') END,
           CASE WHEN p.estado <> 'DIGITACAO' THEN 'SUPERVISOR' END,
           CASE WHEN p.estado IN ('ENCERRADA', 'FECHADA') THEN p.dia + time '16:30' END,
           CASE WHEN p.estado = 'FECHADA' THEN p.dia + 2 + time '10:00' END,
           CASE WHEN p.estado = 'FECHADA' THEN 'CUSTOS' END,
           CASE WHEN p.estado = 'FECHADA' THEN p.dia + 1 + time '17:00' END,
           CASE WHEN p.estado = 'FECHADA' THEN 'CUSTOS' END
      FROM plano_ordem p
      JOIN valto_pcp.linha_producao l ON l.id_linha_producao = p.id_linha_producao
      JOIN valto_pcp.familia f ON f.id_familia = p.id_familia
      LEFT JOIN valto_pcp.parametros par ON par.codigo_empresa = p.codigo_empresa;

    INSERT INTO valto_pcp.item_tabela_pcp (id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote, id_processo,
                                           situacao, tipo_unidade_medida, quantidade_produzir, prioridade_producao,
                                           data_producao, data_etiqueta, data_abate, dias_validade, dias_congelamento,
                                           formato_data_etiqueta, imprime_validade, imprime_data_producao,
                                           imprime_rastreabilidade, imprimir_data_abate_reprocesso, rastreabilidade,
                                           fator_rastreabilidade_desossa, sif, sexo, id_idioma, id_layout_exp,
                                           id_layout_etq_interna, id_layout_etiqueta_pallet, limite_minimo_peso,
                                           limite_maximo_peso, tolerancia, percentual_variacao_embalagem, tara_embalagem,
                                           tara_ordem_producao, imprime_etiqueta_pallet, quantidade_produzida_pallet,
                                           unidade_produzida_pallet, pallet_distinto, enderecar_automaticamente,
                                           gera_consumo_auto_op_destino, turno1, turno2, turno3, turno4)
    SELECT p.id_tabela_pcp, p.codigo_empresa, pr.sequencial_produto, p.lote_producao, p.processo_item,
           CASE WHEN p.estado IN ('ENCERRADA', 'FECHADA') THEN 'C' ELSE 'A' END,
           CASE pr.codigo_unidade_medida WHEN 'CX' THEN 'U' ELSE 'P' END,
           CASE pr.codigo_unidade_medida WHEN 'CX' THEN 40 + ((p.id_tabela_pcp + i.i * 7) % 12) * 10
                ELSE 400 + ((p.id_tabela_pcp + i.i * 7) % 16) * 100 END,
           i.i, p.dia, p.dia,
           CASE WHEN p.tipo_processo IN ('D', 'M', 'T') THEN p.dia - 1 END,
           pr.dias_validade, CASE WHEN pr.dias_validade > 300 THEN 2 ELSE 0 END,
           'DD/MM/YYYY', 1, 1, 1, 0,
           to_char(p.dia, 'YYDDD') || lpad(p.id_linha_producao::text, 2, '0'),
           coalesce(pr.fator_rastreabilidade_desossa, 0), e.sif, 'M', 1,
           CASE WHEN li.produto_exportacao = 1 THEN 2 ELSE 1 END, 3, 4,
           CASE WHEN pr.codigo_unidade_medida = 'KG' THEN round(pr.peso_liquido * 0.9, 3) END,
           CASE WHEN pr.codigo_unidade_medida = 'KG' THEN round(pr.peso_liquido * 1.1, 3) END,
           0.05, 2,
           coalesce(pr.embalagem_individual, 0) * coalesce(pr.quantidade_embalagem, 0) + coalesce(pr.embalagem_coletiva, 0),
           coalesce(pr.embalagem_individual, 0) * coalesce(pr.quantidade_embalagem, 0) + coalesce(pr.embalagem_coletiva, 0),
           CASE WHEN pr.quantidade_caixa_pallet IS NOT NULL THEN 1 ELSE 0 END, pr.quantidade_caixa_pallet,
           'C', 0, 0, 0, 1, (p.id_tabela_pcp % 2)::smallint, 0, 0
      FROM plano_ordem p
     CROSS JOIN generate_series(1, p_itens) AS i(i)
      JOIN valto_ven.produto pr ON pr.sequencial_produto = p.produtos[1 + (p.id_tabela_pcp + i.i - 1) % cardinality(p.produtos)]
      LEFT JOIN valto_ven.linha li ON li.sequencial_linha = pr.sequencial_linha
      JOIN valto_fis.empresa e ON e.codigo_empresa = p.codigo_empresa;

    INSERT INTO valto_pcp.ordem_producao (id_tabela_pcp, codigo_empresa, sequencial_produto, codigo_unidade_medida,
                                          quantidade, id_processo, id_parametro_lote, id_procedencia, data, data_abate,
                                          id_lote_abate, sif, situacao, sobra, ignora_pesagem_conferencia,
                                          ignora_leitura_etiqueta, turno1, turno2, turno3, turno4, usuario)
    SELECT p.id_tabela_pcp, p.codigo_empresa, m.sequencial_produto, 'KG',
           CASE WHEN j.j = p_materias AND p_materias > 1 THEN 150 ELSE 3000 + (p.id_tabela_pcp % 10) * 250 END,
           p.processo_materia, CASE WHEN j.j = p_materias AND p_materias > 1 THEN p.lote_sobra ELSE p.lote_producao END,
           CASE WHEN j.j = p_materias AND p_materias > 1 THEN 4 WHEN p.tipo_processo IN ('D', 'M', 'T') THEN 1 ELSE 2 END,
           p.dia, CASE WHEN p.tipo_processo IN ('D', 'M', 'T') THEN p.dia - 1 END,
           CASE WHEN p.tipo_processo IN ('D', 'M', 'T') THEN la.id_lote_abate END,
           e.sif, 'P', CASE WHEN j.j = p_materias AND p_materias > 1 THEN 1 ELSE 0 END, 0, 0, 1, 0, 0, 0, 'PLANEJADOR'
      FROM plano_ordem p
     CROSS JOIN generate_series(1, p_materias) AS j(j)
      JOIN valto_ven.produto m ON m.sequencial_produto = p.materias_primas[1 + (j.j - 1) % cardinality(p.materias_primas)]
      JOIN valto_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
      LEFT JOIN valto_pec.lote_abate la ON la.codigo_empresa = p.codigo_empresa AND la.data = p.dia - 1;

    INSERT INTO valto_pcp.tabela_pcp_liberacao (id_tabela_pcp, data, usuario, estacao_trabalho, liberado)
    SELECT t.id_tabela_pcp, t.data_liberado, t.usuario_liberado, 'PCP-ESTACAO-01', 1
      FROM valto_pcp.tabela_pcp t
      JOIN plano_ordem p ON p.id_tabela_pcp = t.id_tabela_pcp
     WHERE p.estado <> 'DIGITACAO';

    -- Running: one open period. Stopped: a finished run, then the stop.
    -- Ended: a morning and an afternoon run, the last closed by the ending.
    INSERT INTO valto_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim, usuario_fim)
    SELECT p.id_tabela_pcp, h.situacao, p.inicio + h.inicio, p.inicio + h.fim, CASE WHEN h.fim IS NOT NULL THEN 'SUPERVISOR' END
      FROM plano_ordem p
      JOIN (VALUES ('EM_PRODUCAO', 'A', interval '0', NULL::interval),
                   ('PARADA', 'A', interval '0', interval '2 hours'),
                   ('PARADA', 'P', interval '2 hours', interval '3 hours'),
                   ('ENCERRADA', 'A', interval '0', interval '5 hours'),
                   ('ENCERRADA', 'P', interval '6 hours', interval '10 hours 30 minutes'),
                   ('FECHADA', 'A', interval '0', interval '5 hours'),
                   ('FECHADA', 'P', interval '6 hours', interval '10 hours 30 minutes'))
           AS h(estado, situacao, inicio, fim)
        ON h.estado = p.estado;

    INSERT INTO valto_pcp.tabela_pcp_encerramento (id_tabela_pcp, tipo_encerramento, data_encerramento,
                                                   usuario_encerramento, data_fechamento, usuario_fechamento,
                                                   data_finalizacao_consumo, usuario_finalizacao_consumo)
    SELECT t.id_tabela_pcp, 'F', t.data_encerramento, 'SUPERVISOR', t.data_fechamento, t.usuario_fechamento,
           t.data_finalizacao_consumo, t.usuario_finalizacao_consumo
      FROM valto_pcp.tabela_pcp t
      JOIN plano_ordem p ON p.id_tabela_pcp = t.id_tabela_pcp
     WHERE p.estado IN ('ENCERRADA', 'FECHADA');

    INSERT INTO valto_pcp.item_tabela_pcp_insumo (id_tabela_pcp, sequencial_produto, codigo_material, codigo_unidade_medida,
                                                  especie, origem, consumo_previsto, consumo_teorico, consumo_real,
                                                  descartar, requisicao, permite_alteracao, insumo_rastreado,
                                                  codigo_almoxarifado, codigo_objeto_custo, id_tabela_pcp_encerramento,
                                                  usuario, data_criacao)
    SELECT i.id_tabela_pcp, i.sequencial_produto, CASE pr.id_embalagem WHEN 1 THEN 201 WHEN 2 THEN 202 WHEN 3 THEN 206 ELSE 204 END,
           'UN', 'E', 'F', c.caixas, c.caixas, CASE WHEN enc.id_tabela_pcp_encerramento IS NOT NULL THEN round(c.caixas * 0.98) END,
           0, 1, 1, 0, p.codigo_almoxarifado_insumo, p.codigo_objeto_custo, enc.id_tabela_pcp_encerramento,
           'PLANEJADOR', p.dia - 1 + time '09:00'
      FROM valto_pcp.item_tabela_pcp i
      JOIN plano_ordem p ON p.id_tabela_pcp = i.id_tabela_pcp
      JOIN valto_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
     CROSS JOIN LATERAL (SELECT ceil(CASE i.tipo_unidade_medida WHEN 'U' THEN i.quantidade_produzir
                                          ELSE i.quantidade_produzir / coalesce(nullif(pr.peso_liquido, 0), 20) END) AS caixas) AS c
      LEFT JOIN valto_pcp.tabela_pcp_encerramento enc ON enc.id_tabela_pcp = i.id_tabela_pcp;

    INSERT INTO valto_pcp.lote_entrada (id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, id_parametro_lote, producao,
                                        quantidade, peso, data_producao)
    SELECT i.id_tabela_pcp, i.id_item_tabela_pcp, i.sequencial_produto, i.id_parametro_lote, 1,
           coalesce(pr.quantidade_embalagem, 1), round(coalesce(pr.peso_liquido, 20) * (0.97 + (b.b % 7) * 0.01), 3),
           p.inicio + b.b * interval '10 minutes'
      FROM valto_pcp.item_tabela_pcp i
      JOIN plano_ordem p ON p.id_tabela_pcp = i.id_tabela_pcp
      JOIN valto_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
     CROSS JOIN generate_series(1, p_caixas) AS b(b)
     WHERE p.estado IN ('EM_PRODUCAO', 'PARADA', 'ENCERRADA', 'FECHADA');

    -- Requirements of released orders; processed once production started.
    INSERT INTO valto_pcp.necessidade_bruta (id_item_tabela_pcp, processado)
    SELECT i.id_item_tabela_pcp, CASE WHEN p.estado = 'LIBERADA' THEN 0 ELSE 1 END
      FROM valto_pcp.item_tabela_pcp i
      JOIN plano_ordem p ON p.id_tabela_pcp = i.id_tabela_pcp
     WHERE p.estado <> 'DIGITACAO';

    DROP TABLE plano_ordem;
    RETURN v_ordens;
END
$$;
