-- Demo plant: customers, the outside processor, sales orders with their
-- planned distribution, ranchers, cattle purchases, a slaughter lot per
-- working day of the last months, goods receptions and stock notes.

INSERT INTO valto_ven.entidade (id_entidade, codigo_entidade, nome, nome_fantasia) VALUES
    (1, 1001, 'SUPERMERCADOS BOA COMPRA LTDA', 'BOA COMPRA'),
    (2, 1002, 'DISTRIBUIDORA DE CARNES PLANALTO LTDA', 'PLANALTO CARNES'),
    (3, 2001, 'SHANGHAI FOOD IMPORT CO. LTD.', 'SHANGHAI FOOD'),
    (4, 2002, 'IMPORTADORA ANDINA S.A.', 'ANDINA'),
    (5, 3001, 'TEMPERADOS DO CERRADO INDÚSTRIA LTDA', 'TEMPERADOS CERRADO'),
    (6, 4001, 'TRANSPORTES RODOFRIO LTDA', 'RODOFRIO'),
    (7, 5001, 'FAZENDA SANTA ROSA', 'SANTA ROSA');

INSERT INTO valto_fin.cliente (codigo_cliente, nome)
SELECT id_entidade, nome FROM valto_ven.entidade WHERE id_entidade <= 4;

INSERT INTO valto_pec.destino_abate (id_destino_abate, sigla, descricao, exige_controle_contra_marca, data_abate,
                                     controle_lote_por_op, qtde_maxima_kg_lote)
VALUES (1, 'MI', 'MERCADO INTERNO', 0, 0, 0, NULL),
       (2, 'CN', 'CHINA', 1, 1, 1, 27000),
       (3, 'CL', 'CHILE', 0, 1, 0, NULL),
       (4, 'UE', 'UNIÃO EUROPEIA', 1, 1, 1, 20000);

INSERT INTO valto_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao, descricao, percentual_adiantamento)
VALUES (1, 'CARTA DE CRÉDITO', 0),
       (2, '30% ANTECIPADO, SALDO CONTRA DOCUMENTOS', 30);

INSERT INTO valto_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, id_destino_abate, pre_pagamento,
                                   id_forma_pagamento_exportacao, id_pais, referencia_cliente, referencia_interna)
VALUES (1, 1, 'OV 1 - BOA COMPRA - CORTES RESFRIADOS', 1, 'N', NULL, 1058, 'PED-88121', 'MI-0001'),
       (2, 1, 'OV 2 - PLANALTO CARNES - MIÚDOS E CORTES', 1, 'N', NULL, 1058, 'PC-4410', 'MI-0002'),
       (3, 1, 'OV 3 - SHANGHAI FOOD - CONGELADOS CHINA', 2, 'P', 2, 1600, 'SF-2024-77', 'EX-0001'),
       (4, 1, 'OV 4 - ANDINA - CONGELADOS CHILE', 3, 'N', 1, 2496, 'AND-552', 'EX-0002'),
       (5, 1, 'OV 5 - BOA COMPRA - INDUSTRIALIZADOS', 1, 'N', NULL, 1058, 'PED-88190', 'MI-0003'),
       (6, 2, 'OV 6 - PLANALTO CARNES - SUÍNOS', 1, 'N', NULL, 1058, 'PC-4432', 'MI-0101'),
       (7, 2, 'OV 7 - BOA COMPRA - EMBUTIDOS', 1, 'N', NULL, 1058, 'PED-88204', 'MI-0102');

INSERT INTO valto_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade, valor_unitario)
SELECT row_number() OVER (ORDER BY i.id_ordem_venda, i.sequencial_produto), i.id_ordem_venda, i.sequencial_produto,
       i.quantidade, i.valor_unitario
  FROM (VALUES (1, 2001, 1800, 69.90), (1, 2002, 2400, 42.50), (1, 2003, 3000, 45.90), (1, 2004, 900, 89.00),
               (2, 3001, 5000, 9.80), (2, 3002, 1200, 11.50), (2, 2005, 4000, 27.90),
               (3, 2101, 27000, 7.10), (3, 2102, 27000, 5.40),
               (4, 2101, 20000, 7.30), (4, 2102, 10000, 5.60),
               (5, 5001, 800, 38.00), (5, 5002, 500, 24.00), (5, 5003, 400, 35.00),
               (6, 6001, 6000, 16.90), (6, 6002, 3000, 21.90),
               (7, 4001, 700, 95.00), (7, 4002, 900, 52.00)) AS i(id_ordem_venda, sequencial_produto, quantidade, valor_unitario);

INSERT INTO valto_ven.ordem_venda_contra_marca (id_ov_contra_marca, id_ordem_venda, contra_marca)
VALUES (1, 3, 'SF-SHANGHAI-77'), (2, 4, 'ANDINA-552');

INSERT INTO valto_ven.ordem_venda_contra_marca_item (id_ov_contra_marca_item, id_ov_contra_marca, sequencial_produto, quantidade)
VALUES (1, 1, 2101, 27000), (2, 1, 2102, 27000), (3, 2, 2101, 20000);

-- The export orders are shared between the two plants.
INSERT INTO valto_ven.item_distribuicao_producao (id_ordem_venda, codigo_empresa, sequencial_produto, quantidade)
VALUES (3, 1, 2101, 20000), (3, 2, 2101, 7000), (3, 1, 2102, 27000),
       (4, 1, 2101, 20000), (4, 1, 2102, 10000);

INSERT INTO valto_ven.invoice (id_invoice, id_ordem_venda, numero) VALUES (1, 3, 'INV-2024-0031');

INSERT INTO valto_fin.ordem_pagamento_item (id_ordem_pagamento_item, id_ordem_pagamento, id_ordem_venda, id_invoice,
                                            tipo, valor_vinculado)
VALUES (1, 1, 3, 1, 'A', 100000);

INSERT INTO valto_pec.pecuarista (id_pecuarista, nome) VALUES
    (1, 'JOSÉ ANTÔNIO PEREIRA'),
    (2, 'AGROPECUÁRIA TRÊS RIOS LTDA'),
    (3, 'MARIA DAS GRAÇAS OLIVEIRA'),
    (4, 'GRANJA BOM RETIRO');

-- One cattle purchase and one slaughter lot per plant and working day, from
-- three months ago to today.
INSERT INTO valto_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_pecuarista, data)
SELECT row_number() OVER (ORDER BY d.dia, e.codigo_empresa), e.codigo_empresa,
       CASE e.codigo_empresa WHEN 1 THEN 1 + (d.n % 3) ELSE 4 END, d.dia - 2
  FROM generate_series(0, 95) AS d0(n)
 CROSS JOIN LATERAL (SELECT d0.n, current_date - d0.n AS dia) AS d
 CROSS JOIN valto_fis.empresa e
 WHERE extract(isodow FROM d.dia) < 7;

INSERT INTO valto_pec.lote_abate (id_lote_abate, codigo_empresa, data, numero_lote, sequencia, id_ordem_compra_gado,
                                  id_destino_abate, situacao_lote, data_inicio, data_fim, rastreado, observacoes,
                                  usuario_fechamento, data_fechamento)
SELECT o.id_ordem_compra_gado, o.codigo_empresa, d.dia, to_char(d.dia, 'YYDDD')::bigint, 1,
       o.id_ordem_compra_gado, 1 + (o.id_ordem_compra_gado % 4),
       CASE WHEN d.dia < current_date THEN 'F' ELSE 'A' END,
       d.dia + time '05:00', CASE WHEN d.dia < current_date THEN d.dia + time '14:30' END,
       CASE WHEN o.codigo_empresa = 1 THEN 1 ELSE 0 END, NULL,
       CASE WHEN d.dia < current_date THEN 'ADMINISTRADOR' END,
       CASE WHEN d.dia < current_date THEN d.dia + time '18:00' END
  FROM valto_pec.ordem_compra_gado o
 CROSS JOIN LATERAL (SELECT o.data::date + 2 AS dia) AS d;

INSERT INTO valto_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade, id_pecuarista,
                                        certificado_sanitario, tipo_certificado, tipo_rastreabilidade,
                                        utiliza_rastreabilidade_abate)
VALUES (1, 1, 7, 1, 'GTA-552310', 'GT', 'SI', 1),
       (2, 1, 5, NULL, 'CSN-22871', 'CS', 'NA', 0),
       (3, 1, 2, NULL, 'CSN-22905', 'CS', 'NA', 0),
       (4, 2, 2, NULL, 'CSN-31002', 'CS', 'NA', 0);

INSERT INTO valto_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto, sif,
                                               documento, tipo, data_producao, data_validade, lote, ignorar_recepcao)
VALUES (1, 2, 2005, '3301', 'NF 18231', 'NF', current_date - 12, current_date + 48, 'L2205', 0),
       (2, 2, 2008, '3301', 'NF 18231', 'NF', current_date - 12, current_date + 48, 'L2206', 0),
       (3, 3, 1005, '1877', 'NF 55120', 'NF', current_date - 5, current_date + 25, 'R0931', 0),
       (4, 4, 1006, '1877', 'NF 55188', 'NF', current_date - 4, current_date + 26, 'R0940', 1);

-- Notes that send goods to the outside processor and bring them back.
INSERT INTO valto_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, data_emissao, situacao)
SELECT n, 1, 41000 + n, current_date - 60 + n * 4, CASE WHEN n = 14 THEN 'G' ELSE 'I' END
  FROM generate_series(1, 14) AS n;

INSERT INTO valto_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, numero_nota, data_entrada, situacao)
SELECT n, 1, 9100 + n, current_date - 57 + n * 4, CASE WHEN n = 13 THEN 'A' ELSE 'F' END
  FROM generate_series(1, 13) AS n;
