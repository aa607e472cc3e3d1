-- Demo plant: what the items to produce and their editor read. Product lines
-- carry their origin, products their label defaults (language, box, internal
-- and pallet labels, label registration), weight and piece limits and storage
-- address; sales-order lines their box label and unit; warehouse addresses
-- their search codes, one of them blocked; produced items have internal labels
-- printed; one sales order has already shipped.

UPDATE valto.config_valto SET ativa_cad_produto_suprimento = 0, permite_data_abate_impres_etq = 1, utiliza_rendimento = 1;

UPDATE valto_ven.linha l
   SET origem = v.origem
  FROM (VALUES (1, 'T'), (2, 'P'), (3, 'P'), (4, 'M'), (5, 'E'), (6, 'I'), (7, 'P')) AS v(sequencial_linha, origem)
 WHERE l.sequencial_linha = v.sequencial_linha;

UPDATE valto_mat.material m SET tipo_material = 'P', id_layout_exp = 1, situacao = 'A'
 WHERE m.codigo_material IN (SELECT p.codigo_material FROM valto_ven.produto p);

UPDATE valto_ven.layout_exp SET codigo_empresa = 1;

UPDATE valto_pcp.processo SET pesagem_entrada = 'A', pesagem_saida = 'M';
UPDATE valto_pcp.processo SET pesagem_saida = 'A' WHERE id_processo IN (2, 5);

UPDATE valto_pcp.linha_producao SET permite_informar_dias_validade = 1 WHERE codigo_empresa = 1;

UPDATE valto_mat.camara SET numero_camara = id_camara;

UPDATE valto_mat.endereco_almoxarifado e
   SET busca = concat(c.codigo_camara, '-', lpad(e.id_endereco_almoxarifado::text, 3, '0'))
  FROM valto_mat.camara c
 WHERE c.id_camara = e.id_camara;

INSERT INTO valto_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, id_camara, descricao, busca,
                                             situacao)
VALUES (5, 12, 3, 'E01 - RUA B - NÍVEL 2 (INTERDITADO)', 'E01-005', 'B');

INSERT INTO valto_mat.motivo_bloqueio_endereco (id_motivo_bloqueio_endereco, descricao) VALUES
    (1, 'MANUTENÇÃO DA ESTRUTURA PORTA-PALLET'),
    (2, 'INVENTÁRIO EM ANDAMENTO');

INSERT INTO valto_mat.historico_bloqueio_endereco (id_endereco_almoxarifado, id_motivo_bloqueio_endereco, tipo, data)
VALUES (5, 2, 'B', current_date - 30),
       (5, 2, 'D', current_date - 20),
       (5, 1, 'B', current_date - 2);

-- Label defaults and limits of the products made on the plants' lines.
UPDATE valto_ven.produto p
   SET id_idioma_etiqueta = CASE WHEN p.sequencial_linha = 3 THEN 4 ELSE 1 END,
       id_layout_test_padrao = CASE WHEN p.sequencial_linha = 3 THEN 2 ELSE 1 END,
       id_layout_etq_interna = 3,
       id_layout_etq_pallet = CASE WHEN p.sequencial_linha = 3 THEN 4 END,
       registro_rotulo = concat('SIF/DIPOA ', lpad(p.sequencial_produto::text, 4, '0'), '/2024'),
       formato_padrao_data = 'DD/MM/YYYY',
       limite_peso_minimo = CASE WHEN p.peso_liquido IS NOT NULL THEN round(p.peso_liquido * 0.98, 3) END,
       limite_peso_maximo = CASE WHEN p.peso_liquido IS NOT NULL THEN round(p.peso_bruto * 1.02, 3) END,
       quantidade_minima_pecas = 1,
       quantidade_maxima_pecas = 40,
       enderecar_automaticamente = CASE WHEN p.sequencial_linha = 3 THEN 1 ELSE 0 END,
       id_endereco_almoxarifado = CASE WHEN p.sequencial_linha = 3 THEN 3 END
 WHERE p.sequencial_linha <> 1;

INSERT INTO valto_ven.produto_pcp (sequencial_produto, id_idioma)
SELECT p.sequencial_produto, i.id_idioma
  FROM valto_ven.produto p
 CROSS JOIN valto_pcp.idioma i
 WHERE p.sequencial_linha <> 1 AND (i.id_idioma IN (1, 3) OR p.sequencial_linha = 3);

INSERT INTO valto_ven.produto_registro_rotulo (sequencial_produto, codigo_empresa, registro_rotulo)
SELECT p.sequencial_produto, 2, concat('SIE ', p.codigo_produto, '/RS')
  FROM valto_ven.produto p
 WHERE p.sequencial_linha = 7;

-- Export sales orders weigh what they produce and print the export box label.
UPDATE valto_ven.ordem_venda_item i
   SET tipo_unidade = 'P', layout_testeira = CASE WHEN i.id_ordem_venda IN (3, 4) THEN 2 END,
       layout_interna = CASE WHEN i.id_ordem_venda = 3 THEN 3 END;

UPDATE valto_ven.ordem_venda SET situacao_conclusao_expedicao = 0;

INSERT INTO valto_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, id_destino_abate, pre_pagamento,
                                   id_forma_pagamento_exportacao, id_pais, referencia_cliente, referencia_interna,
                                   situacao_conclusao_expedicao)
VALUES (8, 1, 'OV 8 - BOA COMPRA - CORTES RESFRIADOS (EXPEDIDA)', 1, 'N', NULL, 1058, 'PED-87990', 'MI-0000', 1);

INSERT INTO valto_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade, valor_unitario,
                                        tipo_unidade)
SELECT (SELECT max(id_ordem_venda_item) FROM valto_ven.ordem_venda_item) + row_number() OVER (ORDER BY v.sequencial_produto),
       8, v.sequencial_produto, v.quantidade, v.valor_unitario, 'P'
  FROM (VALUES (2001, 600, 68.50), (2003, 900, 44.90)) AS v(sequencial_produto, quantidade, valor_unitario);

-- Items carry their storage address and label registration; internal labels
-- were printed for every item with production.
UPDATE valto_pcp.item_tabela_pcp i
   SET registro_rotulo = p.registro_rotulo,
       id_layout_etq_interna = coalesce(i.id_layout_etq_interna, p.id_layout_etq_interna),
       id_endereco_almoxarifado = p.id_endereco_almoxarifado,
       enderecar_automaticamente = coalesce(p.enderecar_automaticamente, 0)
  FROM valto_ven.produto p
 WHERE p.sequencial_produto = i.sequencial_produto;

INSERT INTO valto_pcp.impressao_etiqueta_interna (id_item_tabela_pcp, quantidade, data, usuario)
SELECT i.id_item_tabela_pcp, count(*)::integer, coalesce(max(le.data_producao), valto.sysdate()), 'DEMO'
  FROM valto_pcp.item_tabela_pcp i
  JOIN valto_pcp.lote_entrada le ON le.id_item_tabela_pcp = i.id_item_tabela_pcp AND le.producao = 1
 GROUP BY i.id_item_tabela_pcp;
