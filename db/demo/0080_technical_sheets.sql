-- Demo plant: technical sheets of the sausages, the industrialised products
-- and the cuts and pieces, so that the theoretical consumption has inputs to
-- compute.
-- Product sheets take the product's number; components are 1 to 3.

INSERT INTO valto_pcp.cor (id_cor, descricao) VALUES
    (1, 'VERMELHO'),
    (2, 'ROSADO'),
    (3, 'BRANCO');

INSERT INTO valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, codigo_unidade_medida, fator, id_cor) VALUES
    (1, 'MASSA DE HAMBÚRGUER BOVINO (100 KG)', 'C', 'KG', 100, 1),
    (2, 'MASSA DE LINGUIÇA SUÍNA (100 KG)', 'C', 'KG', 100, 2),
    (3, 'EMBALAGEM CAIXA 10 KG', 'C', 'UN', 1, NULL),
    (9001, 'CORTES EM CAIXA DE 20 KG', 'P', 'KG', 20, NULL),
    (9002, 'CORTES EM CAIXA DE 10 KG', 'P', 'KG', 10, NULL),
    (9003, 'PEÇAS NO GANCHO (100 KG)', 'P', 'KG', 100, NULL);

INSERT INTO valto_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_item_pai, sequencia,
                                          tipo, descricao, codigo_material, id_ficha_tecnica_componente, especie,
                                          quantidade, codigo_unidade_medida, permite_alteracao) VALUES
    (11, 1, NULL, 1, 'M', NULL, 1005, NULL, 'M', 84.5, 'KG', 0),
    (12, 1, NULL, 2, 'M', NULL, 303, NULL, 'I', 2.5, 'KG', 1),
    (13, 1, NULL, 3, 'M', NULL, 304, NULL, 'I', 4, 'KG', 1),
    (14, 1, NULL, 4, 'M', NULL, 305, NULL, 'I', 8, 'KG', 1),
    (15, 1, NULL, 5, 'M', NULL, 301, NULL, 'I', 1, 'KG', 1),
    (21, 2, NULL, 1, 'M', NULL, 1006, NULL, 'M', 30, 'KG', 0),
    (22, 2, NULL, 2, 'M', NULL, 1005, NULL, 'M', 66, 'KG', 0),
    (23, 2, NULL, 3, 'M', NULL, 302, NULL, 'I', 2, 'KG', 1),
    (24, 2, NULL, 4, 'M', NULL, 301, NULL, 'I', 1.8, 'KG', 1),
    (31, 3, NULL, 1, 'M', NULL, 202, NULL, 'E', 1, 'UN', 0),
    (32, 3, NULL, 2, 'M', NULL, 204, NULL, 'E', 1, 'UN', 0),
    (33, 3, NULL, 3, 'M', NULL, 205, NULL, 'E', 0.01, 'RL', 1),
    (90011, 9001, NULL, 1, 'M', NULL, 201, NULL, 'E', 1, 'UN', 0),
    (90012, 9001, NULL, 2, 'M', NULL, 203, NULL, 'E', 2, 'UN', 1),
    (90013, 9001, NULL, 3, 'M', NULL, 204, NULL, 'E', 1, 'UN', 0),
    (90021, 9002, NULL, 1, 'M', NULL, 202, NULL, 'E', 1, 'UN', 0),
    (90022, 9002, NULL, 2, 'M', NULL, 204, NULL, 'E', 1, 'UN', 0),
    (90031, 9003, NULL, 1, 'M', NULL, 204, NULL, 'E', 1, 'UN', 0);

-- Sausages and industrialised products, one box each: a packaging group with
-- the box component, and the meat mass of the box's net weight; trays for the
-- 1 kg and smaller boxes, casing for the linked sausages.
INSERT INTO valto_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, codigo_unidade_medida, fator, id_cor)
SELECT p.sequencial_produto, p.descricao, 'P', 'CX', 1, NULL
  FROM valto_ven.produto p
 WHERE p.sequencial_produto BETWEEN 4001 AND 5005;

INSERT INTO valto_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_item_pai, sequencia,
                                          tipo, descricao, codigo_material, id_ficha_tecnica_componente, especie,
                                          quantidade, codigo_unidade_medida, permite_alteracao)
SELECT p.sequencial_produto * 10 + n.n, p.sequencial_produto,
       CASE WHEN n.n IN (2, 3) THEN p.sequencial_produto * 10 + 1 END, n.n,
       n.tipo, n.descricao, n.material,
       CASE n.n WHEN 2 THEN 3 WHEN 4 THEN CASE WHEN p.sequencial_produto < 5000 THEN 2 ELSE 1 END END,
       n.especie,
       CASE n.n WHEN 1 THEN NULL WHEN 2 THEN 1 WHEN 3 THEN 1 WHEN 4 THEN p.peso_liquido ELSE 2 * p.peso_liquido END,
       CASE n.n WHEN 2 THEN 'UN' WHEN 3 THEN 'UN' WHEN 4 THEN 'KG' WHEN 5 THEN 'M' END,
       CASE WHEN n.n = 5 THEN 1 ELSE 0 END
  FROM valto_ven.produto p
 CROSS JOIN (VALUES (1, 'G', 'EMBALAGEM', NULL::bigint, NULL),
                    (2, 'C', NULL, NULL, NULL),
                    (3, 'M', NULL, 206, 'E'),
                    (4, 'C', NULL, NULL, NULL),
                    (5, 'M', NULL, 207, 'I')) AS n(n, tipo, descricao, material, especie)
 WHERE p.sequencial_produto BETWEEN 4001 AND 5005
   AND (n.n <> 3 OR p.id_embalagem = 3)
   AND (n.n <> 5 OR p.sequencial_produto IN (4001, 4004));

INSERT INTO valto_pcp.ficha_tecnica_unidade (id_ficha_tecnica, codigo_unidade_medida, fator)
SELECT f.id_ficha_tecnica, 'KG', 1 / p.peso_liquido
  FROM valto_pcp.ficha_tecnica f
  JOIN valto_ven.produto p ON p.sequencial_produto = f.id_ficha_tecnica
 WHERE p.peso_liquido > 0;

UPDATE valto_ven.produto
   SET id_ficha_tecnica = CASE WHEN sequencial_produto BETWEEN 4001 AND 5005 THEN sequencial_produto
                               WHEN id_embalagem = 1 THEN 9001
                               WHEN id_embalagem = 4 THEN 9003
                               ELSE 9002 END;

SELECT setval('valto_pcp.sq_ficha_tecnica', (SELECT max(id_ficha_tecnica) FROM valto_pcp.ficha_tecnica));
SELECT setval('valto_pcp.sq_ficha_tecnica_item', (SELECT max(id_ficha_tecnica_item) FROM valto_pcp.ficha_tecnica_item));
