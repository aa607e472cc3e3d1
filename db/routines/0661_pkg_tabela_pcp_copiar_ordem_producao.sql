-- Copies of production orders for new dates. Other routines of the same
-- package may create the schema first.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

-- Whether a product of an order's items may be produced by a copy of that
-- order: a finished product of a production line origin, with the plant's
-- yield switch on also of a yield group of the order's family (any family
-- for products of several families), and one of the order's sales order
-- when it has one.
CREATE FUNCTION pkg_tabela_pcp.produto_copiavel(p_id_tabela_pcp bigint, p_sequencial_produto bigint) RETURNS boolean
LANGUAGE sql STABLE
AS $$
    SELECT EXISTS (
        SELECT 1
          FROM valto_ven.produto p
          JOIN valto_mat.material m ON m.codigo_material = p.codigo_material
          JOIN valto_ven.linha l ON l.sequencial_linha = p.sequencial_linha
          JOIN valto_pcp.tabela_pcp t ON t.id_tabela_pcp = p_id_tabela_pcp
          LEFT JOIN valto_pcp.familia tf ON tf.id_familia = t.id_familia
         WHERE p.sequencial_produto = p_sequencial_produto
           AND m.tipo_material = 'P'
           AND l.origem IN ('P', 'M', 'E', 'I', 'T')
           AND (coalesce((SELECT c.utiliza_rendimento FROM valto.config_valto c), 0) <> 1
                OR EXISTS (SELECT 1
                             FROM valto_pcp.grupo g
                             JOIN valto_pcp.familia f ON f.id_familia = g.id_familia
                            WHERE g.id_grupo = p.id_grupo
                              AND (tf.codigo_familia IS NULL
                                   OR coalesce(p.pertence_varias_familias, 0) = 1
                                   OR f.codigo_familia = tf.codigo_familia)))
           AND (coalesce(t.id_ordem_venda, 0) = 0
                OR EXISTS (SELECT 1
                             FROM valto_ven.ordem_venda_item ovi
                            WHERE ovi.id_ordem_venda = t.id_ordem_venda
                              AND ovi.sequencial_produto = p.sequencial_produto)))
$$;

-- Makes p_quantidade new orders on p_id_linha_producao from the order
-- p_id_ordem_producao, or from each order listed in the session's
-- valto.clausula_in key 11 when it is 0. See db/README.md for what a copy
-- takes and what it starts afresh. Never commits.
CREATE FUNCTION pkg_tabela_pcp.copiar_ordem_producao(
    p_id_ordem_producao bigint,
    p_data_producao timestamp(0) without time zone,
    p_data_abate timestamp(0) without time zone,
    p_data_programacao timestamp(0) without time zone,
    p_id_linha_producao bigint,
    p_data_etiqueta timestamp(0) without time zone,
    p_copiar_materia_prima integer,
    p_quantidade integer) RETURNS integer
LANGUAGE plpgsql
AS $$
DECLARE
    v_linha valto_pcp.linha_producao%ROWTYPE;
    v_copias integer;
BEGIN
    IF p_quantidade IS NULL OR p_quantidade < 1 OR p_quantidade > 100 THEN
        RAISE EXCEPTION 'Quantidade de cópias inválida: informe de 1 a 100.';
    END IF;
    SELECT * INTO v_linha FROM valto_pcp.linha_producao WHERE id_linha_producao = p_id_linha_producao;
    IF NOT FOUND OR v_linha.ativa <> 1 THEN
        RAISE EXCEPTION 'Linha de Produção não  existe  ou está  desativada';
    END IF;

    WITH origens AS (
        SELECT t.*
          FROM valto_pcp.tabela_pcp t
         WHERE (p_id_ordem_producao <> 0 AND t.id_tabela_pcp = p_id_ordem_producao)
            OR (p_id_ordem_producao = 0
                AND t.id_tabela_pcp IN (SELECT c.numero FROM valto.clausula_in c WHERE c.chave = 11))
    ),
    copias AS (
        SELECT o.id_tabela_pcp id_origem, nextval('valto_pcp.sq_tabela_pcp') id_novo,
               row_number() OVER (ORDER BY o.id_tabela_pcp, k.n) ordem
          FROM origens o
         CROSS JOIN generate_series(1, p_quantidade) k(n)
    ),
    -- Items whose product repeats in the order, and for production orders
    -- items of products the order's family or sales order does not allow, stay behind.
    itens AS (
        SELECT i.*, c.id_novo
          FROM valto_pcp.item_tabela_pcp i
          JOIN origens o ON o.id_tabela_pcp = i.id_tabela_pcp
          JOIN copias c ON c.id_origem = i.id_tabela_pcp
         WHERE NOT EXISTS (SELECT 1 FROM valto_pcp.item_tabela_pcp r
                            WHERE r.id_tabela_pcp = i.id_tabela_pcp
                              AND r.sequencial_produto = i.sequencial_produto
                              AND r.id_item_tabela_pcp <> i.id_item_tabela_pcp)
           AND (o.origem IS DISTINCT FROM 'P' OR pkg_tabela_pcp.produto_copiavel(o.id_tabela_pcp, i.sequencial_produto))
    ),
    materia_prima AS (
        SELECT op.*, c.id_novo, nextval('valto_pcp.sq_ordem_producao') id_ordem_producao_nova
          FROM valto_pcp.ordem_producao op
          JOIN copias c ON c.id_origem = op.id_tabela_pcp
         WHERE p_copiar_materia_prima = 1
    ),
    novas_ordens AS (
        INSERT INTO valto_pcp.tabela_pcp (
            id_tabela_pcp, codigo_empresa, id_linha_producao, data_abertura, data_programacao, descricao,
            prioridade, origem, operacao, justificativa_reprocesso, situacao, finaliza_ordem_automatico,
            id_familia, quantidade, id_ordem_venda, lote_abate_etiqueta, turno1, turno2, turno3, turno4,
            ativa_entrada, ativa_saida, id_entidade_terceira, id_recepcao_produto, producao_conjunta, liberado)
        SELECT c.id_novo, v_linha.codigo_empresa, v_linha.id_linha_producao, valto.sysdate(), p_data_programacao,
               o.descricao,
               (SELECT coalesce(max(x.prioridade), 0) FROM valto_pcp.tabela_pcp x
                 WHERE x.id_linha_producao = v_linha.id_linha_producao) + c.ordem,
               CASE WHEN o.id_linha_producao = v_linha.id_linha_producao THEN o.origem
                    WHEN v_linha.tipo_processo = 'D' THEN 'P'
                    ELSE v_linha.tipo_processo END,
               o.operacao, o.justificativa_reprocesso, 'A', o.finaliza_ordem_automatico,
               o.id_familia, o.quantidade, o.id_ordem_venda, o.lote_abate_etiqueta, o.turno1, o.turno2, o.turno3,
               o.turno4, 0, 0, o.id_entidade_terceira, o.id_recepcao_produto, o.producao_conjunta, 0
          FROM copias c
          JOIN origens o ON o.id_tabela_pcp = c.id_origem
        RETURNING 1
    ),
    novos_itens AS (
        INSERT INTO valto_pcp.item_tabela_pcp (
            id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote, id_processo, situacao,
            tipo_unidade_medida, quantidade_produzir, percentual_desossa, prioridade_producao, id_ordem_venda,
            id_ov_contra_marca_item, contra_marca, data_producao, data_etiqueta, data_abate, dias_validade,
            dias_congelamento, formato_data_etiqueta, imprime_validade, imprime_data_producao,
            imprime_rastreabilidade, imprimir_data_abate_reprocesso, fator_rastreabilidade_desossa, sif,
            registro_rotulo, codigo_logistica, sexo, id_idioma, id_layout_exp, id_layout_exp_secundario,
            id_layout_etq_interna, id_layout_etq_interna_sec, id_layout_exp_reprocesso, id_layout_etiqueta_pallet,
            limite_minimo_peso, limite_maximo_peso, qtd_minima_pecas, qtd_maxima_pecas, tolerancia,
            percentual_variacao_embalagem, tara_embalagem, tara_ordem_producao, quantidade_caixas_pa,
            valor_unitario_dolar, especificacao_produto, observacao, imprime_etiqueta_pallet,
            quantidade_produzida_pallet, unidade_produzida_pallet, pallet_distinto, enderecar_automaticamente,
            id_endereco_almoxarifado, gera_consumo_auto_op_destino, id_linha_producao_destino, id_processo_destino,
            turno1, turno2, turno3, turno4, id_turno_producao, id_contrato)
        SELECT i.id_novo, v_linha.codigo_empresa, i.sequencial_produto, i.id_parametro_lote, i.id_processo, 'A',
               i.tipo_unidade_medida, i.quantidade_produzir, i.percentual_desossa, i.prioridade_producao,
               i.id_ordem_venda, i.id_ov_contra_marca_item, i.contra_marca, p_data_producao, p_data_etiqueta,
               p_data_abate, i.dias_validade, i.dias_congelamento, i.formato_data_etiqueta, i.imprime_validade,
               i.imprime_data_producao, i.imprime_rastreabilidade, i.imprimir_data_abate_reprocesso,
               i.fator_rastreabilidade_desossa, i.sif, i.registro_rotulo, i.codigo_logistica, i.sexo, i.id_idioma,
               i.id_layout_exp, i.id_layout_exp_secundario, i.id_layout_etq_interna, i.id_layout_etq_interna_sec,
               i.id_layout_exp_reprocesso, i.id_layout_etiqueta_pallet, i.limite_minimo_peso, i.limite_maximo_peso,
               i.qtd_minima_pecas, i.qtd_maxima_pecas, i.tolerancia, i.percentual_variacao_embalagem,
               i.tara_embalagem, i.tara_ordem_producao, i.quantidade_caixas_pa, i.valor_unitario_dolar,
               i.especificacao_produto, i.observacao, i.imprime_etiqueta_pallet, i.quantidade_produzida_pallet,
               i.unidade_produzida_pallet, i.pallet_distinto, i.enderecar_automaticamente,
               i.id_endereco_almoxarifado, i.gera_consumo_auto_op_destino, i.id_linha_producao_destino,
               i.id_processo_destino, i.turno1, i.turno2, i.turno3, i.turno4, i.id_turno_producao, i.id_contrato
          FROM itens i
        RETURNING 1
    ),
    -- Inputs not yet bound to an ending, of the products copied (or of none).
    novos_insumos AS (
        INSERT INTO valto_pcp.item_tabela_pcp_insumo (
            id_tabela_pcp, sequencial_produto, codigo_material, codigo_unidade_medida, especie, origem,
            consumo_previsto, consumo_teorico, descartar, requisicao, permite_alteracao, insumo_rastreado,
            codigo_almoxarifado, codigo_conta_contabil, codigo_objeto_custo)
        SELECT c.id_novo, ins.sequencial_produto, ins.codigo_material, ins.codigo_unidade_medida, ins.especie,
               ins.origem, ins.consumo_previsto, ins.consumo_teorico, ins.descartar, ins.requisicao,
               ins.permite_alteracao, ins.insumo_rastreado, ins.codigo_almoxarifado, ins.codigo_conta_contabil,
               ins.codigo_objeto_custo
          FROM valto_pcp.item_tabela_pcp_insumo ins
          JOIN copias c ON c.id_origem = ins.id_tabela_pcp
         WHERE ins.id_tabela_pcp_encerramento IS NULL
           AND (ins.sequencial_produto IS NULL
                OR EXISTS (SELECT 1 FROM itens i
                            WHERE i.id_novo = c.id_novo AND i.sequencial_produto = ins.sequencial_produto))
        RETURNING 1
    ),
    nova_materia_prima AS (
        INSERT INTO valto_pcp.ordem_producao (
            id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, codigo_unidade_medida,
            quantidade, id_processo, id_parametro_lote, id_procedencia, data, data_abate, id_linha_producao_abate,
            id_recepcao_produto, id_recepcao_item_rastreado, numero_certificado, sif, placa, situacao, sobra,
            ignora_pesagem_conferencia, ignora_leitura_etiqueta, turno1, turno2, turno3, turno4, observacao)
        SELECT m.id_ordem_producao_nova, m.id_novo, v_linha.codigo_empresa, m.sequencial_produto,
               m.codigo_unidade_medida, m.quantidade, m.id_processo, m.id_parametro_lote, m.id_procedencia,
               p_data_producao, p_data_abate, m.id_linha_producao_abate, m.id_recepcao_produto,
               m.id_recepcao_item_rastreado, m.numero_certificado, m.sif, m.placa, 'P', m.sobra,
               m.ignora_pesagem_conferencia, m.ignora_leitura_etiqueta, m.turno1, m.turno2, m.turno3, m.turno4,
               m.observacao
          FROM materia_prima m
        RETURNING 1
    ),
    novos_terminais AS (
        INSERT INTO valto_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)
        SELECT m.id_ordem_producao_nova, ot.id_parametro_balanca
          FROM materia_prima m
          JOIN valto_pcp.ordem_producao_terminal ot ON ot.id_ordem_producao = m.id_ordem_producao
        RETURNING 1
    ),
    novas_procedencias AS (
        INSERT INTO valto_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate)
        SELECT m.id_ordem_producao_nova, opp.id_destino_abate
          FROM materia_prima m
          JOIN valto_pcp.ordem_producao_procedencia opp ON opp.id_ordem_producao = m.id_ordem_producao
        RETURNING 1
    )
    -- Every insert of the statement runs to its end, read or not.
    SELECT count(*)
      INTO v_copias
      FROM novas_ordens;

    IF v_copias = 0 THEN
        RAISE EXCEPTION 'Ordem produção inválida !';
    END IF;
    RETURN v_copias;
END;
$$;
