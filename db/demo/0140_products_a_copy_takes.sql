-- What decides which products a copy of an order takes: finished products
-- are materials of kind 'P' on product lines of a production origin; raw
-- materials and packaging are not. Yield groups are not required
-- (utiliza_rendimento stays off).

UPDATE valto_ven.linha
   SET origem = CASE codigo_linha WHEN 'MIU' THEN 'M' WHEN 'EMB' THEN 'E' WHEN 'IND' THEN 'I' ELSE 'P' END
 WHERE codigo_linha <> 'MP';

UPDATE valto_mat.material m
   SET tipo_material = CASE WHEN l.codigo_linha = 'MP' THEN 'M' ELSE 'P' END
  FROM valto_ven.produto p
  JOIN valto_ven.linha l ON l.sequencial_linha = p.sequencial_linha
 WHERE p.codigo_material = m.codigo_material;

UPDATE valto_mat.material
   SET tipo_material = 'E'
 WHERE tipo_material IS NULL AND codigo_material BETWEEN 200 AND 299;

-- A copy of an order with a sales order takes the products that sales order
-- sells: the demo's sales orders sell what their orders produce.
INSERT INTO valto_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade,
                                        valor_unitario)
SELECT (SELECT coalesce(max(id_ordem_venda_item), 0) FROM valto_ven.ordem_venda_item)
           + row_number() OVER (ORDER BY f.id_ordem_venda, f.sequencial_produto),
       f.id_ordem_venda, f.sequencial_produto, f.quantidade, 0
  FROM (SELECT t.id_ordem_venda, i.sequencial_produto, sum(i.quantidade_produzir) quantidade
          FROM valto_pcp.tabela_pcp t
          JOIN valto_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
         WHERE t.id_ordem_venda IS NOT NULL
           AND NOT EXISTS (SELECT 1 FROM valto_ven.ordem_venda_item ovi
                            WHERE ovi.id_ordem_venda = t.id_ordem_venda
                              AND ovi.sequencial_produto = i.sequencial_produto)
         GROUP BY t.id_ordem_venda, i.sequencial_produto) f;
