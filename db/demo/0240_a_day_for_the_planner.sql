-- The demo planner carries an order of every kind of line through its whole
-- life: data entry, release (approved by "liberador" with its password),
-- entry and exit, ending (whole and partial), input consumption, closing
-- and reopening. Until now that took three logins.
UPDATE pcp_demo.usuario
   SET tipos_linha = '{D,M,T,E,I,B}', encerra_ordem = 1
 WHERE usuario = 'PLANEJADOR';

INSERT INTO valto_pcp.usuario_linha_producao (id_linha_producao, usuario)
SELECT l.id_linha_producao, 'PLANEJADOR'
  FROM valto_pcp.linha_producao l
 WHERE l.tipo_processo = 'I'
ON CONFLICT DO NOTHING;

UPDATE valto_rh.funcionario SET encerrar_ordem_producao = 1 WHERE username = 'PLANEJADOR';

-- The sales orders are large enough for the orders already planned on them
-- and for a new one, and plant 1, which distributes the production of its
-- sales orders, has a distribution for every one it plans, not only the
-- export ones.
UPDATE valto_ven.ordem_venda_item SET quantidade = quantidade * 1000;
UPDATE valto_ven.item_distribuicao_producao SET quantidade = quantidade * 1000;

INSERT INTO valto_ven.item_distribuicao_producao (id_ordem_venda, codigo_empresa, sequencial_produto, quantidade)
SELECT i.id_ordem_venda, v.codigo_empresa, i.sequencial_produto, i.quantidade
  FROM valto_ven.ordem_venda_item i
  JOIN valto_ven.ordem_venda v ON v.id_ordem_venda = i.id_ordem_venda
  JOIN valto_ven.parametro_exportacao pe ON pe.codigo_empresa = v.codigo_empresa
 WHERE pe.distribui_producao_encomendada = 1
ON CONFLICT DO NOTHING;

-- An order's items and raw material belong to one process group: the raw
-- material is taken in at the first step of the group its items are made in.
UPDATE valto_pcp.ordem_producao op
   SET id_processo = grupo.id_processo
  FROM (SELECT DISTINCT ON (t.id_tabela_pcp) t.id_tabela_pcp, primeira.id_processo
          FROM valto_pcp.tabela_pcp t
          JOIN valto_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
          JOIN valto_pcp.linha_producao_processo passo
            ON passo.id_linha_producao = t.id_linha_producao AND passo.id_processo = i.id_processo
          JOIN valto_pcp.linha_producao_processo primeira
            ON primeira.id_linha_producao = t.id_linha_producao AND primeira.agrupar = passo.agrupar
         ORDER BY t.id_tabela_pcp, passo.agrupar, primeira.sequencia) grupo
 WHERE op.id_tabela_pcp = grupo.id_tabela_pcp
   AND op.id_processo IS NOT NULL
   AND coalesce(op.sobra, 0) = 0;

-- The input warehouses hold stock of every material the orders consume, so
-- a close books the consumption instead of stopping at "no stock".
INSERT INTO valto_mat.estoque_material (codigo_material, codigo_almoxarifado, quantidade)
SELECT m.codigo_material, a.codigo_almoxarifado, 1000000
  FROM valto_mat.material m
 CROSS JOIN (SELECT DISTINCT codigo_almoxarifado_insumo AS codigo_almoxarifado
               FROM valto_pcp.linha_producao
              WHERE codigo_almoxarifado_insumo IS NOT NULL) a
ON CONFLICT (codigo_material, codigo_almoxarifado) DO NOTHING;

-- Every line's raw material belongs to the yield families of that line, so a
-- raw-material line can be added to an order of any family the line makes.
INSERT INTO valto_pcp.familia_materia_prima (id_familia, codigo_material)
SELECT DISTINCT f.id_familia, p.codigo_material
  FROM pcp_demo.linha_modelo m
 CROSS JOIN unnest(m.familias) AS f(id_familia)
 CROSS JOIN unnest(m.materias_primas) AS mp(sequencial_produto)
  JOIN valto_ven.produto p ON p.sequencial_produto = mp.sequencial_produto
 WHERE p.codigo_material IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM valto_pcp.familia_materia_prima x
                    WHERE x.id_familia = f.id_familia AND x.codigo_material = p.codigo_material);
