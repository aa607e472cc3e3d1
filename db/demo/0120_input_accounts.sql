-- Demo plant: the accounts input consumption is booked to, so that inputs
-- entered by hand are accepted. Packaging and other inputs have an account in
-- each company; the deboning line of the head office books to a cost-object
-- account of its own, and the sausage line of Serra names its own account.
INSERT INTO valto_fis.conta_contabil (codigo_empresa, codigo_conta_contabil, descricao)
SELECT e.codigo_empresa, c.codigo, c.descricao
  FROM valto_fis.empresa e
 CROSS JOIN (VALUES ('3.1.01.001', 'CONSUMO DE EMBALAGENS'), ('3.1.01.002', 'CONSUMO DE INGREDIENTES'),
                    ('3.1.01.101', 'EMBALAGENS DA DESOSSA'), ('3.1.01.900', 'CONSUMO DA LINHA DE EMBUTIDOS'))
            AS c (codigo, descricao);

INSERT INTO valto_mat.material_conta_contabil (codigo_material, codigo_empresa, codigo_objeto_custo, codigo_conta_contabil)
SELECT m.codigo_material, e.codigo_empresa, NULL,
       CASE WHEN m.codigo_material < 300 THEN '3.1.01.001' ELSE '3.1.01.002' END
  FROM valto_mat.material m
 CROSS JOIN valto_fis.empresa e
 WHERE m.codigo_material BETWEEN 200 AND 399
UNION ALL
SELECT m.codigo_material, 1, 101, '3.1.01.101'
  FROM valto_mat.material m
 WHERE m.codigo_material BETWEEN 200 AND 299;

UPDATE valto_pcp.linha_producao SET codigo_conta_contabil_consumo = '3.1.01.900' WHERE id_linha_producao = 9;
