-- Demo plant: the outside processor "TEMPERADOS CERRADO" is client and
-- supplier of plant 1; its remittance notes come from sales orders of the
-- outside-processing category, its return notes from the return category,
-- each with its electronic invoice and items. Returns already linked to an
-- order have their cost types; the others wait for a new order.

INSERT INTO valto_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES
    (55, '55', 'NOTA FISCAL ELETRÔNICA'),
    (1, '01', 'NOTA FISCAL MODELO 1/1A')
ON CONFLICT DO NOTHING;

UPDATE valto_fin.cliente SET id_entidade = codigo_cliente;
INSERT INTO valto_fin.cliente (codigo_cliente, nome, id_entidade)
SELECT id_entidade, nome, id_entidade FROM valto_ven.entidade WHERE id_entidade = 5;
INSERT INTO valto_mat.fornecedor (codigo_fornecedor, nome, id_entidade)
SELECT id_entidade, nome, id_entidade FROM valto_ven.entidade WHERE id_entidade = 5;

INSERT INTO valto_ven.categoria_pedido (sequencial_categoria_pedido, descricao, beneficiamento_externo,
                                        id_modelo_documento_efd) VALUES
    (1, 'VENDA MERCADO INTERNO', 0, 55),
    (2, 'REMESSA PARA BENEFICIAMENTO', 1, 1);

INSERT INTO valto_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_modelo_documento_efd)
VALUES (1, 'RETORNO DE BENEFICIAMENTO', 1);

INSERT INTO valto_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido)
SELECT sequencial_nota_saida, codigo_empresa, 5, 2 FROM valto_mat.nota_saida;

-- Electronic invoices: 1000 + remittance, 2000 + return.
INSERT INTO valto_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, serie, data_emissao, situacao,
                                   id_modelo_documento_efd, forma_emissao)
SELECT 1000 + sequencial_nota_saida, codigo_empresa, numero_nota, '1', data_emissao, situacao, 55,
       CASE WHEN sequencial_nota_saida = 9 THEN '6' ELSE '1' END
  FROM valto_mat.nota_saida;
INSERT INTO valto_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, serie, data_emissao, situacao,
                                   id_modelo_documento_efd, forma_emissao)
SELECT 2000 + sequencial_nota_entrada, codigo_empresa, numero_nota, '1', data_entrada - interval '1 day', 'I', 55, '1'
  FROM valto_mat.nota_entrada;

UPDATE valto_mat.nota_saida
   SET codigo_cliente = 5, especie = 'NFE', serie = '1', data_saida = data_emissao,
       sequencial_pedido = sequencial_nota_saida, id_nota_fiscal = 1000 + sequencial_nota_saida;
UPDATE valto_mat.nota_entrada
   SET codigo_fornecedor = 5, especie = 'NFE', serie = '1', data_emissao = data_entrada - interval '1 day',
       sequencial_categoria_entrada = 1, id_nota_fiscal = 2000 + sequencial_nota_entrada;

-- Chuck and shank go out; they come back seasoned, with the seasoning and
-- the service billed on the same note.
INSERT INTO valto_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, quantidade, unidade_medida, cfop)
SELECT 10000 + n.sequencial_nota_saida * 10 + i.item, 1000 + n.sequencial_nota_saida, i.material,
       i.quantidade + n.sequencial_nota_saida * 10, 'KG', '5901'
  FROM valto_mat.nota_saida n
 CROSS JOIN (VALUES (1, 2005, 1800.50), (2, 2008, 950.25)) AS i (item, material, quantidade);

INSERT INTO valto_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, quantidade, unidade_medida, cfop)
SELECT 20000 + n.sequencial_nota_entrada * 10 + i.item, 2000 + n.sequencial_nota_entrada, i.material,
       i.quantidade + n.sequencial_nota_entrada * 10, i.unidade, i.cfop
  FROM valto_mat.nota_entrada n
 CROSS JOIN (VALUES (1, 2005, 1750.00, 'KG', '1902'), (2, 2008, 930.00, 'KG', '1902'),
                    (3, 302, 36.40, 'KG', '1124')) AS i (item, material, quantidade, unidade, cfop);

UPDATE valto_nfe.item_nota i
   SET tipo_retorno_producao_externa = CASE i.codigo_material WHEN 302 THEN 'IS' ELSE 'MP' END
  FROM valto_mat.nota_entrada n
  JOIN valto_pcp.tabela_pcp_ret_beneficiamento r ON r.sequencial_nota_entrada = n.sequencial_nota_entrada
 WHERE i.id_nota_fiscal = n.id_nota_fiscal;
