-- Demo plant: units, materials, warehouses, packaging, label layouts and the
-- products of a beef and pork plant, with their packaging and tares.

INSERT INTO valto_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
    ('KG', 'QUILOGRAMA'),
    ('UN', 'UNIDADE'),
    ('CX', 'CAIXA'),
    ('PC', 'PEÇA'),
    ('CB', 'CABEÇA'),
    ('M', 'METRO'),
    ('RL', 'ROLO');

-- Livestock (1xx), packaging (2xx), inputs (3xx); products are materials too (1xxx).
INSERT INTO valto_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES
    (101, 'BOI GORDO', 'CB'),
    (102, 'VACA GORDA', 'CB'),
    (103, 'SUÍNO TERMINADO', 'CB'),
    (201, 'CAIXA PAPELÃO 20 KG', 'UN'),
    (202, 'CAIXA PAPELÃO 10 KG', 'UN'),
    (203, 'SACO PLÁSTICO VÁCUO 30X40', 'UN'),
    (204, 'ETIQUETA TÉRMICA 100X150', 'UN'),
    (205, 'FILME STRETCH', 'RL'),
    (206, 'BANDEJA ISOPOR 1 KG', 'UN'),
    (207, 'TRIPA NATURAL SUÍNA', 'M'),
    (208, 'TRIPA CELULÓSICA', 'M'),
    (301, 'SAL REFINADO', 'KG'),
    (302, 'CONDIMENTO LINGUIÇA TOSCANA', 'KG'),
    (303, 'CONDIMENTO HAMBÚRGUER', 'KG'),
    (304, 'PROTEÍNA DE SOJA', 'KG'),
    (305, 'GELO EM ESCAMAS', 'KG');

INSERT INTO valto_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES
    (11, 1, 'ALMOXARIFADO DE INSUMOS - MATRIZ'),
    (12, 1, 'CÂMARA DE PRODUTO ACABADO - MATRIZ'),
    (21, 2, 'ALMOXARIFADO DE INSUMOS - SERRA'),
    (22, 2, 'CÂMARA DE PRODUTO ACABADO - SERRA');

INSERT INTO valto_mat.camara (id_camara, codigo_camara, descricao) VALUES
    (1, 'C01', 'CÂMARA DE RESFRIAMENTO 01'),
    (2, 'T01', 'TÚNEL DE CONGELAMENTO 01'),
    (3, 'E01', 'ESTOCAGEM DE CONGELADOS 01');

INSERT INTO valto_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, id_camara, descricao) VALUES
    (1, 12, 1, 'C01 - RUA A - NÍVEL 1'),
    (2, 12, 1, 'C01 - RUA A - NÍVEL 2'),
    (3, 12, 3, 'E01 - RUA B - NÍVEL 1'),
    (4, 22, 1, 'C01 - RUA A - NÍVEL 1');

INSERT INTO valto_mat.fornecedor (codigo_fornecedor, nome) VALUES
    (1, 'EMBALAGENS CENTRO-OESTE LTDA'),
    (2, 'CONDIMENTOS SABOR DO CAMPO LTDA');

INSERT INTO valto_mat.parametro_materiais (codigo_empresa, utiliza_normativa_brc) VALUES (1, 0), (2, 0);

INSERT INTO valto_ven.embalagem (id_embalagem, descricao, peso) VALUES
    (1, 'CAIXA PAPELÃO 20 KG', 0.850),
    (2, 'CAIXA PAPELÃO 10 KG', 0.520),
    (3, 'BANDEJA COM FILME', 0.045),
    (4, 'SEM EMBALAGEM (GANCHO)', 0);

INSERT INTO valto_ven.linha (sequencial_linha, codigo_linha, descricao, produto_exportacao) VALUES
    (1, 'MP', 'MATÉRIA-PRIMA', 0),
    (2, 'RES', 'CORTES BOVINOS RESFRIADOS', 0),
    (3, 'CON', 'CORTES BOVINOS CONGELADOS EXPORTAÇÃO', 1),
    (4, 'MIU', 'MIÚDOS', 0),
    (5, 'EMB', 'EMBUTIDOS', 0),
    (6, 'IND', 'INDUSTRIALIZADOS', 0),
    (7, 'SUI', 'CORTES SUÍNOS', 0);

-- Label layouts: box, pallet and internal labels.
INSERT INTO valto_ven.layout_exp (id_layout_exp, descricao, ativo, prefixo, extensao, tipo) VALUES
    (1, 'ETIQUETA CAIXA PADRÃO', 1, 'CX', 'prn', 'EX'),
    (2, 'ETIQUETA CAIXA EXPORTAÇÃO', 1, 'CXE', 'prn', 'EX'),
    (3, 'ETIQUETA INTERNA', 1, 'INT', 'prn', 'IN'),
    (4, 'ETIQUETA PALLET', 1, 'PAL', 'prn', 'PA'),
    (5, 'ETIQUETA REPROCESSO', 1, 'REP', 'prn', 'EX'),
    (6, 'ETIQUETA CAIXA ANTIGA', 0, 'CXA', 'prn', 'EX');

INSERT INTO valto_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem)
SELECT id_layout_exp, id_layout_exp, 1 FROM valto_ven.layout_exp;

INSERT INTO valto_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome)
SELECT r.id_layout_exp_registro * 10 + c.ordem, r.id_layout_exp_registro, c.ordem, c.tipo, c.formato, c.tamanho, c.conteudo, c.nome
  FROM valto_ven.layout_exp_registro r
 CROSS JOIN (VALUES
    (1, 'F', NULL, NULL, '^XA', 'INICIO'),
    (2, 'C', NULL, 40, 'DESCRICAO_PRODUTO', 'PRODUTO'),
    (3, 'C', 'DD/MM/YYYY', 10, 'DATA_PRODUCAO', 'PRODUCAO'),
    (4, 'C', 'DD/MM/YYYY', 10, 'DATA_VALIDADE', 'VALIDADE'),
    (5, 'C', '0.000', 8, 'PESO_LIQUIDO', 'PESO'),
    (6, 'C', NULL, 20, 'RASTREABILIDADE', 'LOTE'),
    (7, 'F', NULL, NULL, '^XZ', 'FIM')) AS c(ordem, tipo, formato, tamanho, conteudo, nome);

-- Products. Deboning cuts carry a standard yield; every product its packaging
-- and tares (individual and collective packaging, hook, trolley, stick).
CREATE TEMPORARY TABLE demo_produto (
    sequencial_produto bigint, codigo_produto text, descricao text, sequencial_linha bigint,
    unidade text, rendimento numeric, movimentacao text, dias_validade integer, id_embalagem bigint,
    embalagem_individual numeric, quantidade_embalagem numeric, embalagem_coletiva numeric,
    tara_gancheira numeric, tara_carretilha numeric, tara_vara numeric, peso_liquido numeric,
    quantidade_caixa_pallet numeric
) ON COMMIT DROP;

INSERT INTO demo_produto VALUES
    -- raw material
    (1001, '1001', 'CARCAÇA BOVINA CASADA', 1, 'KG', NULL, 'A', 5, 4, 0, 0, 0, 2.400, 1.100, 0, NULL, NULL),
    (1002, '1002', 'QUARTO DIANTEIRO BOVINO', 1, 'KG', NULL, 'A', 5, 4, 0, 0, 0, 1.200, 0.550, 0, NULL, NULL),
    (1003, '1003', 'QUARTO TRASEIRO BOVINO', 1, 'KG', NULL, 'A', 5, 4, 0, 0, 0, 1.200, 0.550, 0, NULL, NULL),
    (1004, '1004', 'CARCAÇA SUÍNA', 1, 'KG', NULL, 'A', 4, 4, 0, 0, 0, 0.900, 0, 0.350, NULL, NULL),
    (1005, '1005', 'CARNE INDUSTRIAL BOVINA (RETALHO)', 1, 'KG', NULL, 'A', 3, 2, 0.012, 2, 0.520, 0, 0, 0, 10, 80),
    (1006, '1006', 'TOUCINHO SUÍNO', 1, 'KG', NULL, 'A', 3, 2, 0.012, 2, 0.520, 0, 0, 0, 10, 80),
    (1007, '1007', 'PONTA DE AGULHA BOVINA', 1, 'KG', NULL, 'A', 5, 4, 0, 0, 0, 1.200, 0.550, 0, NULL, NULL),
    (1008, '1008', 'TRASEIRO SERROTE BOVINO', 1, 'KG', NULL, 'A', 5, 4, 0, 0, 0, 1.200, 0.550, 0, NULL, NULL),
    (1009, '1009', 'DIANTEIRO SEM PONTA BOVINO', 1, 'KG', NULL, 'A', 5, 4, 0, 0, 0, 1.200, 0.550, 0, NULL, NULL),
    -- beef cuts, chilled
    (2001, '2001', 'PICANHA BOVINA RESFRIADA', 2, 'KG', 1.10, 'A', 60, 1, 0.018, 12, 0.850, 0, 0, 0, 18, 48),
    (2002, '2002', 'ALCATRA BOVINA RESFRIADA', 2, 'KG', 3.20, 'A', 60, 1, 0.018, 6, 0.850, 0, 0, 0, 20, 48),
    (2003, '2003', 'CONTRAFILÉ BOVINO RESFRIADO', 2, 'KG', 4.50, 'A', 60, 1, 0.018, 6, 0.850, 0, 0, 0, 20, 48),
    (2004, '2004', 'FILÉ MIGNON BOVINO RESFRIADO', 2, 'KG', 1.60, 'A', 60, 1, 0.018, 8, 0.850, 0, 0, 0, 18, 48),
    (2005, '2005', 'ACÉM BOVINO RESFRIADO', 2, 'KG', 8.70, 'A', 60, 1, 0.018, 4, 0.850, 0, 0, 0, 20, 48),
    (2006, '2006', 'PATINHO BOVINO RESFRIADO', 2, 'KG', 3.80, 'A', 60, 1, 0.018, 6, 0.850, 0, 0, 0, 20, 48),
    (2007, '2007', 'COSTELA BOVINA RESFRIADA', 2, 'KG', 9.40, 'M', 45, 1, 0.025, 2, 0.850, 0, 0, 0, 20, 40),
    (2008, '2008', 'MÚSCULO BOVINO RESFRIADO', 2, 'KG', 3.10, 'A', 60, 1, 0.018, 6, 0.850, 0, 0, 0, 20, 48),
    -- beef cuts, frozen for export
    (2101, '2101', 'CONTRAFILÉ BOVINO CONGELADO EXP', 3, 'KG', 4.50, 'A', 730, 1, 0.018, 6, 0.850, 0, 0, 0, 27.2, 40),
    (2102, '2102', 'ACÉM BOVINO CONGELADO EXP', 3, 'KG', 8.70, 'A', 730, 1, 0.018, 4, 0.850, 0, 0, 0, 27.2, 40),
    -- offal
    (3001, '3001', 'FÍGADO BOVINO CONGELADO', 4, 'KG', 1.30, 'A', 365, 2, 0.012, 2, 0.520, 0, 0, 0, 10, 80),
    (3002, '3002', 'CORAÇÃO BOVINO CONGELADO', 4, 'KG', 0.45, 'A', 365, 2, 0.012, 4, 0.520, 0, 0, 0, 10, 80),
    (3003, '3003', 'LÍNGUA BOVINA CONGELADA', 4, 'KG', 0.40, 'A', 365, 2, 0.012, 4, 0.520, 0, 0, 0, 10, 80),
    (3004, '3004', 'RABO BOVINO CONGELADO', 4, 'KG', 0.35, 'A', 365, 2, 0.012, 4, 0.520, 0, 0, 0, 10, 80),
    (3005, '3005', 'BUCHO BOVINO CONGELADO', 4, 'KG', 1.90, 'A', 365, 2, 0.012, 2, 0.520, 0, 0, 0, 10, 80),
    -- sausages
    (4001, '4001', 'LINGUIÇA TOSCANA 5 KG', 5, 'CX', NULL, 'A', 90, 2, 0.010, 5, 0.520, 0, 0, 0, 5, 100),
    (4002, '4002', 'SALSICHA HOT DOG 3 KG', 5, 'CX', NULL, 'A', 60, 2, 0.010, 1, 0.520, 0, 0, 0, 3, 120),
    (4003, '4003', 'MORTADELA TRADICIONAL 5 KG', 5, 'CX', NULL, 'A', 90, 2, 0.015, 1, 0.520, 0, 0, 0, 5, 100),
    (4004, '4004', 'LINGUIÇA CALABRESA DEFUMADA 5 KG', 5, 'CX', NULL, 'A', 120, 2, 0.010, 5, 0.520, 0, 0, 0, 5, 100),
    (4005, '4005', 'SALAME TIPO ITALIANO 3 KG', 5, 'CX', NULL, 'A', 180, 2, 0.010, 6, 0.520, 0, 0, 0, 3, 120),
    -- industrialised
    (5001, '5001', 'HAMBÚRGUER BOVINO 56 G CX 36 UN', 6, 'CX', NULL, 'A', 365, 2, 0.004, 36, 0.520, 0, 0, 0, 2.016, 150),
    (5002, '5002', 'ALMÔNDEGA BOVINA 1 KG', 6, 'CX', NULL, 'A', 365, 3, 0.045, 1, 0.520, 0, 0, 0, 1, 200),
    (5003, '5003', 'CUBOS BOVINOS TEMPERADOS 1 KG', 6, 'CX', NULL, 'A', 180, 3, 0.045, 1, 0.520, 0, 0, 0, 1, 200),
    (5004, '5004', 'KAFTA BOVINA 500 G', 6, 'CX', NULL, 'A', 180, 3, 0.045, 1, 0.520, 0, 0, 0, 0.5, 240),
    (5005, '5005', 'HAMBÚRGUER BOVINO 120 G CX 24 UN', 6, 'CX', NULL, 'A', 365, 2, 0.004, 24, 0.520, 0, 0, 0, 2.88, 150),
    -- pork cuts
    (6001, '6001', 'PERNIL SUÍNO RESFRIADO', 7, 'KG', 24.00, 'A', 30, 1, 0.018, 2, 0.850, 0, 0, 0, 20, 48),
    (6002, '6002', 'LOMBO SUÍNO RESFRIADO', 7, 'KG', 8.00, 'A', 30, 1, 0.018, 4, 0.850, 0, 0, 0, 20, 48),
    (6003, '6003', 'PALETA SUÍNA RESFRIADA', 7, 'KG', 15.00, 'A', 30, 1, 0.018, 2, 0.850, 0, 0, 0, 20, 48),
    (6004, '6004', 'BARRIGA SUÍNA RESFRIADA', 7, 'KG', 12.00, 'M', 30, 1, 0.018, 2, 0.850, 0, 0, 0, 20, 48),
    (6005, '6005', 'COSTELA SUÍNA RESFRIADA', 7, 'KG', 9.00, 'A', 30, 1, 0.018, 2, 0.850, 0, 0, 0, 20, 48);

INSERT INTO valto_mat.material (codigo_material, nome, codigo_unidade_medida)
SELECT sequencial_produto, descricao, unidade FROM demo_produto;

INSERT INTO valto_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha, codigo_material,
                               codigo_unidade_medida, rendimento_padrao, movimentacao_producao, forma_movimentacao,
                               calcula_validade_sobre, dias_validade, fator_rastreabilidade_desossa, id_embalagem,
                               embalagem_individual, quantidade_embalagem, embalagem_coletiva, tara_gancheira,
                               tara_carretilha, tara_vara, peso_bruto, peso_liquido, quantidade_caixa_pallet)
SELECT sequencial_produto, codigo_produto, descricao, sequencial_linha, sequencial_produto,
       unidade, rendimento, movimentacao, 'P',
       'E', dias_validade, CASE WHEN rendimento IS NOT NULL THEN 1 END, id_embalagem,
       embalagem_individual, quantidade_embalagem, embalagem_coletiva, tara_gancheira,
       tara_carretilha, tara_vara,
       peso_liquido + coalesce(embalagem_individual * quantidade_embalagem + embalagem_coletiva, 0), peso_liquido,
       quantidade_caixa_pallet
  FROM demo_produto;
