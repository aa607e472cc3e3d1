-- Demo plant: what the mixes of cuts are made of, the deboning orders' items
-- and raw material generated from their mixes, and the identification label
-- the order screen prints for a product.

INSERT INTO valto_pcp.mix_corte_item (id_mix_corte, sequencial_produto, tipo, percentual) VALUES
    -- MIX CHURRASCO: cuts for the grill out of whole carcasses
    (1, 2001, 'I', 15), (1, 2002, 'I', 25), (1, 2007, 'I', 35), (1, 2008, 'I', 25), (1, 1001, 'M', 140),
    -- MIX EXPORTAÇÃO CHILE: noble hindquarter cuts
    (2, 2003, 'I', 40), (2, 2004, 'I', 20), (2, 2006, 'I', 40), (2, 1008, 'M', 150),
    -- MIX TRASEIRO COMPLETO: the whole hindquarter
    (3, 2001, 'I', 10), (3, 2002, 'I', 20), (3, 2003, 'I', 25), (3, 2004, 'I', 10), (3, 2006, 'I', 20),
    (3, 2008, 'I', 15), (3, 1003, 'M', 135);

SELECT pkg_tabela_pcp.atualizar_produtos_mix(t.id_tabela_pcp)
  FROM valto_pcp.tabela_pcp t
 WHERE EXISTS (SELECT 1 FROM valto_pcp.item_tabela_pcp_mix m WHERE m.id_tabela_pcp = t.id_tabela_pcp)
 ORDER BY t.id_tabela_pcp;

INSERT INTO valto_ven.layout_exp (id_layout_exp, descricao, ativo, prefixo, extensao, tipo, sql) VALUES
    (7, 'ETIQUETA IDENTIFICAÇÃO PRODUTO', 1, 'IDP', 'prn', 'ID',
     'select p.codigo_produto, p.descricao, p.peso_liquido, p.dias_validade, valto.sysdate() emissao'
     '  from valto_ven.produto p where p.codigo_produto = :codigo_produto');

INSERT INTO valto_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem)
SELECT 70 + ordem, 7, ordem FROM generate_series(1, 7) AS ordem;

INSERT INTO valto_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho,
                                        conteudo, nome)
VALUES
    (701, 71, 1, 'F', NULL, 3, '^XA', 'INICIO'),
    (702, 72, 1, 'F', NULL, 21, '^FO30,30^ADN,36,20^FD', 'CAMPO'),
    (703, 72, 2, 'V', NULL, 6, 'CODIGO_PRODUTO', 'CODIGO'),
    (704, 72, 3, 'F', NULL, 3, ' - ', 'SEPARADOR'),
    (705, 72, 4, 'V', NULL, 40, 'DESCRICAO', 'PRODUTO'),
    (706, 72, 5, 'F', NULL, 3, '^FS', 'FIM CAMPO'),
    (707, 73, 1, 'F', NULL, 33, '^FO30,90^ADN,18,10^FDPESO LIQ.: ', 'CAMPO'),
    (708, 73, 2, 'V', 'FM999G990D000', 10, 'PESO_LIQUIDO', 'PESO'),
    (709, 73, 3, 'F', NULL, 5, 'KG^FS', 'FIM CAMPO'),
    (710, 74, 1, 'F', NULL, 32, '^FO30,130^ADN,18,10^FDVALIDADE: ', 'CAMPO'),
    (711, 74, 2, 'V', 'FM9990', 4, 'DIAS_VALIDADE', 'VALIDADE'),
    (712, 74, 3, 'F', NULL, 8, ' DIAS^FS', 'FIM CAMPO'),
    (713, 75, 1, 'F', NULL, 31, '^FO30,170^ADN,18,10^FDEMISSAO: ', 'CAMPO'),
    (714, 75, 2, 'V', 'DD/MM/YYYY HH24:MI', 16, 'EMISSAO', 'EMISSAO'),
    (715, 75, 3, 'F', NULL, 3, '^FS', 'FIM CAMPO'),
    (716, 76, 1, 'F', NULL, 48, '^FO30,210^ADN,18,10^FDFRIGORÍFICO D''OESTE - SIF^FS', 'RODAPE'),
    (717, 77, 1, 'F', NULL, 3, '^XZ', 'FIM');

UPDATE valto_pcp.parametros SET id_layout_exp = 7;
